/*
 * Fills in the lancer's steps of the shared melee loop: one state starts a clip, and its WT_
 * partner waits for the hit moment and for the clip's end. The main skill runs Skill_1,
 * WT_Skill_1, Skill_2, WT_Skill_2, and the position saved in the first is the fallback for the
 * landing.
 */
#include "heroes/YuanguCtrl.h"

#include "combat/EneBeDam.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

using State = GameData::QishiState;

YuanguCtrl::YuanguCtrl()
    : MeleeLoop(GameData::HeroType::Yuangu, {3, 1.5f, 10, 0.75f, 0.22f, 1.8f, 0.25f, 0.16f, 0.3f}, {State::WT_bdSkill1, State::WT_bdSkill2}, 1.2f, 0.4f, false) {
    aniType_attack = "普攻";
}

void YuanguCtrl::castAttack() {
    if (engine::GameObject* t = lockHero.get())
        if (auto* d = t->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), getNowArgs(1));
}

void YuanguCtrl::attackHit() {
    castAttack();
    sound(27);
}

// Takes the leftmost monster left of x = 10, else the first listed, else the take-off point. With
// monsters listed at x 12 and 11 neither is below 10, so it lands by the first one, at x 11.9.
engine::Vec3 YuanguCtrl::landingPoint() const {
    engine::GameObject* best = nullptr;
    engine::GameObject* firstListed = nullptr;
    for (engine::GameObject* g : liveGuai()) {
        if (!firstListed) firstListed = g;
        const float x = g->transform()->position().x;
        if (x < 10 && (!best || x < best->transform()->position().x)) best = g;
    }
    if (!best) best = firstListed;
    if (!best) return takeOff;
    return best->transform()->position() - engine::Vec3{0.1f, 0, 0};
}

void YuanguCtrl::mainSkillStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::Skill_1:
            takeOff = position();
            beginMain(aniType_skill_1, 2, State::WT_Skill_1);
            sound(67);
            break;
        case State::WT_Skill_1:
            ka_main_Timer += dt;
            // For 3 s the lancer is away: once the rising clip has ended it is parked at y = 100,
            // and only then is the landing point chosen, from the monsters alive at that moment.
            if (ka_main_Timer <= 3) {
                if (clipEnded()) transform()->setPosition({0, 100, 0});
                break;
            }
            setClipSpeed(2);
            transform()->setPosition(landingPoint());
            ka_main_Timer = 0;
            _state = State::Skill_2;
            break;
        case State::Skill_2: beginMain(aniType_skill_2, 2, State::WT_Skill_2); break;
        case State::WT_Skill_2:
            if (mainMoment(dt)) {
                DoItNow(true, 4);
                sound(28);
            }
            if (clipEnded()) endMainSkill(false);
            break;
        default: break;
    }
}

bool YuanguCtrl::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::BD_skill1:
            beginPassive(1, aniType_bd_sk1, 1.55f, State::WT_bdSkill1);
            lcTimer = 0;
            lcNum = 0;
            luancing = false;
            sound(56);
            return true;
        case State::WT_bdSkill1:
            if (passiveMoment(1, dt)) {
                DoItNow(true, 2);
                luancing = true;
            }
            if (luancing) {
                lcTimer += dt;
                if (lcTimer > 0.2f) {
                    lcTimer = 0;
                    // The hit moment gives the first stab; lcNum 0 to 3 then allows four more,
                    // each over 0.2 s after the last. The clip's end leaves the state and cuts off
                    // any stab still due.
                    if (lcNum <= 3) {
                        ++lcNum;
                        DoItNow(true, 2);
                    }
                }
            }
            if (clipEnded()) goIdle();
            return true;
        case State::BD_skill2:
            beginPassive(2, aniType_bd_sk2, 1.4f, State::WT_bdSkill2);
            return true;
        case State::WT_bdSkill2:
            if (passiveMoment(2, dt)) {
                // The count follows the passive-1 level.
                castBd_2(skLv1 < 4 ? 3 : (skLv1 == 7 ? 5 : 4));
            }
            if (clipEnded()) goIdle();
            return true;
        default: return false;
    }
}
