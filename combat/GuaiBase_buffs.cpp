// Monster buffs: intake, per-frame advance, marks.
#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using S = GameData::GuaiState;
using B = GameData::BigBuffTp;
// Over-time buffs advance by a fixed step per frame, also while paused.
constexpr float kTick = 0.02f;
}  // namespace

// Id 0 stands for "no mark". Entries stay in lsEffs after their object is destroyed, hence the
// null test on each reference.
void GuaiBase::delEff(int id) {
    if (id == 0) return;
    for (const auto& ref : lsEffs)
        if (engine::GameObject* m = ref.get(); m && m->instanceId() == id) engine().destroy(m);
}

// The direction is not normalised, so its length scales the step too: speed 10 along {1, 0} for
// 0.02 s moves 0.04 units.
void GuaiBase::MoveByVector2d(float speedNow, engine::Vec2 direction) {
    const float dt = static_cast<float>(engine().time().deltaTime());
    transform()->setPosition(pos() + engine::Vec3{direction.x, direction.y, 0} * (speedNow * dt * 0.2f));
}

void GuaiBase::endBuffAt(std::size_t index) {
    lsBuff.erase(lsBuff.begin() + static_cast<std::ptrdiff_t>(index));
}

// Ends the first buff with this id, its mark included, so that a new one replaces it instead of
// stacking. isbeCtrl is left alone; the control branch of handBuffs sets it again right after.
void GuaiBase::removeSameBuff(int id) {
    for (std::size_t i = 0; i < lsBuff.size(); ++i) {
        if (lsBuff[i].id != id) continue;
        delEff(lsBuff[i].EffID);
        // A replaced speed buff gives its speed back before the new one applies.
        if (id == 17) speed = speedStar;
        endBuffAt(i);
        return;
    }
}

// Deals the whole starting life as magic damage after a short delay in which the frozen mark can
// be seen. The buff is not in lsBuff, so the mark has to be removed here.
engine::Routine GuaiBase::delKillBf(int id) {
    co_await engine::wait::seconds(0.1);
    handle_damage(_life_begin, true, pos());
    delEff(id);
}

// Takes the buff by value because the id of the mark made here is written into it before it is
// listed.
void GuaiBase::handBuffs(BuffBean bf) {
    // The id must be stored before push_back, which copies the buff; updateBuffs later hands that
    // id to delEff to take the mark away.
    const auto keepWithMark = [&](engine::GameObject* mark) {
        if (mark) {
            lsEffs.emplace_back(mark);
            bf.EffID = mark->instanceId();
        }
        lsBuff.push_back(bf);
    };
    if (bf.buffTp == B::Ctrl) {
        if (guaiTraits(_gt).controlImmune) return;
        // Unknown ids leave before isbeCtrl is set, since no listed buff would ever clear the flag
        // for them.
        if (bf.id < 1 || bf.id > 6) return;
        removeSameBuff(bf.id);
        engine::GameObject* mark = nullptr;
        switch (bf.id) {
            case 1: mark = attachMark(buffMark(16), gd_up.get(), {0, 0, -2}); break;
            case 2: mark = attachMark(buffMark(10), guadian.get(), {0, 0, -2}); break;
            case 3: mark = attachMark(buffMark(8), guadian.get(), {0, 0, -2}); break;
            case 4: mark = attachMark(buffMark(9), gd_up.get(), {0, 0.4f, -2}); break;
            case 5:
                mark = attachMark(buffMark(4), guadian.get(), {0, 0, -2});
                if (mark) mark->transform()->setLocalScale(mark->transform()->localScale() * effScal);
                break;
            case 6: mark = attachMark(buffMark(11), gd_up.get(), {0, 0, -2}); break;
            default: break;
        }
        isbeCtrl = true;
        if (bf.id == 5) {
            _state = S::Waiting;
            if (engine::SkeletonAnimation* a = anim.get()) a->stop();
            // For these kinds the freeze is never listed, so no timer thaws them; the routine
            // started here finishes it.
            if (guaiTraits(_gt).freezeKills) {
                if (mark) {
                    lsEffs.emplace_back(mark);
                    bf.EffID = mark->instanceId();
                }
                startRoutine(delKillBf(bf.EffID));
                return;
            }
        }
        keepWithMark(mark);
        return;
    }
    if (bf.buffTp == B::Ins) {
        if (bf.id != 11 && bf.id != 17 && bf.id != 18 && bf.id != 19) return;
        // Runs for one-off changes as well, so even an instant id 11 or 17 first ends a running
        // buff with the same id.
        removeSameBuff(bf.id);
        switch (bf.id) {
            case 18: keepWithMark(attachMark(buffMark(13), gd_up.get(), {0, 0.5f, -2})); break;
            case 19:
                keepWithMark(attachMark(buffMark(5), guadian.get(), {0, 0, -2}));
                // The immediate part of the damage; the repeated part comes from updateBuffs.
                handle_damage(bf.onceDam, true, pos() + engine::Vec3{1, 0, 0});
                break;
            case 11:
                if (bf.isGoing)
                    lsBuff.push_back(bf);
                else
                    handle_damage(bf.isInsAdd ? -bf.ins : bf.ins, true, pos() + engine::Vec3{1, 0, 0});
                break;
            case 17:
                if (bf.isGoing) {
                    keepWithMark(attachMark(buffMark(6), guadian.get(), {0, 0, -2}));
                    if (bf.isInsAdd)
                        speed = bf.isInsPer ? speedStar * (1 + bf.ins) : speed + bf.ins;
                    else
                        speed = bf.isInsPer ? speedStar * (1 - bf.ins) : speed - bf.ins;
                } else {
                    // Always a share of the current speed, and nothing is listed, so no timer
                    // undoes it; it lasts until something sets speed anew, such as a timed id 17
                    // running out.
                    speed += bf.isInsAdd ? speed * bf.ins : -speed * bf.ins;
                }
                // A slow stops a monster; it never turns it round.
                speed = std::max(0.0f, speed);
                break;
            default: break;
        }
        return;
    }
    if (bf.buffTp == B::other) {
        if (bf.id == 21) {
            // These stack: no earlier copy is removed, and each listed copy takes its own 1 off
            // pojia when it expires.
            pojia += 1;
            attachMark(buffMark(12), guadian.get(), {0, 0, -2});
            bf.EffID = 0;
            lsBuff.push_back(bf);
        } else if (bf.id == 22 && guaiTraits(_gt).frontShield) {
            if (SpawnManager* sm = spm.get()) sm->dunJuChange(gameObject()->instanceId(), pos(), _life_begin, _life_now);
        }
    }
}

void GuaiBase::updateBuffs() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    std::size_t i = 0;
    while (i < lsBuff.size()) {
        BuffBean& b = lsBuff[i];
        bool remove = false;
        if (b.buffTp == B::Ctrl) {
            // Set anew by each control buff in every pass, so when one ends and clears the flag,
            // another still running raises it again by the next frame at the latest.
            isbeCtrl = true;
            b.timer += dt;
            if (b.id == 5) {
                if (b.timer > b.goTime) {
                    delEff(b.EffID);
                    remove = true;
                    isbeCtrl = false;
                    // The freeze put the state machine in Waiting, so its end has to start it
                    // again from Idle.
                    _state = S::Idle;
                }
            } else {
                if (b.id == 4) {
                    // State and direction are forced each frame for as long as the buff lasts,
                    // driving the monster back towards +x; guaiDir gets the opposite sign, as it
                    // does for normal walking.
                    _state = S::Move;
                    _dir = {1, 0};
                    MoveByVector2d(speed, {1, 0});
                    guaiDir = {-1, 0, 0};
                    upDir();
                }
                if (b.timer > b.goTime) {
                    delEff(b.EffID);
                    isbeCtrl = false;
                    remove = true;
                }
            }
        } else if (b.buffTp == B::Ins) {
            if (b.id == 18 || b.id == 19) {
                // Counted in frames, not seconds: a goTime of 3 takes about 150 frames, which is
                // 2.5 s at 60 frames per second.
                b.timer += kTick;
                b.pertimer += kTick;
                if (b.pertimer > b.perTm) {
                    b.pertimer = 0;
                    // Here ins is a share of the starting life: 0.05 of 200 deals 10 each time
                    // perTm has passed.
                    handle_damage(static_cast<double>(b.ins) * _life_begin, true, pos() + engine::Vec3{1, 0, 0});
                }
                if (b.timer > b.goTime) {
                    delEff(b.EffID);
                    remove = true;
                }
            } else if (b.id == 11) {
                b.timer += kTick;
                b.pertimer += kTick;
                // Only marks the buff for removal, so a change due on this last frame is still
                // applied below.
                if (b.timer > b.goTime) remove = true;
                if (b.pertimer > b.perTm) {
                    b.pertimer = 0;
                    double d = b.isInsPer ? static_cast<double>(b.ins) * _life_begin : b.ins;
                    if (b.isInsAdd) d = -d;
                    handle_damage(d, true, pos() + engine::Vec3{1, 0, 0});
                }
            } else if (b.id == 17) {
                b.timer += kTick;
                if (b.timer > b.goTime) {
                    delEff(b.EffID);
                    remove = true;
                    // Returns to the base speed instead of reversing the change, which also wipes
                    // any one-off change made meanwhile.
                    speed = speedStar;
                }
            }
        } else if (b.buffTp == B::other && b.id == 21) {
            b.timer += dt;
            if (b.timer > b.goTime) {
                pojia -= 1;
                remove = true;
            }
        }
        // Erasing waits until here because b refers into the vector. The next entry then slides
        // into place i, so the index moves on only when the buff is kept.
        if (remove)
            endBuffAt(i);
        else
            ++i;
    }
}
