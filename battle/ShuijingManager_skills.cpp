// The crystal's attacks: auto-attack at level 4 and the perk-unlocked skills
// (fire, ground wave, bullets, lightning, fire lightning, wind), the shield
// refill, the slow aura and the kill shot.
#include <string>
#include <vector>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/dianBean.h"
#include "battle/sjHuodan.h"
#include "battle/soKillDan.h"
#include "combat/GuaiTarget.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace {
// Casts the crystal's attacks and keeps the timers of the unlocked skills. When a timer runs out,
// skillTimers calls the skill's cast method, which spawns an effect or starts routines for the
// delayed repeats. The attacks carry a record from makeArgs with the skill id, damage and level.
// Aimed skills go through findTarget, which leaves its find in the shared targetObj, while the
// wind and the slow aura gather monsters around the crystal at the moment of the pulse.
const engine::Vec3 kUp{0, 1, 0};
const engine::Vec3 kDown{0, -1, 0};
const engine::Vec3 kRight{1, 0, 0};
const engine::Vec3 kForward{0, 0, 1};

}  // namespace

std::shared_ptr<AttackEventArgs> ShuijingManager::makeArgs(int skillId, int damage, bool toRight,
                                                           engine::GameObject* target, int level) const {
    auto a = std::make_shared<AttackEventArgs>(skillId, ht, nullptr, 0.0f, damage, transform()->position(), toRight,
                                               "ZhuShui英雄施放了技能" + std::to_string(skillId), target);
    a->sjskLv = level;
    return a;
}

// Overwrites targetObj even when nothing is in range, so the shared target can change or become
// empty between two waves of one castBo.
engine::GameObject* ShuijingManager::findTarget() {
    targetObj = GuaiTarget::firstWithin(spm.get(), transform()->position(), gongRange);
    return targetObj.get();
}

void ShuijingManager::skillTimers() {
    const float dt = engine().time().deltaTime();
    // The timer restarts from zero before the cast is tried, so a cast that finds no target still
    // costs a full cooldown. The overshoot is dropped: with a cooldown of 0.8 and a timer at 0.85,
    // the next count starts at 0, not 0.05.
    auto tick = [dt](float& timer, float cd) {
        timer += dt;
        if (timer <= cd) return false;
        timer = 0;
        return true;
    };
    if (canBo && tick(boTimer, boCd)) castBo();
    if (canDan && tick(danTimer, danCd)) castDan();
    if (singlData->soFDunSj) {
        dunTimer += dt;
        if (dunTimer > 15) {
            setShown(dunShuj, true);
            setShown(zhaoShuj, true);
            soDunNum = 3;
            dunTimer = 0;
        }
    }
    if (singlData->soFJiansu && tick(quanTimer, 0.3f)) quanPulse();
    if (canLaser && tick(shanTimer, shanCd)) {
        castDian();
        // Level 0 casts once, levels 1 to 3 twice and level 4 upwards three times, at 0, 0.7 and
        // 1.4 seconds.
        if (laserLv >= 1) startRoutine(dlDian(0.7f));
        if (laserLv >= 4) startRoutine(dlDian(1.4f));
    }
    if (canHuo && tick(huoTimer, huoCd)) castHuo();
    if (canHdian && tick(huoDTimer, huodianCd)) {
        castHdian();
        if (huodianlv >= 1) startRoutine(dlHdian(0.7f));
        if (huodianlv >= 4) startRoutine(dlHdian(1.4f));
    }
    if (canFeng && tick(fengTimer, fengCd)) castFeng();
}

void ShuijingManager::autoAttack() {
    gong_cd = static_cast<float>(CommonSet::getRandInt(22, 26)) * 0.1f;
    if (auto* t = findTarget()) startRoutine(dlGong(t));
}

// The target is taken by value, so the routine holds its own Ref across the wait and asks it for
// the object only when the shot is made.
engine::Routine ShuijingManager::dlGong(engine::Ref<engine::GameObject> target) {
    co_await engine::wait::seconds(0);
    if (auto* shot = effect(14, transform()->position() + kUp))
        setShot(shot, target.get(), makeArgs(1, gong, true, target.get(), 0));
}

void ShuijingManager::castHuo() {
    if (!findTarget()) return;
    std::vector<float> angles;
    // The fan widens with the level, 350 being ten degrees below zero: three balls over 20 degrees
    // up to level 1, four over 30 at level 2, five over 42 from level 3.
    if (huoLv <= 1)
        angles = {10, 0, 350};
    else if (huoLv == 2)
        angles = {15, 5, 355, 345};
    else
        angles = {21, 10, 0, 350, 339};
    const engine::Vec3 muzzle = shotDian.get() ? shotDian.get()->transform()->position() : transform()->position();
    for (float a : angles) {
        auto* ball = effect2(30, muzzle + kDown * 0.6f + kRight * 0.4f);
        if (!ball) continue;
        ball->setName("huodan");
        if (auto* h = ball->getComponent<sjHuodan>()) {
            h->_dir = CommonSet::AngleToDir(a);
            h->args = makeArgs(5, gong, false, nullptr, huoLv);
        }
    }
    sound2(23);
}

void ShuijingManager::castBo() {
    if (!findTarget()) return;
    // Up to level 1 a single wave goes out at once, and only level 1 enlarges it. From level 2
    // dlBo sends enlarged waves 0.3 seconds apart, two at level 2 and three from level 3.
    if (boLv <= 1) {
        sound2(29);
        if (auto* w = effect(70, transform()->position() + kRight * 0.5f + kForward)) {
            if (boLv == 1) w->transform()->setLocalScale({1.9f, 1.9f, 1.9f});
            setWave(w, targetObj.get(), makeArgs(3, gong, true, targetObj.get(), boLv));
        }
        return;
    }
    startRoutine(dlBo(0));
    startRoutine(dlBo(0.3f));
    if (boLv >= 3) startRoutine(dlBo(0.6f));
}

engine::Routine ShuijingManager::dlBo(float t) {
    co_await engine::wait::seconds(t);
    sound2(29);
    if (auto* w = effect(70, transform()->position() + kRight * 0.5f + kForward)) {
        w->transform()->setLocalScale({1.9f, 1.9f, 1.9f});
        setWave(w, targetObj.get(), makeArgs(3, gong, true, targetObj.get(), boLv));
    }
}

void ShuijingManager::castDan() {
    auto* t = findTarget();
    if (!t) return;
    startRoutine(dlDan(t, 0));
    if (danLv >= 1) startRoutine(dlDan(t, 0.3f));
}

engine::Routine ShuijingManager::dlDan(engine::Ref<engine::GameObject> target, float t) {
    co_await engine::wait::seconds(t);
    // The level is checked after the wait; one outside 0 to 5, such as 9 from perk id 149, fires
    // nothing.
    if (danLv < 0 || danLv > 5) co_return;
    if (auto* shot = effect(71, transform()->position() + kUp))
        setHoming(shot, target.get(), makeArgs(2, gong, danLv >= 3, target.get(), danLv));
}

void ShuijingManager::castDian() {
    if (dianMgr.empty()) return;
    auto* go = engine().templates().instantiate(dianMgr, transform()->position());
    if (auto* d = go->getComponent<dianBean>())
        d->doInit(gongRange, laserLv, shotDian.get(), makeArgs(4, gong, false, nullptr, laserLv));
}

void ShuijingManager::castHdian() {
    if (HdianMgr.empty()) return;
    auto* go = engine().templates().instantiate(HdianMgr, transform()->position());
    if (auto* d = go->getComponent<dianBean>())
        d->doInit(gongRange, huodianlv, shotDian.get(), makeArgs(6, gong, false, nullptr, huodianlv));
}

engine::Routine ShuijingManager::dlDian(float t) {
    co_await engine::wait::seconds(t);
    castDian();
}

engine::Routine ShuijingManager::dlHdian(float t) {
    co_await engine::wait::seconds(t);
    castHdian();
}

void ShuijingManager::castFeng() { startRoutine(dlFeng()); }

// Each of the three rounds hits 0.3 seconds after replayFeng, and the rounds start a second apart,
// so the pulses land at about 0.3, 1.3 and 2.3 seconds.
engine::Routine ShuijingManager::dlFeng() {
    for (int i = 0; i < 3; ++i) {
        replayFeng();
        co_await engine::wait::seconds(0.3);
        fengPulse();
        if (i < 2) co_await engine::wait::seconds(0.7);
    }
}

void ShuijingManager::fengPulse() {
    float factor = 1.5f, radius = 6;
    if (fenglv <= 1)
        radius = 4;
    else if (fenglv >= 3 && fenglv <= 4)
        factor = 1.8f;
    else if (fenglv >= 5)
        factor = 2.1f;
    if (!spm.get()) return;
    // One record serves all monsters of the pulse. The cast drops the fraction: a gong of 25 at
    // factor 1.5 gives 37.
    const auto record = makeArgs(7, static_cast<int>(factor * static_cast<float>(gong)), false, nullptr, fenglv);
    for (auto* go : GuaiTarget::within(spm.get(), transform()->position(), radius)) hitGuai(go, record);
}

// Returns a list of its own, so a caller may change guaiStructList while walking the result. The
// pointers are plain ones, for use at once and not for keeping over a wait.
std::vector<engine::GameObject*> ShuijingManager::liveGuaiNear(float radius) const {
    std::vector<engine::GameObject*> near;
    auto* s = spm.get();
    if (!s) return near;
    const engine::Vec3 me = transform()->position();
    for (const auto& g : s->guaiStructList) {
        auto* go = g.obj.get();
        if (!GuaiTarget::alive(go)) continue;
        const engine::Vec3 p = go->transform()->position();
        if (CommonSet::inScene(p) && CommonSet::GetDistance(p, me) < radius) near.push_back(go);
    }
    return near;
}

void ShuijingManager::quanPulse() {
    for (auto* go : liveGuaiNear(4.5f)) {
        BuffBean bf;
        bf.initIns(17, true, 5, false, true, 0.7f, 0, 0);
        slowGuai(go, bf);
    }
}

// Does no search of its own: the caller picks the target, which goes both to the projectile and
// into the record.
void ShuijingManager::castKill(engine::GameObject* target) {
    auto* shot = effect(72, transform()->position() + kUp * 0.4f);
    if (!shot) return;
    if (auto* k = shot->getComponent<soKillDan>()) {
        k->targetObj = target;
        k->args = makeArgs(11, gong, true, target, 0);
    }
}
