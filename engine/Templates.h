#pragma once
// Object templates by name: registered builders that create an object (with
// its children and components) under an optional parent.
//
//   engine.templates().registerTemplate("Coin", [](Engine& e, Transform* parent) {
//       GameObject* go = e.createObject("Coin", parent);
//       go->addComponent<CoinFly>()->speed = 4;
//       return go;
//   });
//   GameObject* c = engine.templates().instantiate("Coin", {1, 2, 0});  // "Coin(Clone)"
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/SourceLocation.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Templates {
public:
    using Builder = std::function<GameObject*(Engine&, Transform* parent)>;

    explicit Templates(Engine& engine) : engine_(engine) {}
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    // Registering a name again replaces its builder.
    void registerTemplate(std::string name, Builder builder);
    bool has(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> names() const;

    // Builds a copy inside a BuildScope (awake runs once the whole copy exists),
    // places it at the world position and names it "<name>(Clone)".
    // Throws std::runtime_error naming the template and the caller when the
    // name is not registered or the builder returns no object.
    GameObject* instantiate(std::string_view name, Vec3 position, Transform* parent = nullptr,
                            SourceLocation where = SourceLocation::current());
    GameObject* instantiate(const Prefab& prefab, Vec3 position, Transform* parent = nullptr,
                            SourceLocation where = SourceLocation::current()) {
        return instantiate(std::string_view(prefab.name()), position, parent, where);
    }

private:
    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
