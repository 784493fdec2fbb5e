#pragma once
// How a world object's picture looks: path, tint, mirroring, size and order.
// Shared by the drawable components, which turn it into their draw request.
#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Transform;

class SpriteLook {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string path) { sprite_ = std::move(path); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    // World size before the transform's scale.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }

protected:
    // The picture centred on `t` in world space, scaled and turned with it.
    DrawRequest spriteRequest(const Transform& t, const std::string& objectName) const;

private:
    std::string sprite_;
    Color color_;
    bool flipX_ = false;
    Vec2 size_{1, 1};
    int sortingOrder_ = 0;
};

}  // namespace engine
