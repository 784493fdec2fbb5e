// A lesson ring that follows its control.
#include "tutorial/TeachAim.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "tutorial/shoumove.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// The world box of a field object: its collider, else its picture.
bool worldBox(engine::GameObject* go, Vec2& centre, Vec2& half) {
    const Vec3 s = go->transform()->lossyScale();
    const Vec2 scale{std::fabs(s.x), std::fabs(s.y)};
    if (auto* box = go->getComponent<engine::BoxCollider2D>()) {
        centre = box->worldCenter();
        half = {box->size().x * scale.x / 2, box->size().y * scale.y / 2};
        return true;
    }
    if (auto* c = go->getComponent<engine::CircleCollider2D>()) {
        centre = c->worldCenter();
        const float r = c->radius() * std::max(scale.x, scale.y);
        half = {r, r};
        return true;
    }
    const engine::SpriteLook* look = go->getComponent<engine::SpriteRenderer>();
    if (!look) look = go->getComponent<engine::SkeletonAnimation>();
    if (!look) return false;
    centre = go->transform()->position().xy();
    half = {look->size().x * scale.x / 2, look->size().y * scale.y / 2};
    return true;
}

}  // namespace

bool TeachAim::screenRectOf(engine::GameObject* go, Rect& out) {
    if (!go) return false;
    if (auto* rt = go->getComponent<engine::RectTransform>()) {
        out = rt->screenRect();
        return true;
    }
    Vec2 c, h;
    engine::Camera* cam = engine::Camera::main(go->engine());
    if (!cam || !worldBox(go, c, h)) return false;
    const Vec3 lo = cam->worldToScreenPoint({c.x - h.x, c.y - h.y, 0});
    const Vec3 hi = cam->worldToScreenPoint({c.x + h.x, c.y + h.y, 0});
    out = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    return true;
}

void TeachAim::onEnable() {
    place();
    if (hook_ == 0)
        hook_ = engine().addHook(engine::Phase::LateUpdate, 100, [this] {
            if (isActiveAndEnabled()) place();
        });
}

void TeachAim::onDisable() {
    if (hook_ != 0) engine().removeHook(hook_);
    hook_ = 0;
}

void TeachAim::place() {
    Rect r;
    if (!target) {
        // A ring that is its step's own control: only its hand is kept in place.
        if (screenRectOf(gameObject(), r)) placeHand(r);
        return;
    }
    if (!screenRectOf(current(), r)) return;
    r = {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
    engine::Transform* t = transform();
    auto* rt = engine::RectTransform::of(gameObject());
    if (!rt) return;
    // Size in the parent's units; the ring's own pulse scales around that.
    const Vec3 ps = t->parent() ? t->parent()->lossyScale() : Vec3{1, 1, 1};
    const Vec2 size{r.width / std::max(std::fabs(ps.x), 1e-4f), r.height / std::max(std::fabs(ps.y), 1e-4f)};
    if ((rt->sizeDelta() - size).length() > 0.01f) rt->setSizeDelta(size);
    const Vec3 want{r.x + r.width / 2, r.y + r.height / 2, t->position().z};
    if ((t->position().xy() - want.xy()).length() > 0.01f) t->setPosition(want);
    placeHand(r);
}

void TeachAim::placeHand(const Rect& ring) {
    engine::GameObject* h = hand.get();
    if (!h || !h->transform()->parent()) return;
    engine::Engine& e = engine();
    const float w = static_cast<float>(e.screenWidth());
    // The hand (64 units, its words under it) sits below and right of the ring;
    // near the bottom edge beside it with its words at its side (so they cover
    // neither the screen's edge nor a dialog above), left of it near the right edge.
    const float s = std::max(std::fabs(h->transform()->lossyScale().y), 0.1f);
    const bool beside = ring.y - 110 * s < 0;
    const float reach = beside ? 150 * s : 80 * s;
    const bool left = ring.xMax() + reach > w;
    const float side = left ? -1.0f : 1.0f;
    const float x = left ? ring.x - (beside ? 40 : 24) * s : ring.xMax() + (beside ? 40 : 24) * s;
    const float y = beside ? ring.y + ring.height / 2 : ring.y - 20 * s;
    if (engine::Transform* words = h->transform()->find("Text"))
        words->setLocalPosition(beside ? Vec3{side * 76, 0, 0} : Vec3{0, -46, 0});
    const Vec3 local = h->transform()->parent()->inverseTransformPoint({x, y, 0});
    if (auto* m = h->getComponent<shoumove>()) {
        m->settle({local.x, local.y, 0});
    } else {
        h->transform()->setLocalPosition({local.x, local.y, 0});
    }
}
