// The knight's numbers and states over the shared controller loop.
#include "heroes/QishiCtrl.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/GuaiTarget.h"
#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

using State = GameData::QishiState;

// Sets what the shared loop reads as rules. WT_bdSkill1, WT_bdSkill2 and WT_Attack stand in four
// of the five state lists, so a new state that waits on a clip has to be weighed against each
// list.
QishiCtrl::QishiCtrl() {
    ht = GameData::HeroType::Qishi;
    rules.walkBack = true;
    rules.fallbackFirstEntry = true;
    rules.passive1First = false;
    rules.idleSpeed = 1;
    rules.goSpeed = 0.5f;
    rules.moveSpeed = 0.29f;
    rules.lookDelay = 0.3f;
    rules.attackSound = 2;
    rules.attackPark = -10;
    rules.noTargeting = {State::SeletGo, State::WT_qsHold, State::WT_bdSkill1};
    rules.keepGone = {State::WT_bd_sk1_before, State::WT_qsHold, State::WT_bdSkill1, State::WT_bdSkill2,
                      State::WT_Attack};
    rules.keepStale = {State::WT_bdSkill1, State::WT_bdSkill2, State::WT_Attack};
    rules.noApproach = {State::WT_SG,       State::WT_bd_sk1_before, State::WT_qsHold,
                        State::WT_bdSkill1, State::WT_bdSkill2,      State::WT_Attack};
    rules.noChoice = {State::WT_bd_sk1_before, State::WT_qsHold, State::WT_bdSkill1, State::WT_bdSkill2,
                      State::WT_Attack};
}

void QishiCtrl::awake() {
    ht = GameData::HeroType::Qishi;
    single = SingtonData::getInstance();
    falg = 0;
    dropTarget();
    delTime = 0;
    isOnline = true;
    deltAttackpos = 0.3f;
}

void QishiCtrl::start() {
    startCommon();
    if (changeHero) changeHero->setActive(false);
    initByType(ht);
    seletHandle(true, false);
    speed = 4;
    attackRange = 1.1f;
    searchRange = 4;
    attackCd = 0.6f;
    ka_gong_CD = 0.25f;
    atkScale = 1.3f;
    // The ka_ values are seconds from the start of a clip to its hit. The dash strikes once
    // ka_bd1_Timer passes 0.45, the wave once ka_bd2_Timer passes 0.76.
    ka_bd1_CD = 0.45f;
    ka_bd2_CD = 0.76f;
    ka_mainCD = 0.65f;
    // Length of the dash. It runs at 5 * speed = 20 units a second, so 4.5 units take about a
    // quarter of a second after the wind-up.
    tuciLen = 4.5f;
    damageRange = 1.1f;
    baoji = 8;
    foucusCount = 0;
    foucusCount_set = 3;
    deltAttackpos = 0.3f;
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    isGod = dead = isMainSking = ifAdaptPos = false;
    ifCanLooking = true;
    attackTimer = ka_gong_Timer = ka_bd1_Timer = ka_bd2_Timer = ka_main_Timer = ka_main_Timer2 = kahoTimer = 0;
    // Both passives begin with the full cooldown in their timer, the same value kindState puts
    // back at each cast.
    bd_sk1_Timer = bd_sk1_CD;
    bd_sk2_Timer = bd_sk2_CD;
    canBd1 = canBd2 = true;
}

void QishiCtrl::seletHandle(bool ifsel, bool ifTao) { HeroBase::seletHandle(ifsel, ifTao); }

void QishiCtrl::addHpByMain(int /*dam30*/) {
    gainMark(8);
    // Capped at the starting life: with 90 of 100 left and gong at 30 the result is 100, not 120.
    _life_now = std::min(_life_begin, _life_now + gong);
    handle_damage(0);
}

void QishiCtrl::doByMSG(int msgID) {
    // Message 6 is answered here and does not reach the shared loop.
    if (msgID == 6)
        seletHandle(true, true);
    else
        HeroLoop::doByMSG(msgID);
}

// Plays nothing itself: the first clip starts when mainSkillStep next sees Skill_1.
void QishiCtrl::startMainSkill() {
    isMainSking = true;
    isGod = true;
    mainSkillTimer = mainSkillCd;
    _state = State::Skill_1;
}

// Runs two sequences. Skill_1 to WT_Skill_2 is the leap and strike; Qs_hold and WT_qsHold are the
// hold, which dashStep enters directly.
void QishiCtrl::mainSkillStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::Skill_1:
            playClip(aniType_skill_1, false, 1.1f);
            _state = State::WT_Skill_1;
            break;
        case State::WT_Skill_1: {
            if (!clipEnded()) break;
            setClipSpeed(0.7f);
            // Leap to the monster nearest the crystal.
            engine::GameObject* best = nullptr;
            // The smallest x wins, and only monsters left of x = 100 qualify. On a tie the earlier
            // one in the list is kept.
            float bestX = 100;
            if (SpawnManager* s = spm.get())
                for (const auto& g : s->guaiStructList) {
                    engine::GameObject* go = g.obj.get();
                    if (!GuaiTarget::canTarget(go)) continue;
                    const float x = go->transform()->position().x;
                    if (x < bestX) {
                        bestX = x;
                        best = go;
                    }
                }
            // With no monster to leap to, the knight strikes where it stands.
            if (best) {
                const engine::Vec3 p = best->transform()->position();
                transform()->setPosition({p.x - 0.2f, p.y, p.z});
            }
            _state = State::Skill_2;
            // Falls through so that the strike clip starts in the same frame as the leap.
            [[fallthrough]];
        }
        case State::Skill_2:
            playClip(aniType_skill_2, false, 0.72f);
            // Two timers are needed: the first is parked after the hit, while the second keeps the
            // true time since the strike began.
            ka_main_Timer = ka_main_Timer2 = 0;
            sound(3);
            _state = State::WT_Skill_2;
            break;
        case State::WT_Skill_2:
            ka_main_Timer += dt;
            ka_main_Timer2 += dt;
            if (ka_main_Timer > ka_mainCD) {
                // Parked far below the threshold, so the strike lands once. It would need more
                // than ten further seconds to pass 0.65 again.
                ka_main_Timer = -10;
                DoItNow(true, 4);
                sound(28);
            }
            // Ends with the clip or after 2 * 0.65 = 1.3 s, whichever comes first. The hit is
            // tested above, so one due in the clip's last frame still lands.
            if (clipEnded() || ka_main_Timer2 > 2 * ka_mainCD) endMainSkill(true);
            break;
        case State::Qs_hold:
            playClip(aniType_Hold, false, 1.1f);
            _state = State::WT_qsHold;
            break;
        case State::WT_qsHold:
            kahoTimer += dt;
            if (kahoTimer > 0.7f) {
                kahoTimer = -100;
                DoItNow(true, 6);
            }
            if (clipEnded()) endMainSkill(true);
            break;
        default: endMainSkill(true); break;
    }
}

// Returns true for the states handled here and false to leave the state to the caller.
bool QishiCtrl::kindState() {
    switch (_state) {
        case State::BD_skill1:
            engine::log::debug("冲刺");
            // The dash follows a fixed heading, not a target, so the lock is released first.
            dropTarget();
            tuci_start = transform()->position();
            playClip(aniType_bd_sk1, false, 1.2f);
            ka_bd1_Timer = 0;
            bd_sk1_Timer = bd_sk1_CD;
            canTuci = false;
            // The side is fixed once, so a later change of heroDir cannot turn the dash midway. A
            // heroDir.x of zero goes left.
            isRtTu = heroDir.x > 0;
            _state = State::WT_bdSkill1;
            return true;
        case State::WT_bdSkill1: dashStep(); return true;
        case State::BD_skill2:
            engine::log::debug("aniType_bd_sk2");
            playClip(aniType_bd_sk2, false, 1.3f);
            ka_bd2_Timer = 0;
            bd_sk2_Timer = bd_sk2_CD;
            _state = State::WT_bdSkill2;
            return true;
        case State::WT_bdSkill2: waveStep(); return true;
        default: return false;
    }
}

// The knight stands still until the hit moment, then moves each frame until it is more than
// tuciLen from tuci_start.
void QishiCtrl::dashStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    ka_bd1_Timer += dt;
    if (ka_bd1_Timer > ka_bd1_CD) {
        ka_bd1_Timer = -100;
        DoItNow(true, 3);
        canTuci = true;
        sound(34);
    }
    if (!canTuci) return;
    const engine::Vec3 p = transform()->position();
    // The aim point is set 20 ahead again each frame, so the dash is ended by the distance test
    // below and not by arriving.
    MoveToPoint2D(5 * speed, dt, {p.x + (isRtTu ? 20.f : -20.f), p.y, p.z});
    if (CommonSet::GetDistance(transform()->position(), tuci_start) <= tuciLen) return;
    canTuci = false;
    if (anim) anim->stop();
    // From level 7 the dash passes into the hold. Qs_hold is handled in mainSkillStep, hence the
    // main skill flag, and kahoTimer is cleared here because the hold states do not clear it.
    if (skLv1 > 6) {
        isMainSking = true;
        kahoTimer = 0;
        _state = State::Qs_hold;
    } else {
        goIdle();
    }
}

void QishiCtrl::waveStep() {
    ka_bd2_Timer += static_cast<float>(engine().time().deltaTime());
    if (ka_bd2_Timer > ka_bd2_CD) {
        // Parked so that the wave is sent once per clip.
        ka_bd2_Timer = -10;
        DoItNow(true, 2);
        sound(1);
    }
    if (clipEnded()) goIdle();
}

void QishiCtrl::attackHit() { damOneEnem(lockHero.get(), getNowArgs(1)); }

void QishiCtrl::offlineAlive() {
    if (anim && !anim->isPlaying()) anim->playWithRepeat(aniType_idle);
    std::string tag, name;
    engine::Vec3 world;
    if (pressedHit(tag, name, world)) {
        if (tag == gameObject()->tag()) {
            showSwitchGroup();
            // Selected is read before seletHandle runs, so skill 5 goes out only on a tap that
            // finds the knight unselected.
            if (!Selected) DoItNow(true, 5);
            seletHandle(true, false);
        } else if (name == "dilong" || name == "tianlong") {
            const bool toDilong = name == "dilong";
            using HT = GameData::HeroType;
            const int price = heroKind(toDilong ? HT::Dilong : HT::Tianlong)->switchPrice;
            if (!single) single = SingtonData::getInstance();
            // In the fangxian round the summon costs nothing: gold is neither tested nor taken.
            if (single->roundMod != GameData::RoundMod::fangxian) {
                // Gold equal to the price is enough. When it falls short, the healing step still
                // runs before the early return.
                if (single->zhaoGold < price) {
                    if (UIManager* ui = ui_m.get()) ui->showBuzu();
                    offAddHp();
                    return;
                }
                single->zhaoGold -= price;
                if (UIManager* ui = ui_m.get()) ui->updateNum(2);
            }
            zhaohuan(transform()->position(), toDilong ? GameData::HeroType::Dilong : GameData::HeroType::Tianlong);
        }
    }
    offAddHp();
}
