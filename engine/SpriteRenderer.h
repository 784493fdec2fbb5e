#pragma once
// Draws a picture centred on its object in world space.
#include <string>

#include "engine/Behaviour.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class SpriteRenderer : public Behaviour {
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

    DrawRequest drawRequest() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::string sprite_;
    Color color_;
    bool flipX_ = false;
    Vec2 size_{1, 1};
    int sortingOrder_ = 0;
};

}  // namespace engine
