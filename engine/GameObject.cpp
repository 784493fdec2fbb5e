/*
 * Keeps each object's active state in step with its parents, and passes component, tag and routine
 * work on to the engine. Local state is changed before the engine is told, so hooks that read it
 * back see the new value.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine* e, std::string name, int id)
    : engine_(e), name_(std::move(name)), id_(id), transform_(this), life_(std::make_shared<LifeToken>()) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    // The engine is handed the old tag as well as the object, since its tag index is keyed by tag.
    std::string old = std::move(tag_);
    tag_ = std::move(t);
    engine_->tagChanged(this, old);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Must come before registerComponent: the component reaches its engine, transform and name
    // through the owner.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    componentsChanged();
    Transform::hierarchyChanged();
    engine_->registerComponent(raw);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Transform::hierarchyChanged();
    const Transform* p = transform_.parent();
    // Under an inactive parent only activeSelf_ changes: the combined state stays false, so no
    // component is notified until the parent becomes active.
    refreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Also ends the recursion: a child that is switched off itself stays inactive when its parent
    // is activated, and its whole subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loop: hooks may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) engine_->activate(c); else engine_->deactivate(c);
    }
    // Children read our new state through refresh; copy since hooks may reparent.
    const std::vector<Transform*> kids = transform_.children();
    for (Transform* ch : kids) ch->gameObject()->refreshActiveInHierarchy(now);
}

Transform* Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
// Destroying the owner counts for each of its components.
bool Component::destroyRequested() const { return destroyAsked_ || owner_->destroyRequested(); }

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Transform::hierarchyChanged();
    engine().behaviourEnabledChanged(this, on);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::startRoutine(Routine r) { return startRoutine(std::string{}, std::move(r)); }

// Only the object's active state is checked, not enabled_, so a disabled behaviour on an active
// object can still start routines. A refusal returns an empty handle.
RoutineHandle Behaviour::startRoutine(std::string name, Routine r) {
    // An inactive object cannot run routines: the engine model refuses them.
    if (!gameObject()->activeInHierarchy()) return {};
    return engine().routines().start(this, lifeToken(), std::move(name), std::move(r));
}

void Behaviour::stopRoutine(std::string_view name) { engine().routines().stopByName(this, name); }
void Behaviour::stopRoutine(const RoutineHandle& h) { engine().routines().stop(h); }
void Behaviour::stopAllRoutines() { engine().routines().stopAllOf(this); }

}  // namespace engine
