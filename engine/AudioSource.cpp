/*
 * Keeps the play state of a sound source by the real-time clock and sends matching commands to the
 * audio device. The device is never asked whether a sound has ended: play() and playOneShot() work
 * out end times from the clip lengths, and isPlaying() compares them with now(). The source's own
 * clip and its one-shots are timed apart.
 */
#include "engine/AudioSource.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// "assets/audio/lengths.csv", read once per engine.
class AudioLengths {
public:
    explicit AudioLengths(Engine& e) {
        const auto text = e.resources().loadText("assets/audio/lengths");
        if (!text) return;
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t nl = text->find('\n', start);
            // Lets a last line without a newline be read too.
            if (nl == std::string::npos) nl = text->size();
            std::string_view line(text->data() + start, nl - start);
            start = nl + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // The last comma splits the line, so clip names may hold commas: "a,b,1.5" is clip
            // "a,b" with 1.5 seconds.
            const auto comma = line.rfind(',');
            if (line.empty() || line.front() == '#' || comma == std::string_view::npos) continue;
            double secs = 0;
            const std::string_view num = line.substr(comma + 1);
            auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), secs);
            // A line counts only if all the text after the comma is a number of at least 0. If a
            // clip is listed twice, the later line wins.
            if (ec == std::errc() && p == num.data() + num.size() && secs >= 0)
                lengths_[std::string(line.substr(0, comma))] = secs;
        }
    }
    std::optional<double> find(const std::string& clip) const {
        auto it = lengths_.find(clip);
        if (it == lengths_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, double> lengths_;
};

}  // namespace

double AudioSource::now() const { return engine().time().realtimeExact(); }

double AudioSource::clipLength(const std::string& clip) const {
    return engine().service<AudioLengths>().find(clip).value_or(kDefaultLength);
}

void AudioSource::submit(AudioCommand::Action a, const std::string& clip, float volume, bool loop,
                         std::uint64_t voice) {
    AudioDevice* dev = engine().backend().audio.get();
    // Without a device only the command is dropped; the callers' timing still runs, so isPlaying()
    // behaves the same.
    if (!dev) return;
    AudioCommand cmd;
    cmd.action = a;
    cmd.clip = clip;
    cmd.source = name();
    cmd.loop = loop;
    cmd.volume = volume;
    cmd.voice = voice;
    dev->submit(cmd);
}

void AudioSource::play() {
    if (clip_.empty()) return;
    playing_ = true;
    paused_ = false;
    playEnd_ = now() + clipLength(clip_);
    submit(AudioCommand::Action::Play, clip_, effectiveVolume(), loop_, voice());
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    // Started at 10 with a 3 s clip and paused at 11, 2 s are left; resumed at 20, the clip ends
    // at 22. One-shots are not paused.
    pausedLeft_ = playEnd_ - now();
    submit(AudioCommand::Action::Pause, clip_, effectiveVolume(), loop_, voice());
}

void AudioSource::unPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    playEnd_ = now() + pausedLeft_;
    submit(AudioCommand::Action::Resume, clip_, effectiveVolume(), loop_, voice());
}

void AudioSource::stop() {
    // Read before the flags are cleared. A one-off clip that has already run out sends no Stop.
    const bool wasPlaying = isPlaying() || paused_;
    playing_ = false;
    paused_ = false;
    oneShotEnd_ = 0;
    if (wasPlaying) submit(AudioCommand::Action::Stop, clip_, effectiveVolume(), loop_, voice());
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    // Overlapping one-shots share one end time, the latest: a 1 s sound does not shorten a 3 s one
    // still running.
    oneShotEnd_ = std::max(oneShotEnd_, now() + clipLength(clip));
    submit(AudioCommand::Action::PlayOneShot, clip, effectiveVolume() * volumeScale, false, 0);
}

bool AudioSource::isPlaying() const {
    // playing_ stays true after a one-off clip runs out, so the end time must be compared as well.
    if (playing_ && !paused_ && (loop_ || now() < playEnd_)) return true;
    return now() < oneShotEnd_;
}

void AudioSource::setVolume(float v) {
    volume_ = math::clamp01(v);
    // When nothing was started no command is needed, as the next play() sends the current volume.
    if (playing_) submit(AudioCommand::Action::SetVolume, clip_, effectiveVolume(), loop_, voice());
}

void AudioSource::setMute(bool m) {
    if (mute_ == m) return;
    mute_ = m;
    if (playing_) submit(AudioCommand::Action::SetVolume, clip_, effectiveVolume(), loop_, voice());
}

void AudioSource::onEnable() {
    if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() {
    // Testing playing_ instead of isPlaying() also catches a paused source, which would otherwise
    // stay paused on the device.
    if (playing_ || now() < oneShotEnd_) stop();
}

}  // namespace engine
