#pragma once
// A scene object: name, tag, active flag, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    int instanceId() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Engine& engine() const { return *engine_; }
    // True once destroy was asked; the object lives on until the end of the frame.
    bool destroyRequested() const { return destroyAsked_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // The first live component that is a T. Answers are kept per type until the
    // components change, so a repeated lookup is no walk over casts.
    template <class T> T* getComponent() const {
        const std::type_info* key = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyAsked_) {
                found = p;
                break;
            }
        lookups_.push_back({key, found});
        return found;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyAsked_) out.push_back(p);
        return out;
    }
    // Depth first, this object first; inactive objects skipped unless asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* p = getComponent<T>()) return p;
        for (Transform* ch : transform_.children())
            if (auto* p = ch->gameObject()->getComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent() ? g->transform_.parent()->gameObject() : nullptr)
            if (auto* p = g->getComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    std::weak_ptr<LifeToken> lifeToken() const { return life_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine* e, std::string name, int id);
    void attach(std::unique_ptr<Component> c);
    void refreshActiveInHierarchy(bool parentActive);
    // A component came, went or was asked to go: lookups are answered afresh.
    void componentsChanged() { lookups_.clear(); }
    struct Lookup {
        const std::type_info* type;
        void* found;  // a T* of that type, or nullptr
    };
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* p : getComponents<T>()) out.push_back(p);
        for (Transform* ch : transform_.children()) ch->gameObject()->collectInChildren<T>(out, includeInactive);
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyAsked_ = false;
    bool keepAcrossScenes_ = false;
    bool dead_ = false;  // destroyed; freed at the end of the destroy pass
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    std::shared_ptr<LifeToken> life_;
};

template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool inc) const { return owner_->getComponentInChildren<T>(inc); }
template <class T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }

}  // namespace engine
