#pragma once
// Base of everything attached to a GameObject.
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component {
public:
    Component() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    Engine& engine() const;
    const std::string& name() const;
    const std::string& tag() const;
    int instanceId() const { return id_; }
    // True once destroy was asked for this component or its object.
    bool destroyRequested() const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    std::weak_ptr<LifeToken> lifeToken() const { return life_; }

protected:
    // Lifecycle hooks the engine calls; all optional.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Whether this component counts as enabled (behaviours can be switched off).
    virtual bool isEnabledSelf() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    int id_ = 0;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable was delivered and onDisable not yet
    bool destroyAsked_ = false;
    bool dead_ = false;           // destroy hooks ran; freed at the end of the destroy pass
};

}  // namespace engine
