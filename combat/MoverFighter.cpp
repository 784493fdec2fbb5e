/*
 * Runs a fighter through a numeric state that picks its clips. Timers, walking and hits only set
 * the state; stateStep then starts the matching clip once and moves on to a follow-up state, which
 * falls back to idle when the clip ends. A kind's update calls frameHead first and goes no further
 * when it returns false, then stateStep, then moves or attacks. Death takes the same path:
 * beDamaged sets the death state, the next stateStep calls die, and frameHead destroys the object
 * after the death clip.
 */
#include "combat/MoverFighter.h"

#include <cmath>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Rigidbody2D.h"
#include "engine/Tagged.h"
#include "heroes/HeroHandlMSG.h"

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
}  // namespace

// Numbers outside 2 to 8 fall back to "Qishi", so the result is never empty.
std::string MoverFighter::tagOf(int which) {
    switch (which) {
        case 2: return "TieJuren";
        case 3: return "DiLong";
        case 4: return "TianLong";
        case 5: return "Cike";
        case 6: return "Zhongjian";
        case 7: return "Yuangu";
        case 8: return "Guiwu";
        default: return "Qishi";
    }
}

float MoverFighter::GetDistance(engine::Vec3 a, engine::Vec3 b) { return CommonSet::GetDistance(a, b); }

void MoverFighter::awake() {
    speed = kind_.speed;
    l = 1;
    heroTag = tagOf(l);
    guaiDir = {1, 0, 1};
    angl = 18;
    jitui_per = 0.1f;
    moveSpeed_set = 36;
    speed_a_set = -500;
    speed_g_set = -500;
    xSpeed = 18;
    // The end point: on the right half of a circle beside the crystal.
    engine::Vec3 c;
    if (engine::GameObject* cry = engine().find("shuijing")) c = cry->transform()->position();
    const float cx = c.x + kind_.dx, cy = c.y + kind_.dy, r = kind_.radius;
    // The height is drawn in thousandths because getRandInt works on whole numbers; it lies about
    // 1 either side of the circle's centre.
    const float y = static_cast<float>(CommonSet::getRandInt(static_cast<int>(std::lround((cy - 1) * 1000)),
                                                             static_cast<int>(std::lround((cy + 1) * 1000)) + 1)) /
                    1000;
    const float d = cy - y;
    // Circle equation solved for x. With the centre at (0.4, -1.3) and radius 1.1, y = -2.3 gives
    // d = 1 and x = 0.4 + sqrt(0.21), about 0.86. The max keeps the root real for a radius under
    // 1.
    endPostion = {cx + std::sqrt(std::max(0.0f, r * r - d * d)), y, y};
}

void MoverFighter::start() {
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    qsObj = engine().findWithTag(heroTag);
}

bool MoverFighter::frameHead() {
    if (dead) {
        // The body stays until its death clip has ended; only then is the object destroyed.
        if (state == kind_.deadState && clipEnded()) {
            engine().destroy(gameObject());
            return false;
        }
        stateStep();
        return false;
    }
    engine::GameObject* bar = xuetiao.get();
    // This scale lasts only when guaiDir.x is 0; either facing below replaces it.
    if (bar) bar->transform()->setLocalScale({0.9f, 0.9f, 0.9f});
    engine::Vec3 p = transform()->position();
    // Depth follows height, so y = 2 gives z = 0.2 and a lower fighter has a smaller z.
    p.z = p.y * 0.1f;
    transform()->setPosition(p);
    const float s = kind_.scale;
    if (guaiDir.x > 0) {
        transform()->setLocalScale({s, s, s});
        if (bar) bar->transform()->setLocalScale({xueCao_per, 0.3f, 0.3f});
    } else if (guaiDir.x < 0) {
        transform()->setLocalScale({-s, s, s});
        // Negative like the body's scale: on a bar that is a child of the body the two mirrorings
        // cancel, and the bar keeps its direction.
        if (bar) bar->transform()->setLocalScale({-xueCao_per, 0.3f, 0.3f});
    }
    return true;
}

void MoverFighter::playClip(const std::string& clip, bool loop, float s) {
    if (engine::SkeletonAnimation* a = anim.get()) a->play(clip, loop, s);
}

bool MoverFighter::clipEnded() const {
    const engine::SkeletonAnimation* a = anim.get();
    // Without an animation a clip counts as ended, so the waiting states cannot hang.
    return !a || !a->isPlaying();
}

// An if chain, since the kind's state numbers are run-time values that case labels cannot take.
// They must differ from each other and from 0, 1, 2 and 4, or an earlier branch would swallow a
// later one.
void MoverFighter::stateStep() {
    engine::SkeletonAnimation* a = anim.get();
    if (state == 0) {
        if (a && (!a->isPlaying() || a->lastClip() != kind_.idleClip)) a->play(kind_.idleClip, true, 1);
    } else if (state == 1) {
        playClip("移动", true, static_cast<float>(CommonSet::getRandInt(949, 1049)) / 1000);
        // State 2 has no branch here, so the walk clip is started once and then left to loop.
        state = 2;
    } else if (state == 4) {
        playClip("攻击", false, 1.8f);
        state = kind_.attackDone;
    } else if (state == kind_.skillState) {
        playClip("技能", false, 1.5f);
        state = kind_.skillDone;
    } else if (state == kind_.deathState) {
        die();
        state = kind_.deadState;
    } else if (state == kind_.skillDone) {
        if (clipEnded()) {
            if (a) a->setSpeed(0.7f);
            state = 0;
        }
    } else if (state == kind_.attackDone) {
        if (clipEnded()) state = 0;
    }
}

void MoverFighter::flight(float dt) {
    if (!isFlying) return;
    auto& input = engine().service<engine::Input>();
    if (input.getKeyUp("Space")) {
        moveSpeed = xSpeed = moveSpeed_set;
        speed_a = speed_a_set;
    }
    moveSpeed += speed_a * dt;
    engine::Vec3 p = transform()->position();
    // The flight ends on the first frame that begins below the launch height. With launch 44, slow
    // -600 and per 0.14 the rise stops after about 0.07 s, and the fighter is back down after
    // about 0.15 s, some 0.9 further right.
    if (p.y < lastPos.y) {
        moveSpeed = speed_a = speed_g = xSpeed = ySpeed = 0;
        isFlying = false;
        return;
    }
    timeD += dt;
    // Only the vertical speed follows the falling moveSpeed; xSpeed stays constant until landing.
    ySpeed = moveSpeed * std::sin((transform()->rotationZ() + angl) * kDeg);
    p.x += xSpeed * dt * jitui_per;
    p.y += ySpeed * dt * jitui_per;
    transform()->setPosition(p);
}

void MoverFighter::walkTo(engine::Vec3 goal, float dt) {
    const engine::Vec3 p = transform()->position();
    const engine::Vec2 to{goal.x - p.x, goal.y - p.y};
    const float step = speed * dt;
    const float len = to.length();
    // A step that would overshoot lands exactly on the goal. This also covers a distance of 0,
    // which would otherwise be divided by.
    const engine::Vec2 next = len <= step ? engine::Vec2{goal.x, goal.y} : engine::Vec2{p.x, p.y} + to * (step / len);
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->movePosition(next);
    transform()->setPosition({next.x, next.y, p.z});
}

void MoverFighter::attackTimer(float dt) {
    // timePlus starts at 0, so the first call strikes at once. The clock runs only on frames that
    // call this, and a strike falling due while the last one still plays is skipped for a full
    // attackCd.
    if (timePlus <= 0) {
        timePlus = attackCd;
        if (state != kind_.attackDone) state = 4;
    } else {
        timePlus -= dt;
    }
}

void MoverFighter::startFlight(const Knock& k) {
    angl = k.angl;
    moveSpeed = xSpeed = k.launch;
    speed_a = k.slow;
    speed_g = k.grav;
    jitui_per = k.per;
    lastPos = transform()->position();
    isFlying = true;
}

void MoverFighter::jifei() { startFlight(kind_.up); }
void MoverFighter::jitui() { startFlight(kind_.back); }

void MoverFighter::beDamaged(engine::GameObject* /*sender*/, const AttackEventArgs& e) {
    using HT = GameData::HeroType;
    int damage = 0;
    if (e.hType == HT::Qishi && e.skill_ID == 3) {
        jitui();
    } else if (e.hType == HT::Qishi && e.skill_ID == 2) {
        jifei();
    } else if (e.hType == HT::Qishi && e.skill_ID == 1) {
        damage = 267;
    } else if (e.skill_ID == 1 &&
               (e.hType == HT::Dilong || e.hType == HT::Tiejuren || e.hType == HT::Guiwu || e.hType == HT::Yuangu)) {
        damage = 167;
    }
    // Knocks leave damage at 0 and end here. A fighter without a life bar loses no life.
    if (damage == 0 || !xuetiao.get() || dead) return;
    if (life_now > 0) {
        life_now -= damage;
        const double frac = std::max(0.0, life_now) / life_begin;
        if (engine::GameObject* red = hong.get()) {
            engine::Vec3 sc = red->transform()->localScale();
            sc.x = static_cast<float>(frac);
            red->transform()->setLocalScale(sc);
            engine::Vec3 lp = red->transform()->localPosition();
            // A hit of 267 on 1000 life scales the fill to 0.733 and moves it left by 0.267 *
            // 0.48, about 0.13. That is nearly half the width lost, so a centred fill seems to
            // shrink from the right.
            lp.x -= static_cast<float>(damage / life_begin * hongLenth * 0.48);
            red->transform()->setLocalPosition(lp);
        }
    }
    if (life_now <= 0) {
        life_now = 0;
        state = kind_.deathState;
    }
}

int MoverFighter::focusOf(engine::GameObject* hero) const {
    auto* msg = hero ? hero->getComponent<HeroHandlMSG>() : nullptr;
    return msg ? msg->getHeroIns(2) : 0;
}

void MoverFighter::addFocus(int n) const {
    engine::GameObject* h = lockHero.get();
    // Only the knight keeps a focus count; for other heroes this does nothing. Just the sign of
    // `n` matters.
    if (!h || h->tag() != GameData::heroTagQishi) return;
    if (auto* msg = h->getComponent<HeroHandlMSG>()) msg->todoByMSG(n > 0 ? 7 : 8);
}

void MoverFighter::die() {
    playClip("死亡", false, 1.8f);
    if (ifLockTarget) {
        // Has to come before lockHero is cleared, because addFocus finds the hero through it.
        addFocus(-1);
        lockHero = nullptr;
        ifLockTarget = false;
    }
    if (auto* spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan)) spm->removeDeathGuai(gameObject());
    if (auto* ui = engine::tagged<UIManager>(engine(), GameData::tagUi)) ui->updateNum(2);
    dead = true;
}
