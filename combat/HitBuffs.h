#pragma once
// The buffs a hit lays on a monster, made in one line each (GuaiBase_*hits.cpp).
#include "core/BuffBean.h"

namespace hitbuffs {

inline BuffBean ctrlBuff(int id, float seconds) {
    BuffBean b;
    b.initCtrl(id, true, seconds);
    return b;
}

inline BuffBean overTime(int id, float seconds, bool per, float amount, float tick, int once) {
    BuffBean b;
    b.initIns(id, true, seconds, false, per, amount, tick, once);
    return b;
}

inline BuffBean other(int id, bool going, float seconds) {
    BuffBean b;
    b.initOther(id, going, seconds);
    return b;
}

inline BuffBean slow() { return overTime(17, 5, false, 0.4f, 0, 0); }

}  // namespace hitbuffs
