/*
 * Turns a graphic's rectangle, transform and colours into a draw request, and tests whether a
 * screen point hits it. Both jobs read the RectTransform through the const lookup, which adds
 * none, and ask maskRect for the visible area, so drawing and hits are cut by the same masks.
 */
#include "engine/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace engine {

// Adds the RectTransform early, since buildDrawRequest and hitTest give up without one.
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
    // Size stays positive under a negative scale; a mirror in x travels in flipX.
    out.size = {std::fabs(r.width * s.x), std::fabs(r.height * s.y)};
    out.rotation = t->rotationZ();
    out.flipX = s.x < 0;
    out.color = {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    out.masked = maskRect(out.mask);
    if (out.masked && (out.mask.width <= 0 || out.mask.height <= 0)) return false;
    return fillKind(out);
}

bool Graphic::hitTest(Vec2 screen) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !rt->containsScreenPoint(screen)) return false;
    Rect visible;
    return !maskRect(visible) || visible.contains(screen);
}

// Walks from this object up to the root, so a RectMask on the graphic's own object counts too; out
// is untouched when the result is false.
bool Graphic::maskRect(Rect& out) const {
    bool any = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!go->getComponent<RectMask>()) continue;
        const RectTransform* rt = go->getComponent<RectTransform>();
        if (!rt) continue;
        const Rect r = rt->screenRect();
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        const float x0 = std::max(out.x, r.x), y0 = std::max(out.y, r.y);
        const float x1 = std::min(out.xMax(), r.xMax()), y1 = std::min(out.yMax(), r.yMax());
        // Masks that miss each other clamp to zero size: x 0 to 10 and 20 to 30 give 10 - 20, so
        // width 0.
        out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return any;
}

}  // namespace engine
