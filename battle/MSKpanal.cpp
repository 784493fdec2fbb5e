// The hero-skill energy meter.
#include "battle/MSKpanal.h"

#include <algorithm>

#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Time.h"

// Keeps two clocks on the shared energy in SingtonData: one redraws the meter about every half
// second, the other adds a point about every second. A change made elsewhere can thus show late
// unless upPanel is called directly.
void MSKpanal::awake() {
    baseDounum = 30;
    sington = SingtonData::getInstance();
    if (engine::GameObject* g = tiao1.get()) t1 = g->getComponent<engine::Image>();
    if (engine::GameObject* g = tiao2.get()) t2 = g->getComponent<engine::Image>();
    if (engine::GameObject* g = tiao3.get()) t3 = g->getComponent<engine::Image>();
}

void MSKpanal::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    timer += dt;
    timer2 += dt;
    if (timer > 0.5f) {
        timer = 0;
        upPanel();
    }
    if (timer2 > 1.0f) {
        timer2 = 0;
        // The cap is 3 * 30 = 90 points; a higher value would be cut back to it here.
        sington->douNum = std::min(sington->douNum + 1, 3 * baseDounum);
    }
}

void MSKpanal::upPanel() {
    if (!sington) sington = SingtonData::getInstance();
    const int e = sington->douNum;
    // Falls back to 30 so the divisions below never meet zero.
    const int b = baseDounum > 0 ? baseDounum : 30;
    auto fill = [](const engine::Ref<engine::Image>& img, float f) {
        if (engine::Image* i = img.get()) i->setFillAmount(f);
    };
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (engine::GameObject* g = go.get()) g->setActive(on);
    };
    const float fb = static_cast<float>(b);
    // With 30 points a bar, energy 45 fills the first bar, sets the second to 15 / 30 = 0.5,
    // empties the third and shows only bao1.
    if (e < b) {
        fill(t1, static_cast<float>(e) / fb);
        fill(t2, 0);
        fill(t3, 0);
    } else if (e < 2 * b) {
        fill(t1, 1);
        fill(t2, static_cast<float>(e - b) / fb);
        fill(t3, 0);
    } else if (e < 3 * b) {
        fill(t1, 1);
        fill(t2, 1);
        fill(t3, static_cast<float>(e - 2 * b) / fb);
    } else {
        fill(t1, 1);
        fill(t2, 1);
        fill(t3, 1);
    }
    show(bao1, e >= b);
    show(bao2, e >= 2 * b);
    show(bao3, e >= 3 * b);
    // The three masks switch together, and one full bar removes them all.
    const bool masks = e < b;
    show(zhe1, masks);
    show(zhe2, masks);
    show(zhe3, masks);
}
