// Crystal lives: hits, shield, defeat, buff marks, revive, life pips, the
// model per level and the ring's soldier icons.
#include <algorithm>

#include "battle/ShuijingManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

// Keeps the crystal's life count and everything drawn from it. A hit passes the shield charges
// first, then the isgod flag, and only then takes one life; reaching zero starts the defeat, which
// sets isdead after a short delay. ReBorn cancels that delay and restores full lives. Whatever
// changes the lives calls upHpByLife, which rebuilds the row of pips from the new numbers. Buffs
// with id 5 are paired with their visible mark through EffID, so both are removed together.
void ShuijingManager::beDamaged(engine::GameObject* /*sender*/, const EnemyAttackEventArgs& e) {
    if (sj_life_now <= 0) return;
    if (singlData->soSjKill)
        if (auto* shooter = e.whoShot.get()) castKill(shooter);
    // A shield charge absorbs the whole hit, whatever its damage. The counter-kill above has
    // already run, so shielded hits trigger it too.
    if (soDunNum > 0) {
        --soDunNum;
        if (soDunNum == 0) {
            setShown(dunShuj, false);
            setShown(zhaoShuj, false);
        }
        return;
    }
    if (!isgod) {
        --sj_life_now;
        // In this tutorial state the crystal cannot be defeated: a hit at 2 lives leaves 1 and
        // turns on isgod, so later hits take nothing while it stays on.
        if (singlData->mysaveData.ifTchNe1 && sj_life_now <= 1) {
            sj_life_now = 1;
            isgod = true;
        }
        upHpByLife(sj_life_now, sj_life_begin);
    }
    // Hits at zero lives return at the top, so further hits do not start the defeat again.
    if (sj_life_now == 0) defeat();
}

void ShuijingManager::beDamaged(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& e) {
    if (e) beDamaged(sender, *e);
}

void ShuijingManager::defeat() {
    showDefeat();
    effect(24, transform()->position());
    sound(13);
    for (int lv = 1; lv <= 4; ++lv)
        if (auto* m = currentModel(lv)) m->setActive(false);
    startRoutine("deadLater", deadLater());
}

engine::Routine ShuijingManager::deadLater() {
    co_await engine::wait::seconds(0.6);
    shake();
    isdead = true;
}

void ShuijingManager::handBuffs(BuffBean bf) {
    if (bf.id != 5) return;
    // An older buff of this id goes first, together with its mark, so a repeated buff restarts the
    // effect instead of stacking.
    for (auto it = lsBuff.begin(); it != lsBuff.end();) {
        if (it->id != 5) {
            ++it;
            continue;
        }
        const int eff = it->EffID;
        for (auto m = lsEffs.begin(); m != lsEffs.end();) {
            auto* go = m->get();
            if (eff != 0 && go && go->instanceId() == eff) {
                engine().destroy(go);
                m = lsEffs.erase(m);
            } else {
                ++m;
            }
        }
        it = lsBuff.erase(it);
    }
    if (auto* mark = buffMark(18, transform()->position())) {
        mark->transform()->setParent(transform(), false);
        // Set after the parenting, so the mark sits at a fixed offset from the crystal and follows
        // it.
        mark->transform()->setLocalPosition({0, 2, -6});
        // The instance id is the link by which ageBuffs later finds and destroys this mark.
        bf.EffID = mark->instanceId();
        lsEffs.emplace_back(mark);
    }
    lsBuff.push_back(bf);
}

void ShuijingManager::ageBuffs() {
    const float dt = engine().time().deltaTime();
    for (auto it = lsBuff.begin(); it != lsBuff.end();) {
        if (it->id != 5) {
            ++it;
            continue;
        }
        it->timer += dt;
        // The buff still holds when the timer exactly equals goTime and ends on the first frame
        // past it.
        if (it->timer <= it->goTime) {
            ++it;
            continue;
        }
        const int eff = it->EffID;
        if (eff != 0) {
            for (auto m = lsEffs.begin(); m != lsEffs.end(); ++m) {
                auto* go = m->get();
                if (go && go->instanceId() == eff) {
                    engine().destroy(go);
                    lsEffs.erase(m);
                    break;
                }
            }
        }
        it = lsBuff.erase(it);
    }
}

void ShuijingManager::ReBorn() {
    // A revive wins over a defeat still on its way to the dead state.
    stopRoutine("deadLater");
    isgod = true;
    sound(17);
    isdead = false;
    sj_life_now = sj_life_begin;
    upHpByLife(sj_life_now, sj_life_begin);
    // defeat switched off all the level models, so the one for the current level has to be shown
    // again.
    upShowCry();
    for (auto* go : liveGuaiNear(2.5f)) knockBack(go);
    startRoutine("godEnd", godEnd(4));
}

engine::Routine ShuijingManager::godEnd(float t) {
    co_await engine::wait::seconds(t);
    isgod = false;
}

void ShuijingManager::godfortime() {
    isgod = true;
    startRoutine("delGodNo", delGodNo());
}

engine::Routine ShuijingManager::delGodNo() {
    co_await engine::wait::seconds(3.7);
    isgod = false;
}

void ShuijingManager::addHp30() {
    // Adds three lives, capped at the maximum: 9 of 10 becomes 10.
    sj_life_now = std::min(sj_life_begin, sj_life_now + 3);
    upHpByLife(sj_life_now, sj_life_begin);
}

namespace {
float rowHeight(int lv) {
    switch (lv) {
        case 1: return 2.0f;
        case 2: return 2.5f;
        case 3: return 2.7f;
        case 4: return 3.0f;
        default: return 2.0f;
    }
}
}  // namespace

// Draws a full row of n pips without changing the life count itself.
void ShuijingManager::initHpImg(int n) { upHpByLife(n, n); }

void ShuijingManager::upHpByLife(int now, int all) {
    for (auto& pip : hpList)
        if (auto* go = pip.get()) engine().destroy(go);
    hpList.clear();
    const engine::Vec3 p = transform()->position();
    // Despite the name, this is the position of the first pip. The row is laid out for the
    // maximum, so lost lives vanish from the right: with 6 lives and a spacing of 0.25 it starts
    // 0.75 left of the crystal.
    hpMidPos = p + engine::Vec3(0, rowHeight(cry_lv), 0) +
               engine::Vec3(-(deltLenth * static_cast<float>(all) / 2), 0, 0) + engine::Vec3(0, 0, -1);
    if (hpImg.empty()) return;
    for (int i = 0; i < now; ++i) {
        auto* pip = engine().templates().instantiate(
            hpImg, hpMidPos + engine::Vec3(deltLenth * static_cast<float>(i), 0, 0), transform());
        hpList.emplace_back(pip);
    }
}

void ShuijingManager::upShowCry() {
    for (int lv = 1; lv <= 4; ++lv)
        if (auto* m = currentModel(lv)) m->setActive(lv == cry_lv);
    if (cry_lv < 2) return;
    if (auto* arrow = cry_jian.get()) {
        arrow->transform()->setPosition(arrow->transform()->position() + engine::Vec3(0, 0.35f, 0));
        if (cry_lv == 4) arrow->setActive(false);
    }
}

void ShuijingManager::upShowBing() {
    // Each level from 2 to 4 adds one soldier icon, so at level 3 the first two are set.
    if (cry_lv >= 2) setSprite(bingLogo1.get(), CommonSet::getCardLogo(CardID_1));
    if (cry_lv >= 3) setSprite(bingLogo2.get(), CommonSet::getCardLogo(CardID_2));
    if (cry_lv >= 4) setSprite(bingLogo3.get(), CommonSet::getCardLogo(CardID_3));
}
