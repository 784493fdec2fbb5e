/*
 * Works out where to tap at this moment; the caller does the tapping. nextTap asks the finders in
 * a fixed order (hand, catcher, perk, card, surface), and the first one with a place wins and sets
 * the label. The finders only read the scene. What lasts between calls is the label, the count of
 * hand answers and the frame of the last surface answer.
 */
#include "tests/support/TeachDriver.h"

#include <limits>

#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tutorial/HerBaseNoSee.h"
#include "tutorial/QuanScale.h"
#include "tutorial/TeachPanel.h"
#include "tutorial/shoumove.h"

engine::Vec2 TeachDriver::screenOf(engine::GameObject* ui) const {
    const engine::Vec3 p = ui->transform()->position();
    return {p.x, p.y};
}

std::optional<engine::Vec2> TeachDriver::handTarget() const {
    // A hand with neither a ring around it nor one beside it is passed over, and the next hand is
    // tried.
    for (shoumove* hand : e_.findObjectsOfType<shoumove>()) {
        engine::GameObject* h = hand->gameObject();
        engine::Transform* parent = h->transform()->parent();
        // A hand inside its ring points at that ring.
        if (parent && parent->gameObject()->getComponent<engine::Button>()) return screenOf(parent->gameObject());
        // Else at the nearest ring shown beside it.
        engine::GameObject* best = nullptr;
        float bestD = std::numeric_limits<float>::max();
        for (QuanScale* ring : e_.findObjectsOfType<QuanScale>()) {
            // Only rings under the hand's own parent compete. On equal distances the ring found
            // first stays.
            if (ring->transform()->parent() != parent) continue;
            const float d = (screenOf(ring->gameObject()) - screenOf(h)).length();
            if (d < bestD) {
                bestD = d;
                best = ring->gameObject();
            }
        }
        if (best) return screenOf(best);
    }
    return std::nullopt;
}

std::optional<engine::Vec2> TeachDriver::catcher() const {
    for (HerBaseNoSee* c : e_.findObjectsOfType<HerBaseNoSee>())
        if (c->pam >= 0 && c->pam <= 2) {
            const engine::Vec2 p = screenOf(c->gameObject());
            // A screen-wide catcher is tapped in the middle of the screen.
            if (p.x < 0 || p.y < 0 || p.x > 4000 || p.y > 2000) return engine::Vec2{800, 500};
            return p;
        }
    return std::nullopt;
}

std::optional<engine::Vec2> TeachDriver::perk() const {
    UIManager* ui = UIManager::GetInstance();
    if (!ui || !ui->sanOneUI) return std::nullopt;
    auto* picker = ui->sanOneUI->getComponent<sanOneMgr>();
    // A perk is tapped only while time stands still, the picker waits with its guard over and at
    // least one bean is dealt.
    if (!picker || !picker->waitingChoice() || e_.time().timeScale() != 0 || !picker->guardOver() ||
        picker->lsBeans.empty())
        return std::nullopt;
    if (engine::GameObject* bean = picker->lsBeans.front().get()) return screenOf(bean);
    return std::nullopt;
}

std::optional<engine::Vec2> TeachDriver::cardPlace() const {
    UIManager* ui = UIManager::GetInstance();
    // The reverse of perk(): a card is placed only while time runs.
    if (!ui || !ui->ifClickCard || e_.time().timeScale() == 0) return std::nullopt;
    engine::Camera* cam = engine::Camera::main(e_);
    engine::GameObject* crystal = e_.findWithTag(GameData::tagShuij);
    if (!cam || !crystal) return std::nullopt;
    // The offset of 3.5 is in world units and is added before the projection to the screen.
    const engine::Vec3 s = cam->worldToScreenPoint(crystal->transform()->position() + engine::Vec3{3.5f, 0, 0});
    return engine::Vec2{s.x, s.y};
}

std::optional<engine::Vec2> TeachDriver::surface() const {
    // The named child only proves that the panel can be tapped; the answer is a fixed point, not
    // the child's place.
    for (TeachPanel* p : e_.findObjectsOfType<TeachPanel>())
        for (const char* name : {"surface", "bgImg"})
            if (engine::Transform* s = p->transform()->find(name))
                if (s->gameObject()->activeInHierarchy() && s->gameObject()->getComponent<engine::Button>())
                    return engine::Vec2{800, 560};
    return std::nullopt;
}

std::optional<engine::Vec2> TeachDriver::nextTap() {
    if (auto p = handTarget()) {
        kind_ = "hand";
        ++handTaps_;
        return p;
    }
    if (auto p = catcher()) {
        kind_ = "catcher";
        return p;
    }
    if (auto p = perk()) {
        kind_ = "perk";
        return p;
    }
    if (auto p = cardPlace()) {
        kind_ = "card";
        return p;
    }
    const long long frame = e_.time().frameCount();
    // Surface taps keep 30 frames apart: after one at frame 100 the next comes at 130 at the
    // earliest. The starting value of -1000 lets the first one through even at frame 0.
    if (frame - lastSurfaceFrame_ >= 30)
        if (auto p = surface()) {
            lastSurfaceFrame_ = frame;
            kind_ = "surface";
            return p;
        }
    kind_.clear();
    return std::nullopt;
}
