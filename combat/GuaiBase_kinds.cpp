// Casters at the right edge, fireballs, the bomb, the nest and the skill
// effects fired at the skill moment of a clip.
#include <cmath>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using G = GameData::GuaiType;
using S = GameData::GuaiState;

engine::Vec2 unitToward(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float len = d.length();
    if (len <= 0) return {0, 0};
    return {d.x / len, d.y / len};
}
}  // namespace

engine::GameObject* GuaiBase::attachMark(engine::GameObject* mark, engine::GameObject* anchor, engine::Vec3 local) {
    if (!mark) return nullptr;
    if (anchor) {
        mark->transform()->setParent(anchor->transform(), false);
        mark->transform()->setLocalPosition(local);
    } else {
        mark->transform()->setPosition(pos() + local);
    }
    return mark;
}

engine::GameObject* GuaiBase::placeEff2(int n, engine::Vec3 at) {
    engine::GameObject* e = eff2(n);
    if (e) e->transform()->setPosition(at);
    return e;
}

void GuaiBase::casterLogic(float dt) {
    const engine::Vec3 p = pos();
    const float toGoal = CommonSet::GetDistance(p, endPostion);
    if (toGoal > 0.5f) {
        if (_gt == G::SishenGu) {
            if (skillTimer < -1) {
                skillTimer = skillCd;
                transform()->setPosition(endPostion);
                engine::SkeletonAnimation* a = anim.get();
                if (a && a->lastClip() != aniType_yes) a->play(aniType_yes, false, time_idle);
                _state = S::WT_before;
            }
            return;
        }
        if (_state != S::Moving) _state = S::Move;
        MovePoints(speed, dt, endPostion);
        return;
    }
    if (skillTimer > 0) {
        if (guaiTraits(_gt).castClock) skillTimer -= dt;
        return;
    }
    switch (_gt) {
        case G::FengMo: {
            skillTimer = static_cast<float>(CommonSet::getRandInt(5, 8));
            engine::GameObject* t = getTarget();
            if (t && _state != S::WT_Skill_1) {
                lockHero = t;
                if (!ifNahan) {
                    ifNahan = true;
                    sound1(40);
                }
                _state = S::Skill_1;
            }
            break;
        }
        case G::Danmu:
            skillTimer = static_cast<float>(CommonSet::getRandInt(2, 4));
            if (_state != S::WT_before) _state = S::Before;
            break;
        case G::DanmuTou:
            skillTimer = static_cast<float>(CommonSet::getRandInt(13, 22)) * 0.1f;
            if (_state != S::WT_before) _state = S::Before;
            break;
        case G::SishenGu:
        case G::HuomoFire: {
            skillTimer = static_cast<float>(_gt == G::SishenGu ? CommonSet::getRandInt(5, 8) : CommonSet::getRandInt(4, 8));
            engine::GameObject* t = getTarget();
            if (t && _state != S::WT_Skill_1) {
                lockHero = t;
                _state = S::Skill_1;
            }
            break;
        }
        case G::HuomoGong: {
            skillTimer = static_cast<float>(CommonSet::getRandInt(5, 9));
            if (engine::GameObject* t = getTarget()) {
                lockHero = t;
                atkTimer = 0;
                placeEff2(21, t->transform()->position() + engine::Vec3{0, 1, -8});
                _state = S::Waiting;
            }
            break;
        }
        case G::HuomoXue:
            skillTimer = 4;
            if (_state != S::WT_Skill_1) _state = S::Skill_1;
            break;
        default: break;
    }
}

void GuaiBase::fireballLogic(float dt) {
    if (ifLockTarget) return;
    if (engine::GameObject* t = getTarget()) {
        lockOn(t);
        _state = S::HuoZhui;
        return;
    }
    if (CommonSet::GetDistance(pos(), endPostion) > 1.2f) {
        if (_state != S::Moving) _state = S::Move;
        MovePoints(speed, dt, endPostion);
    } else if (engine::GameObject* c = crystal()) {
        lockOn(c);
        _state = S::HuoZhui;
    }
}

void GuaiBase::bombLogic(float /*dt*/) {
    if (ifBooming) return;
    for (engine::GameObject* u : liveUnits()) {
        if (CommonSet::GetDistance(pos(), u->transform()->position()) < attackRange) {
            attachMark(eff2(1), gd_xia.get(), {0, 0, 2});
            _state = S::ShiBoming;
            ifBooming = true;
            return;
        }
    }
}

void GuaiBase::nestLogic(float /*dt*/) {
    if (CommonSet::GetDistance(pos(), endPostion) > 0.2f) {
        if (skillTimer < -1) {
            skillTimer = 3;
            transform()->setPosition(endPostion);
            engine::SkeletonAnimation* a = anim.get();
            if (!a || a->lastClip() != aniType_yes) {
                atkTimer = 0;
                playClip(aniType_yes, false, time_idle);
            }
            _state = S::WT_before;
        }
        return;
    }
    if (skillTimer <= 0) {
        skillTimer = static_cast<float>(CommonSet::getRandInt(5, 7));
        if (_state != S::WT_Skill_1) _state = S::Skill_1;
    }
}

void GuaiBase::skillEffect() {
    const engine::Vec3 p = pos();
    const engine::Vec3 front{-0.5f, 0.5f, 0};
    const engine::Vec3 frontBack{-0.5f, 0.5f, -2};
    engine::GameObject* target = lockHero.get();
    const auto fire = [&](engine::GameObject* shot) {
        if (shot) sington->addDanG(shot);
    };
    switch (_gt) {
        case G::SlameHg_sup:
        case G::SlameRed_sup:
            sound2(9);
            if (SpawnManager* sm = spm.get()) sm->addTwoSlm(1, p.x, p.y, p.z);
            break;
        case G::FengMo:
            sound1(42);
            if (engine::GameObject* shot = effct(38)) {
                shot->transform()->setPosition(p + front);
                aimShot(shot, 7, target ? unitToward(p, target->transform()->position()) : engine::Vec2{-1, 0},
                        getNowArgs(1));
                fire(shot);
            }
            break;
        case G::Danmu: {
            sound2(11);
            const float angles[3] = {170, 180, 190};
            const float turns[3] = {-10, 0, 10};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* shot = effct(37);
                if (!shot) continue;
                shot->transform()->setPosition(p + front);
                if (turns[i] != 0) shot->transform()->setRotationZ(turns[i]);
                aimShot(shot, 7, CommonSet::AngleToDir(angles[i]), getNowArgs(1));
                fire(shot);
            }
            break;
        }
        case G::DanmuTou:
            sound2(6);
            if (engine::GameObject* shot = placeEff2(4, p + frontBack)) {
                aimLobbed(shot, getNowArgs(1));
                fire(shot);
            }
            break;
        case G::RedChao:
            if (SpawnManager* sm = spm.get()) sm->zhaoSpider(p.x, p.y, p.z);
            break;
        case G::SishenGu:
            if (engine::GameObject* shot = placeEff2(16, p + frontBack)) {
                aimLock(shot, target, getNowArgs(1));
                fire(shot);
            }
            break;
        case G::HuomoGong:
            sound2(8);
            if (engine::GameObject* shot = placeEff2(19, p + front)) {
                aimShot(shot, 7, target ? unitToward(p, target->transform()->position()) : engine::Vec2{-1, 0},
                        getNowArgs(1));
                fire(shot);
            }
            break;
        case G::HuomoFire:
            if (engine::GameObject* shot = placeEff2(22, p + front)) {
                sound2(7);
                const FatRect& r = sington->zuanBsRect;
                const int a = CommonSet::getRandInt(static_cast<int>(r.x1 * 10 + 1), static_cast<int>(r.x2 * 10 - 1));
                const int b = CommonSet::getRandInt(static_cast<int>(r.y1 * 10 + 1), static_cast<int>(r.y2 * 10 - 1));
                const engine::Vec3 dest{static_cast<float>(a) / 10, static_cast<float>(b) / 10, 0};
                aimPoint(shot, dest, {dest.x - p.x, dest.y - p.y, -p.z}, getNowArgs(1));
                fire(shot);
            }
            break;
        case G::HuomoXue:
            if (engine::GameObject* wounded = getNoHp()) {
                if (engine::GameObject* shot = placeEff2(18, p + frontBack)) {
                    aimHeal(shot, wounded, unitToward(p, wounded->transform()->position()), getNowArgs(1));
                    fire(shot);
                }
            }
            break;
        case G::BossFenmo: {
            sound2(19);
            const bool left = guaiDir.x > 0;
            if (engine::GameObject* shot = placeEff2(6, p + (left ? engine::Vec3{-2.5f, 0.75f, 0}
                                                                  : engine::Vec3{2.5f, 0.5f, 0}))) {
                aimShot(shot, 7, left ? engine::Vec2{-1, 0} : engine::Vec2{1, 0}, getNowArgs(1));
                fire(shot);
            }
            break;
        }
        default: break;
    }
}
