#pragma once
// Stand-in for a skeletal animation runtime: plays named clips whose lengths
// come from the template's clip table ("assets/clips/<clipTable>.csv"), and is
// drawn as its sprite with the clip name attached.
//
//   anim->play("攻击", false, 1.8f);      // once, at 1.8× speed
//   anim->play("移动", true);             // looped
//   anim->playWithRepeat("待机");         // the clip's own repeat count
//   if (!anim->isPlaying()) ...           // the clip has ended
//
// Time is scaled frame time × speed, advanced after update (lateUpdate).
// Completion listeners hear once per finished run: at the end of a one-off
// play, after every cycle of a loop, after every run of a repeated play.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/SpriteLook.h"

namespace engine {

class ClipTable;

class SkeletonAnimation : public Behaviour, public SpriteLook {
public:
    struct ClipState {
        bool playing = false;
        double time = 0;   // seconds into the clip's current run
        bool done = false;  // the clip ran to its end
    };

    // Name of the template's clip table.
    const std::string& clipTable() const { return clipTable_; }
    void setClipTable(std::string name) { clipTable_ = std::move(name); }

    // Starts `clip` from its beginning. A missing table or clip throws ResourceError.
    void play(const std::string& clip, bool loop, float speed = 1);
    void playWithRepeat(const std::string& clip);
    void stop();
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }

    bool isPlaying() const { return playing_; }
    // The clip started last (kept after it ends or stops); "" before any play.
    const std::string& lastClip() const { return clip_; }
    // The clip playing now, "" when none.
    std::string currentClip() const { return playing_ ? clip_ : std::string(); }
    // Seconds into the current run of the clip.
    double clipTime() const { return runTime_; }
    double clipDuration() const { return duration_; }
    ClipState clipState(const std::string& clip) const;
    // Length of a clip of this object's table (throws like play).
    double durationOf(const std::string& clip) const;

    using CompleteListener = std::function<void(const std::string& clip)>;
    // Adds a completion listener; returns its id for removeOnComplete.
    int onComplete(CompleteListener fn);
    void removeOnComplete(int id);

    // Drawing (the look comes from SpriteLook).
    DrawRequest drawRequest() const;

    // Advances the clip by `dt` seconds before speed (lateUpdate calls it).
    void advance(double dt);

protected:
    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    const ClipTable& table(const std::string& clip) const;
    void begin(const std::string& clip, int runs, float speed);
    std::string askedBy(const std::string& clip) const;

    std::string clipTable_;
    std::string clip_;
    double duration_ = 0;
    double runTime_ = 0;
    int runsLeft_ = 0;  // -1: loop forever
    bool playing_ = false;
    bool done_ = false;
    float speed_ = 1;
    int nextListener_ = 1;
    std::vector<std::pair<int, CompleteListener>> listeners_;
};

}  // namespace engine
