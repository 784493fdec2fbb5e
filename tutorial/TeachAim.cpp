// A lesson ring that follows its control.
#include "tutorial/TeachAim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/Graphic.h"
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

bool TeachAim::overOther(Vec2 p) const {
    engine::Transform* step = transform()->parent();
    std::vector<engine::Graphic*> graphics;
    for (engine::Canvas* c : engine::Canvas::activeCanvases(gameObject()->engine())) c->collectGraphics(graphics);
    for (engine::Graphic* g : graphics) {
        if (!g->raycastTarget() || !g->hitTest(p)) continue;
        bool own = false;
        for (engine::Transform* t = g->transform(); t && !own; t = t->parent()) own = t == step;
        if (!own) return true;
    }
    return false;
}

void TeachAim::placeHand(const Rect& ring) {
    engine::GameObject* h = hand.get();
    if (!h || !h->transform()->parent()) return;
    engine::Engine& e = engine();
    const float w = static_cast<float>(e.screenWidth());
    const float sh = static_cast<float>(e.screenHeight());
    // Where the hand (64 units) and its words may go, in order: below and right of
    // the ring with the words under it; beside it, right or left, with the words
    // at its outer side. The first inside the screen and clear of other controls
    // wins, else the first inside the screen.
    const float s = std::max(std::fabs(h->transform()->lossyScale().y), 0.1f);
    struct Spot {
        Vec2 hand, words;
    };
    const float mid = ring.y + ring.height / 2;
    const Spot spots[3] = {
        {{ring.xMax() + 24 * s, ring.y - 20 * s}, {0, -46}},
        {{ring.xMax() + 40 * s, mid}, {76, 0}},
        {{ring.x - 40 * s, mid}, {-76, 0}},
    };
    auto onScreen = [&](const Spot& sp) {
        const Vec2 wc = sp.hand + sp.words * s;
        return sp.hand.x - 34 * s >= 0 && sp.hand.x + 34 * s <= w && sp.hand.y - 34 * s >= 0 &&
               sp.hand.y + 34 * s <= sh && wc.x - 50 * s >= 0 && wc.x + 50 * s <= w && wc.y - 16 * s >= 0 &&
               wc.y + 16 * s <= sh;
    };
    // The choice is made again only when the ring moved or grew.
    const bool moved = std::fabs(ring.x - lastRing_.x) > 1 || std::fabs(ring.y - lastRing_.y) > 1 ||
                       std::fabs(ring.width - lastRing_.width) > 1 || std::fabs(ring.height - lastRing_.height) > 1;
    if (moved || spot_ < 0) {
        lastRing_ = ring;
        spot_ = -1;
        for (int i = 0; i < 3 && spot_ < 0; ++i)
            if (onScreen(spots[i]) && !overOther(spots[i].hand) && !overOther(spots[i].hand + spots[i].words * s))
                spot_ = i;
        for (int i = 0; i < 3 && spot_ < 0; ++i)
            if (onScreen(spots[i])) spot_ = i;
        if (spot_ < 0) spot_ = 0;
    }
    const Spot* pick = &spots[spot_];
    if (engine::Transform* words = h->transform()->find("Text"))
        words->setLocalPosition({pick->words.x, pick->words.y, 0});
    const Vec3 local = h->transform()->parent()->inverseTransformPoint({pick->hand.x, pick->hand.y, 0});
    if (auto* m = h->getComponent<shoumove>()) {
        m->settle({local.x, local.y, 0});
    } else {
        h->transform()->setLocalPosition({local.x, local.y, 0});
    }
}
