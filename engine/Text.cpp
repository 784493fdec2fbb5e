/*
 * Fills a text draw request from the label, scaling the font size by the absolute world y scale,
 * at least 1.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

bool Text::fillKind(DrawRequest& out) const {
    if (text_.empty()) return false;
    out.kind = DrawKind::Text;
    out.text = text_;
    out.align = align_;
    const float scaleY = std::fabs(transform()->lossyScale().y);
    out.fontSize = std::max(1, int(std::lround(float(fontSize_) * scaleY)));
    return true;
}

}  // namespace engine
