// The shared reveal, clocks and helpers of the tutorial step panels.
#include "tutorial/TeachPanel.h"

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Text.h"

std::vector<std::string> TeachPanel::chunks(const std::string& text) { return CommonSet::GetStrArrayBlank(text); }

// Fetches the shared instance on first use and keeps the pointer, so methods that read sington
// must call this first.
void TeachPanel::takeSington() {
    if (!sington) sington = SingtonData::getInstance();
}

// The real clock is ticked before the switch, whichever clock the panel uses, so realDt_ spans one
// frame and not the time since the clock was last needed. The subclass then gets one frame call
// with the chosen step.
void TeachPanel::update() {
    engine::Time& t = engine().time();
    realDt_ = realClock.tick(t.realtimeSinceStartup());
    float dt = 0;
    switch (clock()) {
        case Clock::scaled: dt = t.deltaTime(); break;
        case Clock::frames: dt = 0.02f; break;
        case Clock::real:
        case Clock::tip: dt = realDt_; break;
        // With a time scale of 0 the scaled step would be 0 and the text would stand still, so
        // real time takes over during a pause.
        case Clock::mixed: dt = t.timeScale() != 0 ? t.deltaTime() : realDt_; break;
    }
    frame(dt);
}

bool TeachPanel::reveal(float dt, float threshold, engine::GameObject* label) {
    return reveal(dt, threshold, label, lsLag1);
}

bool TeachPanel::reveal(float dt, float threshold, engine::GameObject* label, const std::vector<std::string>& list) {
    timer += dt;
    if (!(timer > threshold)) return false;
    // The overshoot is dropped, so one call shows at most one chunk, however long the frame was.
    timer = 0;
    ++biao;
    // With three chunks, ticks one to three show them and the fourth returns true. An empty list
    // completes on the first tick past the threshold without writing the label.
    if (biao <= static_cast<int>(list.size())) {
        nowTxt.clear();
        for (int i = 0; i < biao; ++i) nowTxt += list[static_cast<std::size_t>(i)];
        write(label, nowTxt);
        return false;
    }
    biao = 0;
    return true;
}

void TeachPanel::write(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    if (auto* t = go->getComponentInChildren<engine::Text>(true)) t->setText(text);
}

void TeachPanel::setShown(const ObjRef& r, bool on) {
    if (engine::GameObject* go = r.get()) go->setActive(on);
}

void TeachPanel::pause() { engine().time().setTimeScale(0); }

void TeachPanel::resume() {
    takeSington();
    engine().time().setTimeScale(sington->timescal);
}

void TeachPanel::close() { gameObject()->setActive(false); }

void TeachPanel::moveBy(engine::Vec3 d) { transform()->setLocalPosition(transform()->localPosition() + d); }

void TeachPanel::revealTwo(float dt, float threshold) {
    // States 1 and 3 do nothing here; the panel itself must move step from 1 to 2 to start the
    // second text.
    if (step == 0 && reveal(dt, threshold, texShow.get(), lsLag1)) {
        canClickNext = true;
        step = 1;
    } else if (step == 2 && reveal(dt, threshold, texShow.get(), lsLag2)) {
        canClickNext = true;
        step = 3;
        timer = 0;
    }
}

void TeachPanel::startTip(const std::string& text) {
    takeSington();
    lsLag1 = chunks(text);
    timer = 0;
    step = 0;
}

bool TeachPanel::tipFrame(float dt) {
    // While step is 0, reveal adds dt to the same timer again, so a threshold of 0.11 is passed
    // after about 0.055 s. Once step is 1 the timer grows by dt once a frame.
    timer += dt;
    if (step != 0 || !reveal(dt, 0.11f, texShow.get())) return false;
    lsLag1.clear();
    canClickNext = true;
    step = 1;
    return true;
}
