// The sniper's numbers, states and shots over the shared controller loop.
#include "heroes/Jujishou.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/GuaiBase.h"
#include "combat/zhunxing.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/juji_chuan.h"
#include "heroes/juji_dan.h"
#include "heroes/juji_lei.h"

using State = GameData::QishiState;

Jujishou::Jujishou() {
    ht = GameData::HeroType::Jujishou;
    aniType_attack = aniType_attack_0;
    rules.walkBack = false;
    // No candidate, no lock (the first listed monster may be down or off the field).
    rules.fallbackFirstEntry = false;
    rules.passive1First = true;
    rules.faceOnPassive1 = false;
    rules.attackNeedsLock = true;
    rules.movingNeedsLock = false;
    rules.goSpeed = 0.5f;
    rules.moveSpeed = 0.29f;
    rules.lookDelay = 0.1f;
    rules.noTargeting = {State::SeletGo};
    // In these four states kindState is still counting towards a shot or waiting for a clip to
    // end. keepGone, noApproach and noChoice share them and noApproach adds WT_SG, so weigh a new
    // timed state against all three lists.
    rules.keepGone = {State::WT_bdSkill1, State::WT_bdSkill2, State::WT_JJLock, State::WT_Attack};
    rules.noApproach = {State::WT_SG, State::WT_bdSkill1, State::WT_bdSkill2, State::WT_JJLock, State::WT_Attack};
    rules.noChoice = {State::WT_bdSkill1, State::WT_bdSkill2, State::WT_JJLock, State::WT_Attack};
}

void Jujishou::awake() {
    ht = GameData::HeroType::Jujishou;
    single = SingtonData::getInstance();
    HeroInit();
    dropTarget();
    isOnline = true;
}

// Needs single and ht set beforehand, because the hero's data object is looked up first; awake
// sees to that order.
void Jujishou::HeroInit() {
    herData = single->dataObj(ht);
    speed = 3;
    attackRange = searchRange = 14;
    attackCd = 0.6f;
    ka_gong_CD = 0.25f;
    atkScale = 1.3f;
    ka_bd1_CD = 0.25f;
    ka_bd2_CD = 0.25f;
    ka_mainCD = 0.3f;
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    bd_sk1_Timer = bd_sk1_CD;
    bd_sk2_Timer = bd_sk2_CD;
}

void Jujishou::start() {
    startCommon();
    lsTarget.clear();
    lsNoGoll.clear();
    lsNoGollAngle.clear();
    mainTarCount = 4;
    initByType(ht);
    // Comes after initByType so that the saved flag has the last word: when set it opens both
    // passives, otherwise their values stay as they are.
    if (single->mysaveData.ifTchNe1) canBd1 = canBd2 = true;
}

engine::Vec3 Jujishou::muzzle() const {
    const engine::GameObject* m = shot.get();
    return m ? m->transform()->position() : transform()->position();
}

// ---- Aim ----

const std::string& Jujishou::aimClip(bool toright, float ang) {
    // The limits are 7 and 22 degrees. Facing left swaps the up and down clips, since there a
    // negative angle means upwards: 10 gives up_15 facing right and dw_15 facing left, while
    // setNoGollList pairs direction 160 with -20, which gives up_15.
    if (ang > 22) return toright ? aniType_attack_up_30 : aniType_attack_dw_30;
    if (ang > 7) return toright ? aniType_attack_up_15 : aniType_attack_dw_15;
    if (ang > -7) return aniType_attack_0;
    if (ang > -22) return toright ? aniType_attack_dw_15 : aniType_attack_up_15;
    return toright ? aniType_attack_dw_30 : aniType_attack_up_30;
}

void Jujishou::aniPlay(bool toright, float ang) {
    const float clipSpeed = anim ? anim->speed() : 1;
    playClip(aimClip(toright, ang), false, clipSpeed);
}

// Accepts a point less than 35 degrees off level as seen from the muzzle, or one within 0.1 of the
// hero's own height and at least 0.75 away sideways. The second test is measured from the body, so
// it can accept a monster that the steeper line from the muzzle would reject.
bool Jujishou::inAttackPos(engine::Vec3 endPos) const {
    const float a = CommonSet::getAngle(muzzle(), endPos);
    if (a > -35 && a < 35) return true;
    const engine::Vec3 me = transform()->position();
    return std::fabs(endPos.y - me.y) < 0.1f && std::fabs(endPos.x - me.x) >= 0.75f;
}

void Jujishou::MovetoAttackPos(float spe, float deltaTime, engine::Vec3 endPos) {
    const engine::Vec3 me = transform()->position();
    // The goal lies 0.8 to the side away from the monster, at the monster's height: with the hero
    // at (0, 0) and the monster at (3, 2) it is (-0.8, 2). It starts from the present position on
    // each call, so repeated calls keep backing off while the height closes, which flattens the
    // aim.
    const float x = endPos.x > me.x ? me.x - 0.8f : me.x + 0.8f;
    MoveToPoint2D(spe, deltaTime, {x, endPos.y, 0});
}

// ---- Targets ----

engine::GameObject* Jujishou::getLockTar() const {
    const SpawnManager* s = spm.get();
    if (!s) return nullptr;
    for (const auto& g : s->guaiStructList) {
        engine::GameObject* go = g.obj.get();
        const GuaiBase* gb = go ? go->getComponent<GuaiBase>() : nullptr;
        // The first match in list order wins, not the nearest one; a monster with no life left or
        // outside the aim is passed over.
        if (gb && gb->_life_now > 0 && inAttackPos(go->transform()->position())) return go;
    }
    return nullptr;
}

// Collects positions, not monsters, so the main skill later fires at where they stood when it
// began, even if they have moved or gone since.
void Jujishou::setTargetList() {
    lsTarget.clear();
    const engine::Vec3 me = transform()->position();
    if (const SpawnManager* s = spm.get())
        for (const auto& g : s->guaiStructList) {
            if (static_cast<int>(lsTarget.size()) >= mainTarCount) break;
            engine::GameObject* go = g.obj.get();
            if (!go) continue;
            const engine::Vec3 p = go->transform()->position();
            if (isToRight ? p.x <= me.x : p.x >= me.x) continue;
            if (!inAttackPos(p)) continue;
            if (isToRight && !CommonSet::allInScene(p)) continue;
            lsTarget.push_back(p);
        }
    // Spreads the shots over the targets found by repeating them in order: two targets A and B
    // with four shots become A, B, A, B. k keeps the count before padding, and k > 0 guards the
    // modulo when nothing was found.
    const std::size_t k = lsTarget.size();
    ifMainHasTarget = k > 0;
    for (std::size_t i = 0; k > 0 && static_cast<int>(lsTarget.size()) < mainTarCount; ++i)
        lsTarget.push_back(lsTarget[i % k]);
}

void Jujishou::setNoGollList() {
    // A fan of four shots for when no monster is in aim. Each direction has its clip angle at the
    // same index (350 goes with -10 facing right), and mainSkillStep removes from both lists
    // together, so they must stay equally long.
    const float right[] = {20, 10, 350, 340}, left[] = {160, 170, 190, 200};
    const float rightA[] = {20, 10, -10, -20}, leftA[] = {-20, -10, 10, 20};
    lsNoGoll.clear();
    lsNoGollAngle.clear();
    for (int i = 0; i < 4; ++i) {
        lsNoGoll.push_back(CommonSet::AngleToDir(isToRight ? right[i] : left[i]));
        lsNoGollAngle.push_back(isToRight ? rightA[i] : leftA[i]);
    }
}

// ---- Shots ----

void Jujishou::castAttack() {
    sound(5);
    EffectManager* m = effMgr.get();
    engine::GameObject* target = lockHero.get();
    if (!m || !target) return;
    engine::GameObject* bullet = m->getEffct(9);
    if (!bullet) return;
    auto* d = bullet->getComponent<juji_dan>();
    const engine::Vec3 from = muzzle();
    // Aims 0.5 above the monster's origin; the Attack state uses the same lift when it picks the
    // clip, so that rifle and bullet agree.
    const engine::Vec3 to = target->transform()->position() + engine::Vec3{0, 0.5f, 0};
    if (d) {
        d->speed = 8;
        d->_dir = CommonSet::getDir(from, to);
        d->args = getNowArgs(1, bullet->transform()->position());
    }
    const engine::Vec2 dir = CommonSet::getDir(from, to);
    bullet->transform()->setPosition({from.x + dir.x, from.y + dir.y, from.z - 1});
}

void Jujishou::castBd_1(engine::Vec3 starPos, engine::Vec3 /*endPos*/) {
    sound(7);
    EffectManager* m = effMgr.get();
    if (!m || skLv1 <= 0) return;
    enum Arc { level, high, low };
    std::vector<Arc> arcs;
    // Level 1 throws one level grenade, levels 2 to 6 a low and a high one, and from level 7 on
    // all three arcs are thrown.
    if (skLv1 == 1) arcs = {level};
    else if (skLv1 <= 6) arcs = {low, high};
    else arcs = {level, high, low};
    for (Arc arc : arcs) {
        engine::GameObject* g = m->getEffct(12);
        if (!g) continue;
        if (auto* lei = g->getComponent<juji_lei>()) {
            lei->args = getNowArgs(2, skLv1);
            if (arc == level) lei->jitui_xt(isToRight);
            else if (arc == high) lei->jitui_up(isToRight);
            else lei->jitui_down(isToRight);
        }
        g->transform()->setPosition(starPos);
    }
}

void Jujishou::castLock() {
    EffectManager* m = effMgr.get();
    zhunxing = m ? m->getEffct(57) : nullptr;
    lockTar = getLockTar();
    engine::GameObject* t = lockTar.get();
    if (!t) return;
    sound(51);
    const engine::Vec3 p = t->transform()->position();
    zhunxPos = {p.x, p.y, -2};
    if (engine::GameObject* z = zhunxing.get()) {
        z->transform()->setPosition(zhunxPos);
        if (auto* c = z->getComponent<::zhunxing>()) c->lockTar = t;
    }
    face(zhunxPos);
}

void Jujishou::pierce(int n, float shotSpeed, engine::Vec2 dir, int skill) {
    EffectManager* m = effMgr.get();
    if (!m) return;
    engine::GameObject* s = m->getEffct(n);
    if (!s) return;
    const engine::Vec3 from = muzzle();
    s->transform()->setPosition(from);
    if (auto* c = s->getComponent<juji_chuan>()) {
        c->speed = shotSpeed;
        c->_dir = dir;
        c->args = getNowArgs(skill, from);
    }
}

void Jujishou::castBd_2() {
    sound(52);
    const engine::GameObject* t = lockTar.get();
    // Follows a monster that moved during the lock; if it has gone, the shot goes to the spot
    // marked in castLock.
    const engine::Vec3 to = t ? t->transform()->position() : zhunxPos;
    pierce(56, 7, CommonSet::getDir(muzzle(), to), 3);
}

void Jujishou::castMain(engine::Vec2 dirSet) {
    sound(52);
    pierce(11, 8, dirSet, 4);
}

// ---- Main skill ----

void Jujishou::startMainSkill() {
    isMainSking = true;
    _state = State::Skill_2;
}

// Skill_2 prepares the list once, then Skill_1 and WT_Skill_1 alternate, one round per shot, until
// the list in use is empty. ifMainHasTarget tells which list that is: lsTarget, or the lsNoGoll
// pair.
void Jujishou::mainSkillStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::Skill_2:
            sound(6);
            setClipSpeed(1.1f);
            ifMainHasTarget = false;
            setTargetList();
            if (!ifMainHasTarget) setNoGollList();
            _state = State::Skill_1;
            break;
        case State::Skill_1: {
            float ang = 0;
            if (ifMainHasTarget) {
                if (lsTarget.empty()) break;
                ang = CommonSet::getAngle(transform()->position(), lsTarget[0]);
            } else {
                if (lsNoGollAngle.empty()) {
                    mainShotDone();
                    break;
                }
                ang = lsNoGollAngle[0];
            }
            playClip(aimClip(isToRight, ang), false, 1.1f);
            ka_main_Timer = 0;
            _state = State::WT_Skill_1;
            break;
        }
        case State::WT_Skill_1:
            ka_main_Timer += dt;
            // Fires once ka_mainCD (0.3 s) has passed, then parks the timer at -100 so that the
            // same clip does not fire again; Skill_1 puts it back to 0 for the next shot.
            if (ka_main_Timer > ka_mainCD) {
                if (ifMainHasTarget && !lsTarget.empty())
                    castMain(CommonSet::getDir(transform()->position(), lsTarget[0]));
                else if (!lsNoGoll.empty())
                    castMain(lsNoGoll[0]);
                ka_main_Timer = -100;
            }
            // The entry is dropped at the end of the clip rather than on firing. A clip shorter
            // than ka_mainCD would therefore use up its entry without a shot.
            if (clipEnded()) {
                if (ifMainHasTarget) {
                    if (!lsTarget.empty()) lsTarget.erase(lsTarget.begin());
                } else if (!lsNoGoll.empty()) {
                    lsNoGoll.erase(lsNoGoll.begin());
                    lsNoGollAngle.erase(lsNoGollAngle.begin());
                }
                if (ifMainHasTarget ? !lsTarget.empty() : !lsNoGoll.empty()) _state = State::Skill_1;
                else mainShotDone();
            }
            break;
        default: break;
    }
}

void Jujishou::mainShotDone() {
    lsTarget.clear();
    lsNoGoll.clear();
    lsNoGollAngle.clear();
    endMainSkill(false);
}

// ---- Own states ----

bool Jujishou::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::Idle:
        case State::WT_SG:
            if (!clipIs(aniType_idle)) playClip(aniType_idle, true, anim ? anim->speed() : 1);
            return true;
        case State::Attack: {
            engine::GameObject* t = lockHero.get();
            if (!t) {
                goIdle();
                return true;
            }
            const float ang = CommonSet::getAngle(muzzle(), t->transform()->position() + engine::Vec3{0, 0.5f, 0});
            playClip(aimClip(isToRight, ang), false, atkScale);
            ka_gong_Timer = 0;
            attackTimer = attackCd;
            _state = State::WT_Attack;
            return true;
        }
        case State::WT_Attack:
            // Losing the lock during the 0.25 s wind-up cancels the shot although Attack has
            // already started the cooldown. A lock lost before that, in Attack itself, costs no
            // cooldown.
            if (!lockHero) {
                goIdle();
                return true;
            }
            ka_gong_Timer += dt;
            if (ka_gong_Timer > ka_gong_CD) {
                DoItNow(true, 1);
                ka_gong_Timer = -15;
                castAttack();
            }
            if (clipEnded()) goIdle();
            return true;
        case State::BD_skill1:
            playClip(aniType_bd_sk1, false, 0.9f);
            ka_bd1_Timer = 0;
            bd_sk1_Timer = bd_sk1_CD;
            _state = State::WT_bdSkill1;
            return true;
        case State::WT_bdSkill1:
            ka_bd1_Timer += dt;
            if (ka_bd1_Timer > 0.25f) {
                ka_bd1_Timer = -10;
                DoItNow(true, 2);
                castBd_1(transform()->position());
            }
            if (clipEnded()) goIdle();
            return true;
        case State::BD_skill2:
            engine::log::info("状态     >>>>> BD_skill2");
            playClip(aniType_idle, true, 1.1f);
            ka_bd2_Timer = 0;
            bd_sk2_Timer = bd_sk2_CD;
            // Must come before the lock wait: it turns the hero and stores zhunxPos, which the aim
            // clip in WT_JJLock is picked by.
            castLock();
            _state = State::WT_JJLock;
            return true;
        case State::WT_JJLock:
            if (!clipIs(aniType_idle)) playClip(aniType_idle, true, 1.1f);
            ka_bd2_Timer += dt;
            // One timer serves two waits: 0.6 s of lock here, then from 0 again 0.25 s of aiming
            // in WT_bdSkill2, so the shot leaves about 0.85 s after the lock began. The clip
            // follows the marked spot, while castBd_2 aims at the monster itself if it is still
            // there.
            if (ka_bd2_Timer > 0.6f) {
                const engine::Vec3 aim = zhunxPos;
                playClip(aimClip(isToRight, CommonSet::getAngle(transform()->position(), aim)), false, 1.5f);
                ka_bd2_Timer = 0;
                _state = State::WT_bdSkill2;
            }
            return true;
        case State::WT_bdSkill2:
            ka_bd2_Timer += dt;
            if (ka_bd2_Timer > 0.25f) {
                ka_bd2_Timer = -10;
                castBd_2();
            }
            if (clipEnded()) {
                goIdle();
                // Set a second time, so the full cooldown counts from the end of the clip and not
                // from the lock.
                bd_sk2_Timer = bd_sk2_CD;
            }
            return true;
        // Not one of the states handled here, so the caller is told to deal with it.
        default: return false;
    }
}
