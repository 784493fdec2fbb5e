// The first defeat's tip.
#include "tutorial/PanalFail.h"

// Runs the shared tip; clCha() closes it once its guard passes.
void PanalFail::start() { startTip(text); }

void PanalFail::frame(float dt) { tipFrame(dt); }

void PanalFail::clCha() {
    if (!canClickNext && !(timer > 1)) return;
    close();
}
