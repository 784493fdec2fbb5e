#pragma once
// Position, z rotation and scale of a GameObject, with its parent and children.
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
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    float localRotationZ() const { return localRotZ_; }   // degrees
    void setLocalRotationZ(float deg) { localRotZ_ = deg; }
    Vec3 localEulerAngles() const { return {0, 0, localRotZ_}; }
    void setLocalEulerAngles(Vec3 e) { localRotZ_ = e.z; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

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
    void rotateZ(float deg) { localRotZ_ += deg; }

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

private:
    friend class GameObject;
    friend class Engine;
    void removeChild(Transform* t);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_{};
    float localRotZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
