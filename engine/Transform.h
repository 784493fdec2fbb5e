#pragma once
// Position, z rotation and scale of a GameObject, with its parent and children.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) {
        if (p == localPos_) return;
        localPos_ = p;
        markChanged();
    }
    float localRotationZ() const { return localRotZ_; }   // degrees
    void setLocalRotationZ(float deg) {
        if (deg == localRotZ_) return;
        localRotZ_ = deg;
        markChanged();
    }
    Vec3 localEulerAngles() const { return {0, 0, localRotZ_}; }
    void setLocalEulerAngles(Vec3 e) { setLocalRotationZ(e.z); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        markChanged();
    }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotationZ() const;
    void setRotationZ(float deg);
    Vec3 eulerAngles() const { return {0, 0, rotationZ()}; }
    void setEulerAngles(Vec3 e) { setRotationZ(e.z); }
    Vec3 lossyScale() const;
    // Unit vector of the local x axis in world space.
    Vec3 right() const;
    Vec3 up() const;

    void translate(Vec3 delta) { setPosition(position() + delta); }
    void rotateZ(float deg) { setLocalRotationZ(localRotZ_ + deg); }

    // World point of a local point, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world position, rotation and scale are kept.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children_.size()); }
    Transform* getChild(int i) const { return children_.at(std::size_t(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Child by path ("PanelTop/ButtonNX"), inactive children included; nullptr if absent.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isChildOf(const Transform* other) const;
    void detachChildren();

    // Changes whenever this transform's world values or its place in the hierarchy may
    // have changed (its own or an ancestor's edit, a new parent); caches of values that
    // derive from them compare it.
    std::uint64_t stamp() const { return stamp_; }
    // Marks the world values of this transform and its subtree as stale.
    void markChanged();
    // Bumped by every change of the object tree (parents, sibling order, activity,
    // components), for caches of hierarchy walks.
    static std::uint64_t hierarchyStamp() { return hierarchyStamp_; }
    static void hierarchyChanged() { ++hierarchyStamp_; }

private:
    friend class GameObject;
    friend class Engine;
    void removeChild(Transform* t);
    void refreshWorld() const;
    static inline std::uint64_t stampCounter_ = 0;
    static inline std::uint64_t hierarchyStamp_ = 0;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_{};
    float localRotZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    // World values, valid while !dirty_. A dirty transform has only dirty descendants.
    mutable Vec3 worldPos_{};
    mutable float worldRotZ_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable float worldCos_ = 1, worldSin_ = 0;
    mutable bool dirty_ = true;
    std::uint64_t stamp_ = ++stampCounter_;
};

}  // namespace engine
