/*
 * Keeps builder functions by name and runs one to make an object. instantiate looks the name up,
 * calls the builder inside a BuildScope, then settles parent, name and position before the scope
 * closes on return.
 */
#include "engine/Templates.h"

#include <stdexcept>

#include "engine/CallSite.h"
#include "engine/Engine.h"

namespace engine {

void Templates::registerTemplate(std::string name, Builder builder) {
    // An empty std::function would throw only when called, so it is refused at registration.
    if (!builder) throw std::invalid_argument("Templates: template \"" + name + "\" registered without a builder");
    builders_[std::move(name)] = std::move(builder);
}

bool Templates::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> Templates::names() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
}

GameObject* Templates::instantiate(std::string_view name, Vec3 position, Transform* parent, SourceLocation where) {
    auto it = builders_.find(name);
    if (it == builders_.end())
        throw std::runtime_error("no template \"" + std::string(name) + "\" is registered (asked by " +
                                 describeCallSite(where) + ")");
    const Builder builder = it->second;  // the builder may register templates
    Engine::BuildScope scope(engine_);
    GameObject* go = builder(engine_, parent);
    if (!go)
        throw std::runtime_error("template \"" + std::string(name) + "\" built no object (asked by " +
                                 describeCallSite(where) + ")");
    // A builder may ignore the parent it is given, so it is set here if needed.
    if (parent && go->transform()->parent() != parent) go->transform()->setParent(parent, false);
    go->setName(std::string(name) + "(Clone)");
    // Placed after parenting, since a change of parent could move the object.
    go->transform()->setPosition(position);
    return go;
}

}  // namespace engine
