#pragma once
// Clocks and video requests shared by the shop screens: the network time of
// "GroMo" (nothing before its first reply), the game day that starts at 06:00,
// whole seconds between a stamp and a moment, stored cooldowns, and asking the
// video service for a rewarded video.
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Behaviour;
}

struct QiyData;

namespace shopclock {

// Shown when a day-bound action is tapped before the first network time.
inline constexpr const char* kNoNetTime = "正在获取网络时间，请稍后再试";

// The network time; false until the first reply has arrived.
bool netNow(engine::DateTime& now);
// Start of the current game day; false until the network time is known.
bool dayStart(engine::DateTime& start);
// Whether a stored stamp lies before `start` (an unreadable stamp does).
bool beforeDay(const std::string& stamp, const engine::DateTime& start);
// Whole seconds between a stored stamp and `now`, either way round; a very
// large number for an unreadable stamp.
std::int64_t secondsSince(const std::string& stamp, const engine::DateTime& now);
// Seconds left of a stored cooldown at `now` (0 when it has ended or never ran).
int cooldownLeft(const QiyData& q, const engine::DateTime& now);

// Whether a rewarded video is loaded and can be asked for.
bool videoReady();
// Asks for rewarded video `type` and saves; false (and nothing asked) when none is loaded.
bool askVideo(int type);

// Shows `text` on the label object `tip` for two seconds (a routine of `owner`).
void showTip(engine::Behaviour& owner, const engine::Ref<engine::GameObject>& tip, const std::string& text);

}  // namespace shopclock
