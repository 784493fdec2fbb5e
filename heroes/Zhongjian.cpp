/*
 * Fills in the heavy sword's steps of the shared melee loop. The rallying cry loads jianqiZJ with
 * charges, and each later normal blow spends one on a sword wave besides its own hit.
 */
#include "heroes/Zhongjian.h"

#include <string>

#include "combat/EffectManager.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "heroes/Jianqi.h"

using State = GameData::QishiState;

Zhongjian::Zhongjian()
    : MeleeLoop(GameData::HeroType::Zhongjian, {3, 1.5f, 4, 0.75f, 0.5f, 1.4f, 0.25f, 0.83f, 0.3f},
                {State::WT_bd_sk1_before, State::WT_bdSkill1, State::WT_bdSkill2},
                1.2f, 0.4f, true) {
    mainClip = aniType_skill_2;
}

// The speed has the opposite sign to the facing: facing right gives an offset of +0.2, a scale of
// +1.3 and a speed of -8. Without an effect object no wave is sent.
void Zhongjian::castJianqi() {
    EffectManager* m = effMgr.get();
    engine::GameObject* w = m ? m->getEff2(11) : nullptr;
    if (!w) return;
    w->setName("jianqi");
    const bool right = isToRight;
    w->transform()->setPosition(position() + engine::Vec3{right ? 0.2f : -0.2f, 0.4f, -0.3f});
    w->transform()->setLocalScale({right ? 1.3f : -1.3f, 1.3f, 1.3f});
    if (auto* j = w->getComponent<Jianqi>()) {
        j->speed = right ? -8.0f : 8.0f;
        j->args = getNowArgs(1);
    }
}

void Zhongjian::attackHit() {
    DoItNow(true, 1);
    // The charge is taken before the wave is made, so it is spent even when no wave comes out.
    if (jianqiZJ > 0) {
        --jianqiZJ;
        castJianqi();
    }
    sound(27);
}

void Zhongjian::mainHit() {
    sound(61);
    engine::log::info("状态     >>>>> msk skill 圣盾");
    DoItNow(true, 4);
}

bool Zhongjian::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::BD_skill1:
            beginPassive(1, aniType_bd_sk1, 1.75f, State::WT_bdSkill1);
            return true;
        case State::WT_bdSkill1:
            if (passiveMoment(1, dt)) {
                DoItNow(true, 2, skLv1);
                sound(32);
                if (skLv1 >= 4) {
                    // The charges are set, not added: a second cry at level 5 with 2 left gives 4,
                    // not 6. Level 7 gives 8, and below level 4 the old count stays.
                    jianqiZJ = skLv1 == 7 ? 8 : 4;
                    engine::log::info("状态     >>>>> BD_skill1 振奋剑气： " + std::to_string(jianqiZJ));
                }
            }
            if (clipEnded()) goIdle();
            return true;
        case State::BD_skill2:
            beginPassive(2, aniType_bd_sk2, 1.4f, State::WT_bdSkill2);
            return true;
        case State::WT_bdSkill2:
            if (passiveMoment(2, dt)) {
                engine::log::info("状态     >>>>> BD_skill2 重斩");
                DoItNow(true, 3, skLv2);
            }
            if (clipEnded()) _state = State::Waiting;
            return true;
        case State::Waiting: return true;
        default: return false;
    }
}
