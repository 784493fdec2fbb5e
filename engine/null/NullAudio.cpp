#include "engine/null/NullAudio.h"

namespace engine::null {

void NullAudio::submit(const AudioCommand& cmd) {
    // The oldest half goes at once: one move per kKept commands.
    if (log_.size() >= 2 * kKept) log_.erase(log_.begin(), log_.end() - static_cast<std::ptrdiff_t>(kKept));
    log_.push_back(cmd);
}

std::size_t NullAudio::count(AudioCommand::Action action, std::string_view clip) const {
    std::size_t n = 0;
    for (const auto& c : log_)
        if (c.action == action && (clip.empty() || c.clip == clip)) ++n;
    return n;
}

}  // namespace engine::null
