#include "engine/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Graphic::awake() { RectTransform::of(gameObject()); }

void Graphic::setRaycastTarget(bool on) {
    if (raycastTarget_ == on) return;
    raycastTarget_ = on;
    Transform::hierarchyChanged();
}

RectTransform* Graphic::rectTransform() { return RectTransform::of(gameObject()); }

const RectTransform* Graphic::rectTransform() const { return gameObject()->getComponent<RectTransform>(); }

bool Graphic::buildDrawRequest(DrawRequest& out) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Transform* t = transform();
    const Rect r = rt->rect();
    const Vec3 s = t->lossyScale();
    out.screenSpace = true;
    out.objectName = name();
    out.center = t->transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}).xy();
    out.size = {std::fabs(r.width * s.x), std::fabs(r.height * s.y)};
    out.rotation = t->rotationZ();
    out.flipX = s.x < 0;
    out.color = {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    return fillKind(out);
}

bool Graphic::hitTest(Vec2 screen) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->containsScreenPoint(screen);
}

}  // namespace engine
