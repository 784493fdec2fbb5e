/*
 * Runs the two passives, the main blow and the plain attack of one melee hero on top of MeleeLoop.
 * Each passive has a state that starts its clip and a waiting state that acts once the moment
 * comes and leaves when the clip ends. The first passive drops its falls through castBd_1; the
 * second sets ifBuffOn, which handle_damage in HeroBase later spends on the low-life heal.
 * kindState returns false for states it does not handle itself.
 */
#include "heroes/HeroCtrl.h"

#include "combat/EffectManager.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

using State = GameData::QishiState;

HeroCtrl::HeroCtrl()
    : MeleeLoop(GameData::HeroType::Tiejuren, {3.5f, 1.5f, 4, 1, 0.45f, 1.3f, 0.25f, 0.16f, 0.3f},
                {State::WT_bd_sk1_before, State::WT_bdSkill1, State::WT_bdSkill2},
                1.1f, 0.5f, false) {
    mainClip = aniType_skill_2;
}

void HeroCtrl::mainHit() {
    sound(22);
    DoItNow(true, 4);
    sound(28);
}

bool HeroCtrl::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::BD_sk1_before:
            if (anim) anim->stop();
            beginPassive(1, aniType_bd_sk1, 1, State::WT_bd_sk1_before);
            return true;
        case State::WT_bd_sk1_before:
            if (passiveMoment(1, dt)) {
                // Levels up to 3 give 4 falls, levels 4 to 6 give 5, and level 7 gives 6.
                castBd_1(skLv1 < 4 ? 4 : (skLv1 == 7 ? 6 : 5));
            }
            if (clipEnded()) goIdle();
            return true;
        case State::BD_skill2:
            beginPassive(2, aniType_bd_sk2, 1.3f, State::WT_bdSkill2);
            return true;
        case State::WT_bdSkill2:
            if (passiveMoment(2, dt)) {
                ifBuffOn = true;
                EffectManager* m = effMgr.get();
                // The stance is armed even when no effect can be had; only the visual is skipped.
                if (engine::GameObject* e = m ? m->getEffct(8) : nullptr; e && guadian) {
                    // Parented first, so that the scale and position below count from guadian.
                    e->transform()->setParent(guadian->transform(), false);
                    e->transform()->setLocalScale({1.2f, 1.2f, 1.2f});
                    e->transform()->setLocalPosition({0, 0, -1});
                }
            }
            if (clipEnded()) _state = State::Waiting;
            return true;
        case State::Waiting: return true;
        default: return false;
    }
}

void HeroCtrl::attackHit() {
    DoItNow(true, 1);
    sound(27);
}
