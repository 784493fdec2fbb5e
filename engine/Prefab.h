#pragma once
// A field that names an object template ("a prefab"): set in the scene, used
// with Templates::instantiate. Empty means no template was set.
#include <string>
#include <utility>

namespace engine {

class Prefab {
public:
    Prefab() = default;
    Prefab(std::string templateName) : name_(std::move(templateName)) {}  // NOLINT: implicit, like a path
    Prefab(const char* templateName) : name_(templateName ? templateName : "") {}  // NOLINT

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Prefab&) const = default;

private:
    std::string name_;
};

}  // namespace engine
