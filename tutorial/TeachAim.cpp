// A lesson ring that follows its control.
#include "tutorial/TeachAim.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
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

std::vector<Rect> TeachAim::dialogRects() const {
    std::vector<Rect> out;
    engine::Transform* step = transform()->parent();
    // A ring straight on the canvas is a step of its own.
    if (!step || step->gameObject()->getComponent<engine::Canvas>()) return out;
    const engine::Engine& e = engine();
    const float w = static_cast<float>(e.screenWidth());
    const float h = static_cast<float>(e.screenHeight());
    for (engine::Graphic* g : step->gameObject()->getComponentsInChildren<engine::Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        bool ring = false;
        for (engine::Transform* t = g->transform(); t && t != step && !ring; t = t->parent()) ring = t == transform();
        engine::DrawRequest d;
        if (ring || !g->buildDrawRequest(d) || d.color.a <= 0.02f) continue;
        const Rect r = g->rectTransform()->screenRect();
        if (r.x <= 0 && r.y <= 0 && r.xMax() >= w && r.yMax() >= h) continue;  // the backdrop
        out.push_back(r);
    }
    return out;
}

void TeachAim::placeHand(const Rect& ring) {
    engine::GameObject* h = hand.get();
    if (!h || !h->transform()->parent()) return;
    engine::Engine& e = engine();
    const float w = static_cast<float>(e.screenWidth());
    const float sh = static_cast<float>(e.screenHeight());
    // Where the hand (64 units, pointing up) and its words may go, in order: below
    // and right of the ring with the words under it; beside it, right or left, with
    // the words at its outer side; below and left; below, right or left, with the
    // words at the outer side; right under it. The first inside the screen, clear of
    // the step's speech and of other controls, wins; else the first inside the screen
    // clear of the speech; else the first inside the screen.
    const float s = std::max(std::fabs(h->transform()->lossyScale().y), 0.1f);
    struct Spot {
        Vec2 hand, words;
    };
    const float mid = ring.y + ring.height / 2;
    const Vec2 belowRight{ring.xMax() + 24 * s, ring.y - 20 * s};
    const Vec2 belowLeft{ring.x - 24 * s, ring.y - 20 * s};
    const Spot spots[] = {
        {belowRight, {0, -46}},
        {{ring.xMax() + 40 * s, mid}, {76, 0}},
        {{ring.x - 40 * s, mid}, {-76, 0}},
        {belowLeft, {0, -46}},
        {belowRight, {76, 0}},
        {belowLeft, {-76, 0}},
        {{ring.x + ring.width / 2, ring.y - 36 * s}, {0, -46}},
    };
    constexpr int kSpots = static_cast<int>(std::size(spots));
    auto onScreen = [&](const Spot& sp) {
        const Vec2 wc = sp.hand + sp.words * s;
        return sp.hand.x - 34 * s >= 0 && sp.hand.x + 34 * s <= w && sp.hand.y - 34 * s >= 0 &&
               sp.hand.y + 34 * s <= sh && wc.x - 50 * s >= 0 && wc.x + 50 * s <= w && wc.y - 16 * s >= 0 &&
               wc.y + 16 * s <= sh;
    };
    // The hand and its words, with their reach over the hand's glide, clear of the
    // step's speech; the words also clear of the ring.
    const auto* glide = h->getComponent<shoumove>();
    const float reach = (glide ? glide->dis * 0.75f : 0) * s + 4;
    auto around = [reach](Vec2 c, Vec2 half) {
        return Rect{c.x - half.x - reach, c.y - half.y - reach, 2 * (half.x + reach), 2 * (half.y + reach)};
    };
    auto meets = [](const Rect& a, const Rect& b) {
        return std::min(a.xMax(), b.xMax()) > std::max(a.x, b.x) && std::min(a.yMax(), b.yMax()) > std::max(a.y, b.y);
    };
    auto tipClear = [&](const Spot& sp, const std::vector<Rect>& dialog) {
        const Rect words = around(sp.hand + sp.words * s, {50 * s, 16 * s});
        const Rect palm = around(sp.hand, {32 * s, 32 * s});
        if (meets(words, ring)) return false;
        for (const Rect& d : dialog)
            if (meets(words, d) || meets(palm, d)) return false;
        return true;
    };
    const std::vector<Rect> dialog = dialogRects();
    // The choice is made again when the ring moved or grew, or the speech came over the hand.
    const bool moved = std::fabs(ring.x - lastRing_.x) > 1 || std::fabs(ring.y - lastRing_.y) > 1 ||
                       std::fabs(ring.width - lastRing_.width) > 1 || std::fabs(ring.height - lastRing_.height) > 1;
    if (moved || spot_ < 0 || (tipClearOnce_ && !tipClear(spots[spot_], dialog))) {
        lastRing_ = ring;
        spot_ = -1;
        for (int i = 0; i < kSpots && spot_ < 0; ++i)
            if (onScreen(spots[i]) && tipClear(spots[i], dialog) && !overOther(spots[i].hand) &&
                !overOther(spots[i].hand + spots[i].words * s))
                spot_ = i;
        for (int i = 0; i < kSpots && spot_ < 0; ++i)
            if (onScreen(spots[i]) && tipClear(spots[i], dialog)) spot_ = i;
        tipClearOnce_ = spot_ >= 0;
        for (int i = 0; i < kSpots && spot_ < 0; ++i)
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
