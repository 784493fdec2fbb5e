/*
 * Adds the picture and the fill fraction to a draw request.
 */
#include "engine/Image.h"

#include <cmath>

namespace engine {

// NaN is taken as 0 before the clamp.
void Image::setFillAmount(float f) { fill_ = std::isnan(f) ? 0.0f : math::clamp01(f); }

bool Image::fillKind(DrawRequest& out) const {
    out.kind = DrawKind::Image;
    out.sprite = activeSprite();
    out.fillAmount = type_ == Type::Filled ? fill_ : 1.0f;
    return true;
}

}  // namespace engine
