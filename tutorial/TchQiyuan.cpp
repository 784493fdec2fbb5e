// The wishing tip.
#include "tutorial/TchQiyuan.h"

#include "shop/QiyMgr.h"

void TchQiyuan::start() {
    startTip(text);
    // mayClose() compares this timer with 1.5, so it must start from zero.
    timer = 0;
    step = 0;
}

void TchQiyuan::frame(float dt) { tipFrame(dt); }

void TchQiyuan::clQuan() {
    if (!mayClose()) return;
    if (engine::GameObject* q = qiyuan.get())
        if (auto* m = q->getComponent<QiyMgr>()) m->clMsg();
    close();
}

// Closes under the same condition as the ring, but without opening the rules.
void TchQiyuan::clCha() {
    if (!mayClose()) return;
    close();
}
