#pragma once
// Plays nothing; keeps every command it was given, in order.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/Backend.h"

namespace engine::null {

class NullAudio : public AudioDevice {
public:
    void submit(const AudioCommand& cmd) override { log_.push_back(cmd); }

    const std::vector<AudioCommand>& log() const { return log_; }
    void clear() { log_.clear(); }
    // Commands with the action, for the clip (all clips when empty).
    std::size_t count(AudioCommand::Action action, std::string_view clip = {}) const;

private:
    std::vector<AudioCommand> log_;
};

}  // namespace engine::null
