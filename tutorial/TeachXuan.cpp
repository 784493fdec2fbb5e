// The hero-selection hint.
#include "tutorial/TeachXuan.h"

#include "engine/Engine.h"

void TeachXuan::start() { startTip(text); }

void TeachXuan::frame(float dt) {
    // The completing frame returns here too. After it the timer, zeroed by reveal, counts up to
    // the 3.5 s close.
    if (tipFrame(dt) || step == 0) return;
    if (timer > 3.5f) {
        canClickNext = true;
        clCha();
    }
}

void TeachXuan::clCha() {
    if (!canClickNext && !(timer > 1)) return;
    engine().time().setTimeScale(1);
    close();
}
