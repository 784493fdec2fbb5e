#pragma once
// A field that names an object template ("a prefab"): set in the scene, used
// with Templates::instantiate. Empty means no template was set.
#include <string>
#include <utility>

namespace engine {

class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string templateName) : name_(std::move(templateName)) {}
    explicit Prefab(const char* templateName) : name_(templateName ? templateName : "") {}
    // `prefab = "Coin";` as a scene sets a field.
    Prefab& operator=(std::string templateName) {
        name_ = std::move(templateName);
        return *this;
    }
    Prefab& operator=(const char* templateName) {
        name_ = templateName ? templateName : "";
        return *this;
    }

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Prefab&) const = default;

private:
    std::string name_;
};

}  // namespace engine
