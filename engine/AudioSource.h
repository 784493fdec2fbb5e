#pragma once
// A sound source on an object. Every action is sent to the back end's audio
// device (when there is one) as an AudioCommand carrying the object's name and
// this source's voice id (one-shots use voice 0).
//
// isPlaying(): a looped play runs until stop() or pause(); a one-off play or a
// one-shot runs for the clip's length, taken from "assets/audio/lengths.csv"
// (lines `clip,seconds`) when the clip is listed there, else 1 s. Lengths are
// counted in real time: sound does not follow the game's time scale.
#include <cstdint>
#include <string>

#include "engine/Backend.h"
#include "engine/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    static constexpr double kDefaultLength = 1.0;

    const std::string& clip() const { return clip_; }
    void setClip(std::string path) { clip_ = std::move(path); }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    float volume() const { return volume_; }
    void setVolume(float v);
    bool mute() const { return mute_; }
    void setMute(bool m);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }

    void play();
    void pause();
    void unPause();
    void stop();
    void playOneShot(const std::string& clip, float volumeScale = 1);
    bool isPlaying() const;

    std::uint64_t voice() const { return std::uint64_t(instanceId()); }
    // Length of a clip in seconds (the lengths table, else kDefaultLength).
    double clipLength(const std::string& clip) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void submit(AudioCommand::Action a, const std::string& clip, float volume, bool loop, std::uint64_t voice);
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }
    double now() const;

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;   // the source's own clip was started and not stopped
    bool paused_ = false;
    double playEnd_ = 0;     // real time at which a one-off play ends
    double pausedLeft_ = 0;  // what was left of a one-off play when paused
    double oneShotEnd_ = 0;
};

}  // namespace engine
