#pragma once
// Per-engine list of the steps other areas add to effect templates
// (see dressEffectTemplate).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class EffectDressing {
public:
    using Step = std::function<void(engine::GameObject*)>;

    explicit EffectDressing(engine::Engine&) {}

    void add(const std::string& templateName, Step step) { steps_[templateName].push_back(std::move(step)); }
    void apply(const std::string& templateName, engine::GameObject* go) const;

private:
    std::map<std::string, std::vector<Step>, std::less<>> steps_;
};
