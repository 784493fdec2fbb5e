// Hero component: running buffs and the buffs other units hand out.

#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "heroes/HeroBase.h"

namespace {
// Truncates toward zero, so a share of a small stat can come out as nothing: 7.9 becomes 7, and a
// quarter of 3 becomes 0.
int whole(double v) { return static_cast<int>(v); }
}  // namespace

// Id 0 means the buff carries no mark. The erase invalidates the iterator, so the method has to
// return straight after it. An id that matches no live object changes nothing.
void HeroBase::delEff(int id) {
    if (id == 0) return;
    for (auto it = lsEffs.begin(); it != lsEffs.end(); ++it) {
        engine::GameObject* go = it->get();
        if (go && go->instanceId() == id) {
            engine().destroy(go);
            lsEffs.erase(it);
            return;
        }
    }
}

// Walks from the back so that an erase does not shift the entries still to be looked at. It
// bypasses endBuff, so flags such as isGod, isbeCtrl and ifZuzhou stay as they are; handBuffs sets
// them again right after the call.
void HeroBase::removeSameBuff(int id) {
    for (std::size_t i = lsBuff.size(); i-- > 0;)
        if (lsBuff[i].id == id) {
            delEff(lsBuff[i].EffID);
            lsBuff.erase(lsBuff.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

// Takes the buff by value because the id of its new mark is written into it before it is stored.
// Kinds 3 and 4 refresh a running entry, the other listed kinds replace theirs, so no kind handled
// here runs twice on one unit.
void HeroBase::handBuffs(BuffBean bf) {
    // When no mark can be made, EffID keeps what the caller's init left there and the buff still
    // runs.
    auto keepMark = [&](int n, float h) {
        if (engine::GameObject* m = buffMark(n, h)) {
            bf.EffID = m->instanceId();
            lsEffs.emplace_back(m);
        }
    };
    // Defence and attack ups refresh a running one instead of stacking; the
    // new mark takes the place of the old one.
    auto refreshed = [&]() {
        // The running entry keeps its own ins; only its time and mark change. With gong 100 and
        // ins 0.25 the first buff gives 125, and a second one during its run leaves 125.
        for (BuffBean& b : lsBuff)
            if (b.id == bf.id) {
                b.goTime = bf.goTime;
                b.timer = 0;
                delEff(b.EffID);
                b.EffID = bf.EffID;
                return true;
            }
        return false;
    };
    switch (bf.id) {
        case 1:
            removeSameBuff(1);
            keepMark(15, 1.5f);
            isGod = true;
            break;
        // No mark is made here, because healMark supplies one at the ticks.
        case 2: removeSameBuff(2); break;
        case 3:
            keepMark(1, 0);
            // The mark has to exist before this call, since refreshed() moves its id into the
            // running entry. Returning here is what keeps the stats from being raised a second
            // time.
            if (refreshed()) return;
            wfang += whole(static_cast<float>(wfang) * bf.ins);
            mfang += whole(static_cast<float>(mfang) * bf.ins);
            break;
        case 4:
            keepMark(2, 0);
            if (refreshed()) return;
            gong += whole(static_cast<float>(gong) * bf.ins);
            break;
        case 5:
            removeSameBuff(5);
            keepMark(18, 1.8f);
            break;
        case 6:
            removeSameBuff(6);
            // Control also cuts off what the hero was doing: the main skill flag, the target and
            // the current state are all reset. endBuff clears isbeCtrl again.
            isbeCtrl = true;
            isMainSking = false;
            dropTarget();
            _state = GameData::QishiState::Idle;
            keepMark(8, 0.4f);
            break;
        case 7:
            removeSameBuff(7);
            keepMark(13, 1.2f);
            break;
        case 8:
            removeSameBuff(8);
            ifZuzhou = true;
            keepMark(14, 0.6f);
            break;
        case 19:
            removeSameBuff(19);
            keepMark(5, 0.2f);
            break;
        // An id not listed above is dropped without being stored. lowLifeHeal relies on this when
        // its level has no heal.
        default: return;
    }
    lsBuff.push_back(bf);
}

void HeroBase::endBuff(std::size_t index) {
    // Copied before the erase, because a reference into lsBuff would then name the following entry
    // or none at all. The index must be inside the list.
    const BuffBean b = lsBuff[index];
    lsBuff.erase(lsBuff.begin() + static_cast<std::ptrdiff_t>(index));
    switch (b.id) {
        case 1:
            delEff(b.EffID);
            isGod = false;
            break;
        case 3:
            wfang -= whole(static_cast<float>(wfang) * b.ins);
            mfang -= whole(static_cast<float>(mfang) * b.ins);
            delEff(b.EffID);
            break;
        case 4:
            gong -= whole(static_cast<float>(gong) * b.ins);
            delEff(b.EffID);
            break;
        case 6:
            isbeCtrl = false;
            delEff(b.EffID);
            break;
        case 8:
            ifZuzhou = false;
            delEff(b.EffID);
            break;
        default: delEff(b.EffID); break;
    }
}

// Runs in two passes: the first advances the timers and notes what is due, the second applies
// ticks and then endings. A buff that ticks and runs out in the same frame therefore still gets
// its last tick.
void HeroBase::updateBuffs() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    // Timers first; ticks and endings afterwards, since they may change the list.
    struct Due {
        BuffBean buff;
        bool tick = false;
        bool end = false;
    };
    // Holds copies, not references. A tick calls handle_damage, which can hand out the low-life
    // heal and so erase from or add to lsBuff while this list is being worked through.
    std::vector<Due> due;
    for (BuffBean& b : lsBuff) {
        Due d{b};
        switch (b.id) {
            case 1:
            case 5:
            case 6:
            case 8:
                b.timer += dt;
                d.end = b.timer > b.goTime;
                break;
            case 2:
            case 7:
            case 19:
                b.timer += dt;
                // The period restarts from zero and the remainder is not carried over. With perTm
                // 1 and frames of 0.3 the sums are 0.3, 0.6, 0.9 and 1.2, so the tick falls at
                // 1.2.
                b.pertimer += dt;
                if (b.pertimer > b.perTm) {
                    b.pertimer = 0;
                    d.tick = true;
                }
                d.end = b.timer > b.goTime;
                break;
            case 3:
            case 4:
                // These two kinds advance by a fixed step per call and not by dt: a goTime of 10
                // takes about 500 calls.
                b.timer += 0.02f;
                d.end = b.timer > b.goTime;
                break;
            default: continue;
        }
        d.buff = b;
        if (d.tick || d.end) due.push_back(d);
    }
    for (Due& d : due) {
        BuffBean& b = d.buff;
        if (d.tick) {
            if (b.id == 2) {
                // isInsAdd chooses between healing and harm, isInsPer between a share of full life
                // and a flat amount. Healing is passed on as negative damage: full life 400 with
                // ins 0.25 calls handle_damage(-100).
                if (b.isInsAdd && b.isInsPer) {
                    handle_damage(-whole(_life_begin * b.ins));
                    engine::log::debug("加血了11111111  ");
                    healMark(b);
                } else if (b.isInsAdd) {
                    handle_damage(-whole(b.ins));
                } else if (b.isInsPer) {
                    handle_damage(whole(_life_begin * b.ins));
                } else {
                    handle_damage(whole(b.ins));
                }
            } else {
                engine::log::debug("sssssssssssssssss ");
                // Life is taken off directly so that the one-tenth cut in handle_damage does not
                // apply. The call with 0 then redraws the bar and lets the unit fall if nothing is
                // left.
                _life_now -= whole(_life_begin * b.ins);
                handle_damage(0);
            }
        }
        // The entry is looked up again by id and EffID, since the ticks may have moved, replaced
        // or removed it. If it is gone, nothing ends.
        if (d.end)
            for (std::size_t i = 0; i < lsBuff.size(); ++i)
                if (lsBuff[i].id == b.id && lsBuff[i].EffID == b.EffID) {
                    endBuff(i);
                    break;
                }
    }
}

// One heal mark per running heal: each tick's mark replaces the last one, and
// the buff's end takes the last one away.
void HeroBase::healMark(BuffBean& tick) {
    for (BuffBean& live : lsBuff) {
        if (live.id != tick.id || live.EffID != tick.EffID) continue;
        // The new mark is made before the old one goes, so a failure here leaves the old one in
        // place.
        engine::GameObject* m = buffMark(3, 0);
        if (!m) return;
        delEff(live.EffID);
        lsEffs.emplace_back(m);
        // Both copies need the new id: the live entry for later ticks, and the due copy because
        // updateBuffs compares EffID when it ends the buff in the same frame.
        live.EffID = tick.EffID = m->instanceId();
        return;
    }
}

void HeroBase::addGong(float ins, float gt) {
    if (npt != GameData::NpcTp::hero) return;
    BuffBean b;
    b.initIns(4, true, gt, false, false, ins, 0, 0);
    handBuffs(b);
}

void HeroBase::addFang(float ins, float gt) {
    if (npt != GameData::NpcTp::hero) return;
    BuffBean b;
    b.initIns(3, true, gt, false, false, ins, 0, 0);
    handBuffs(b);
}

void HeroBase::addGod() {
    if (npt != GameData::NpcTp::hero) return;
    BuffBean b;
    b.initOther(1, true, 3);
    handBuffs(b);
}

// Hands out one fixed heal whatever the arguments: 0.02 of full life at each tick, for 10 seconds.
// Unlike addGong and addFang it does not look at npt.
void HeroBase::addHot(float /*gt*/, float /*ins*/) {
    BuffBean b;
    b.initIns(2, true, 10, true, true, 0.02f, 1, 0);
    handBuffs(b);
}
