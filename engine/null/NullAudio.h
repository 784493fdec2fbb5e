#pragma once
// Plays nothing; keeps the commands it was given, in order: the latest
// kKept at least and never more than twice that, so a long headless run
// does not grow with every sound it plays.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/Backend.h"

namespace engine::null {

class NullAudio : public AudioDevice {
public:
    static constexpr std::size_t kKept = 2048;

    void submit(const AudioCommand& cmd) override;

    const std::vector<AudioCommand>& log() const { return log_; }
    void clear() { log_.clear(); }
    // Commands with the action, for the clip (all clips when empty).
    std::size_t count(AudioCommand::Action action, std::string_view clip = {}) const;

private:
    std::vector<AudioCommand> log_;
};

}  // namespace engine::null
