/*
 * Keeps a tree of transforms whose world values are computed on demand from local ones. Edits go
 * through markChanged, which marks the subtree stale; the world getters call refreshWorld when
 * they find dirty_ set, and that recomputes the ancestors first. World setters convert their value
 * into the parent's space and store it as a local one. Parent and child links are raw pointers
 * kept in step by setParent.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
Vec2 rotate(Vec2 v, float deg) {
    const float r = deg * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float safeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
}  // namespace

void Transform::markChanged() {
    stamp_ = ++stampCounter_;
    if (dirty_) return;  // the subtree is stale already
    dirty_ = true;
    for (Transform* c : children_) c->markChanged();
}

void Transform::refreshWorld() const {
    if (parent_) {
        // The parent goes first, so transformPoint below reads fresh values. This also keeps the
        // rule that a clean node has clean ancestors, on which the early return in markChanged
        // relies.
        parent_->refreshWorld();
        worldPos_ = parent_->transformPoint(localPos_);
        worldRotZ_ = parent_->worldRotZ_ + localRotZ_;
        worldScale_ = Vec3::scale(parent_->worldScale_, localScale_);
    } else {
        worldPos_ = localPos_;
        worldRotZ_ = localRotZ_;
        worldScale_ = localScale_;
    }
    const float r = worldRotZ_ * kDeg2Rad;
    worldCos_ = std::cos(r);
    worldSin_ = std::sin(r);
    dirty_ = false;
}

// Applies scale, then rotation, then translation: at position (10, 0), 90 degrees and scale 2,
// local (1, 0) becomes (2, 0), (0, 2), then (10, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    if (dirty_) refreshWorld();
    const Vec3 s = worldScale_;
    const Vec2 v{local.x * s.x, local.y * s.y};
    const Vec2 r{v.x * worldCos_ - v.y * worldSin_, v.x * worldSin_ + v.y * worldCos_};
    const Vec3 p = worldPos_;
    return {p.x + r.x, p.y + r.y, p.z + local.z * s.z};
}

// Undoes transformPoint in reverse order; an axis with zero scale yields 0 instead of a division
// by zero.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 p = position();
    const Vec3 s = lossyScale();
    const Vec2 r = rotate({world.x - p.x, world.y - p.y}, -rotationZ());
    return {safeDiv(r.x, s.x), safeDiv(r.y, s.y), safeDiv(world.z - p.z, s.z)};
}

Vec3 Transform::position() const {
    if (dirty_) refreshWorld();
    return worldPos_;
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    if (dirty_) refreshWorld();
    return worldRotZ_;
}

void Transform::setRotationZ(float deg) {
    setLocalRotationZ(parent_ ? deg - parent_->rotationZ() : deg);
}

Vec3 Transform::lossyScale() const {
    if (dirty_) refreshWorld();
    return worldScale_;
}

Vec3 Transform::right() const {
    const Vec2 r = rotate({1, 0}, rotationZ());
    return {r.x, r.y, 0};
}

Vec3 Transform::up() const {
    const Vec2 r = rotate({0, 1}, rotationZ());
    return {r.x, r.y, 0};
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(this)) return;  // would make a cycle
    // Read before relinking, since afterwards they would be computed against the new parent. The
    // reads also clear dirty_, so markChanged reaches the children.
    const Vec3 wp = position();
    const float wr = rotationZ();
    const Vec3 ws = lossyScale();
    if (parent_) parent_->removeChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    markChanged();
    hierarchyChanged();
    if (worldPositionStays) {
        setPosition(wp);
        setRotationZ(wr);
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
            setLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
        } else {
            setLocalScale(ws);
        }
    }
    owner_->refreshActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Walks one path part per level; an empty path gives this transform. Children awaiting destruction
// are skipped, so a live one with the same name is found.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part && !c->owner_->destroyRequested()) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& v = parent_->children_;
    return int(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    // The list is one shorter after the erase, so with three children setAsLastSibling passes 3
    // and lands on 2, the end.
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, this);
    hierarchyChanged();
}

void Transform::setAsLastSibling() { if (parent_) setSiblingIndex(int(parent_->children_.size())); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

// True for the transform itself too.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Each setParent call removes the child from children_, which ends the loop; world values are
// kept.
void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->setParent(nullptr);
}

void Transform::removeChild(Transform* t) {
    children_.erase(std::remove(children_.begin(), children_.end(), t), children_.end());
}

}  // namespace engine
