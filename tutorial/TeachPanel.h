#pragma once
// What every tutorial step panel shares: its state, the text revealed chunk by
// chunk (cut at every blank), the clock the reveal runs on, the ring and hand
// it shows, and pausing and resuming the battle.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "tutorial/RealClock.h"

class SingtonData;

class TeachPanel : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    // scaled: scaled frame time; frames: 0.02 a frame; real: the real clock;
    // mixed: scaled time, the real clock while paused; tip: the real clock,
    // added twice a frame while the text reveals.
    enum class Clock { scaled, frames, real, mixed, tip };

    int step = 0;
    int cl_step = 0;
    SingtonData* sington = nullptr;
    std::vector<std::string> lsLag1;
    std::vector<std::string> lsLag2;
    std::string nowTxt;
    ObjRef texShow;
    float timer = 0;
    int biao = 0;
    bool canClickNext = false;
    ObjRef quan, shou, quan2, shou2;
    RealClock realClock;

    // The chunks of a text: cut at every blank, the blanks dropped.
    static std::vector<std::string> chunks(const std::string& text);

protected:
    void update() override;
    // Runs once per frame from update, after the clock has been read.
    virtual void frame(float dt) = 0;
    // The clock of this panel.
    virtual Clock clock() const { return Clock::scaled; }

    // One reveal frame of `lsLag1` into `label`: adds `dt` to `timer`; past
    // `threshold` shows one chunk more. True on the tick that completes the
    // text (the label keeps the whole text, `biao` returns to 0).
    bool reveal(float dt, float threshold, engine::GameObject* label);
    // The same over another list of chunks.
    bool reveal(float dt, float threshold, engine::GameObject* label, const std::vector<std::string>& list);
    // The two-text form: state 0 reveals `lsLag1` and completes into state 1;
    // state 2 reveals `lsLag2` and completes into state 3 (timer 0).
    void revealTwo(float dt, float threshold);
    // The tip form: start-up with its text, and the frame that adds the real
    // time once more while the text reveals; true on completion (state 1).
    void startTip(const std::string& text);
    bool tipFrame(float dt);
    // Writes a text on the first label on or below `go`.
    static void write(engine::GameObject* go, const std::string& text);
    static void setShown(const ObjRef& r, bool on);
    // Sets the global time scale to 0, or back to the battle speed to resume.
    void pause();
    void resume();
    void takeSington();
    // Deactivates the panel's own object.
    void close();
    // Moves the panel's own object by `d` in its parent's space.
    void moveBy(engine::Vec3 d);

private:
    // The real frame time of this frame (read once per frame).
    float realDt_ = 0;
};
