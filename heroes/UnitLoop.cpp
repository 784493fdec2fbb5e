// What the hero and soldier loops share.
#include "heroes/UnitLoop.h"

#include <cmath>

#include "core/CommonSet.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

using State = GameData::QishiState;

void UnitLoop::MoveToPoint2D(float spe, float deltaTime, engine::Vec3 point) {
    // The step is speed times time: at speed 3 and 0.02 s it is 0.06 units.
    transform()->setPosition(CommonSet::stepToward(transform()->position(), point, spe * deltaTime));
}

void UnitLoop::MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point) {
    MoveToPoint2D(spe, deltaTime, {transform()->position().x, point.y, 0});
}

bool UnitLoop::inAttackPos(engine::Vec3 point) const {
    return std::fabs(point.y - transform()->position().y) < 0.05f;
}

engine::Routine UnitLoop::startLook() {
    co_await engine::wait::seconds(lookDelay());
    // The state is tested after the wait, since the unit may have begun something else meanwhile.
    // Only one still in WT_SG drops its target and goes idle.
    if (!isMainSking && _state == State::WT_SG) {
        dropTarget();
        _state = State::Idle;
    }
}

int UnitLoop::heroIns(int which) const {
    switch (which) {
        case 1: return foucusCount_set;
        case 2: return foucusCount;
        default: return 0;
    }
}

// 2 replaces the focus count and 1 adds num to it; the limit that heroIns(1) returns is not
// written here.
void UnitLoop::setHeroIns(int which, int num) {
    if (which == 2)
        foucusCount = num;
    else if (which == 1)
        foucusCount += num;
}

void UnitLoop::fixedUpdate() { delTime = static_cast<float>(engine().time().deltaTime()); }

void UnitLoop::approach(engine::Vec3 tp, bool far, float dt) {
    canMove = false;
    // A unit already in Moving keeps that state, so its walk is not started afresh each frame.
    if (_state != State::Moving) _state = State::Move;
    face(tp);
    if (far)
        MoveToPoint2D(speed, dt, tp);
    else
        MovetoAttackPos(speed, dt, tp);
}

void UnitLoop::face(engine::Vec3 point) { faceTo(point); }

// A missing animation counts as ended, so a state that waits for its clip cannot hang.
bool UnitLoop::clipEnded() const { return !anim || !anim->isPlaying(); }

bool UnitLoop::clipIs(const std::string& clip) const {
    return anim && anim->isPlaying() && anim->lastClip() == clip;
}

void UnitLoop::playClip(const std::string& clip, bool loop, float clipSpeed) {
    if (engine::SkeletonAnimation* a = anim.get()) a->play(clip, loop, clipSpeed);
}

void UnitLoop::setClipSpeed(float s) {
    if (engine::SkeletonAnimation* a = anim.get()) a->setSpeed(s);
}

engine::Vec3 UnitLoop::position() const { return transform()->position(); }
