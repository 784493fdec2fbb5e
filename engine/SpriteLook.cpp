/*
 * Combines the stored look with a transform's world position, scale and rotation into one sprite
 * draw request.
 */
#include "engine/SpriteLook.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

DrawRequest SpriteLook::spriteRequest(const Transform& t, const std::string& objectName) const {
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    DrawRequest d;
    d.kind = DrawKind::Sprite;
    d.sprite = sprite_;
    d.objectName = objectName;
    d.center = p.xy();
    // Sizes stay positive under a negative scale: width 2 at scale -3 gives 6.
    d.size = {std::fabs(size_.x * s.x), std::fabs(size_.y * s.y)};
    d.rotation = t.rotationZ();
    d.z = p.z;
    d.order = sortingOrder_;
    d.color = color_;
    // A negative x scale mirrors the picture like flipX does.
    d.flipX = flipX_ != (s.x < 0);
    return d;
}

}  // namespace engine
