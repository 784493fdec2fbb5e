#include "engine/null/NullAudio.h"

namespace engine::null {

std::size_t NullAudio::count(AudioCommand::Action action, std::string_view clip) const {
    std::size_t n = 0;
    for (const auto& c : log_)
        if (c.action == action && (clip.empty() || c.clip == clip)) ++n;
    return n;
}

}  // namespace engine::null
