/*
 * Gives the projectiles and towers static helpers that keep no state of their own. Managers are
 * looked up by tag through the engine, and a failed lookup ends in an empty list, a null or a call
 * that does nothing. Target choice and area damage both start from liveGuai, then filter by
 * distance, and damage goes out through hitGuai or hitUnit. Callers own the motion state and the
 * working lists and pass them in by reference.
 */
#include "combat/ShotKit.h"

#include <cmath>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiBase.h"
#include "core/AudioManager.h"
#include "core/cam_shake.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "heroes/HeroHandlMSG.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"

SpawnManager* ShotKit::spawnManager(engine::Engine& e) {
    return engine::tagged<SpawnManager>(e, GameData::tagSpwan);
}

EffectManager* ShotKit::effects(engine::Engine& e) {
    return engine::tagged<EffectManager>(e, GameData::tagEff);
}

engine::GameObject* ShotKit::crystal(engine::Engine& e) { return e.findWithTag(GameData::tagShuij); }

// Builds a fresh list of plain pointers, skipping entries whose object is gone. Callers loop over
// this copy, so a hit that changes guaiStructList cannot disturb their loop. The pointers are
// meant for use at once, not for keeping across frames.
std::vector<engine::GameObject*> ShotKit::liveGuai(SpawnManager* sm) {
    std::vector<engine::GameObject*> out;
    if (!sm) return out;
    out.reserve(sm->guaiStructList.size());
    for (const auto& g : sm->guaiStructList)
        if (engine::GameObject* go = g.obj.get()) out.push_back(go);
    return out;
}

std::vector<engine::GameObject*> ShotKit::onlineUnits(SpawnManager* sm) {
    std::vector<engine::GameObject*> out;
    if (!sm) return out;
    out.reserve(sm->heroListOnline.size());
    for (const auto& h : sm->heroListOnline)
        if (engine::GameObject* go = h.obj.get()) out.push_back(go);
    return out;
}

GuaiBase* ShotKit::guai(engine::GameObject* go) { return go ? go->getComponent<GuaiBase>() : nullptr; }

// A null object also gives 0, so callers can treat "no monster" and "no life left" with the same
// test.
double ShotKit::guaiLife(engine::GameObject* go) {
    GuaiBase* g = guai(go);
    return g ? g->_life_now : 0;
}

// Sorts the monsters in reach into locked and unlocked, then takes the nearest of the preferred
// group. With a locked monster at 4 and an unlocked one at 9, the one at 9 is chosen; on the next
// call both are locked, so the one at 4 is. Returns null when nothing is in reach.
engine::GameObject* ShotKit::pickUnlocked(SpawnManager* sm, engine::Vec3 me, float range, ObjList& inEye,
                                          ObjList& noLock, ObjList& locked) {
    inEye.clear();
    noLock.clear();
    locked.clear();
    for (engine::GameObject* go : liveGuai(sm)) {
        const engine::Vec3 p = go->transform()->position();
        if (CommonSet::GetDistance(p, me) < range && CommonSet::inScene(p)) inEye.emplace_back(go);
    }
    for (const auto& r : inEye) {
        // An object without a GuaiBase counts as unlocked.
        GuaiBase* gb = guai(r.get());
        (gb && gb->ifBeLock ? locked : noLock).push_back(r);
    }
    const ObjList& pool = noLock.empty() ? locked : noLock;
    engine::GameObject* best = nullptr;
    // The search starts from 100, so a monster at 100 or farther is not picked even if `range` is
    // larger. The strict comparison below keeps the earlier entry on a tie.
    float bestDis = 100;
    for (const auto& r : pool) {
        const float d = CommonSet::GetDistance(r.get()->transform()->position(), me);
        if (d < bestDis) {
            bestDis = d;
            best = r.get();
        }
    }
    if (GuaiBase* gb = guai(best)) gb->ifBeLock = true;
    return best;
}

// A null monster, an empty record or a monster without EneBeDam drops the hit silently.
void ShotKit::hitGuai(engine::GameObject* guaiObj, engine::GameObject* sender,
                      const std::shared_ptr<AttackEventArgs>& record) {
    if (!guaiObj || !record) return;
    if (EneBeDam* d = guaiObj->getComponent<EneBeDam>()) d->eneBeDam(sender, record);
}

void ShotKit::hitUnit(engine::GameObject* unit, engine::GameObject* sender,
                      const std::shared_ptr<EnemyAttackEventArgs>& record) {
    if (!unit || !record) return;
    // The router comes first and ends the call, so a crystal that has both components is hit once,
    // not twice.
    if (HeroHandlMSG* r = unit->getComponent<HeroHandlMSG>()) {
        r->BeDam(sender, record);
        return;
    }
    // A crystal without the router takes its hit itself.
    if (unit->compareTag(GameData::tagShuij))
        if (ShuijingManager* s = unit->getComponent<ShuijingManager>()) s->beDamaged(sender, record);
}

// All monsters in the circle receive the same shared record, so a change made to it during one hit
// is seen by the next.
void ShotKit::blast(engine::Engine& e, engine::Vec3 center, float radius, engine::GameObject* sender,
                    const std::shared_ptr<AttackEventArgs>& record) {
    for (engine::GameObject* g : liveGuai(spawnManager(e)))
        if (CommonSet::ifInRange(g->transform()->position(), center, true, GameData::RangeType::yuan, radius, 0))
            hitGuai(g, sender, record);
}

void ShotKit::steer(engine::Transform* t, engine::Vec3 destination, float circleAngle, float moveSpeed, float dt,
                    engine::Vec3& moveDir, float& targetAngle) {
    moveDir = destination - t->position();
    // The angle is counted from the up axis. For a target straight to the right atan2 gives 90, so
    // this is 270, and the 90 added below makes 360: the x axis points right.
    targetAngle = 360.0f - std::atan2(moveDir.x, moveDir.y) * engine::kRad2Deg;
    t->setRotationZ(targetAngle + 90.0f + circleAngle);
    // Must follow the rotation, because right() is read from the new heading.
    t->translate(t->right() * (moveSpeed * dt));
}

// The length of `dir` scales the step too. With a unit `dir`, speed 5 and dt 0.02 the move is 5 ×
// 0.02 × 2.2 = 0.22.
void ShotKit::moveStraight(engine::Transform* t, float speed, engine::Vec2 dir, float dt) {
    t->translate(engine::Vec3(dir * (speed * dt * 2.2f)));
}

float ShotKit::faceOnce(engine::Transform* t, engine::Vec2 artAxis, engine::Vec2 dir) {
    const float a = CommonSet::VectorAngle360(engine::Vec3(artAxis), engine::Vec3(dir));
    t->setRotationZ(a);
    return a;
}

int ShotKit::randSign() { return CommonSet::byPersent(50) ? -1 : 1; }

void ShotKit::shakeSmall(engine::Engine& e) {
    if (cam_shake* s = engine::tagged<cam_shake>(e, GameData::tagMainCamera)) s->shake_xiao();
}

void ShotKit::shakeStrong(engine::Engine& e) {
    if (cam_shake* s = engine::tagged<cam_shake>(e, GameData::tagMainCamera)) s->shake();
}

void ShotKit::playEff2(engine::Engine& e, int n) {
    if (AudioManager* m = engine::tagged<AudioManager>(e, GameData::tagAudio)) m->playEff2(n);
}
