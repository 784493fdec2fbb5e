#pragma once
// Network time for the daily screens: the time now, the start of the game day
// (06:00) and whole seconds or days since a stored stamp. Before the first
// network time arrives there is no "now" and no day. Also the screens' video
// request to the same network-and-ads object.
#include <cstdint>
#include <string>

#include "engine/DateTime.h"

class DailyClock {
public:
    // Shown when a day-bound action is refused for want of network time.
    static constexpr const char* kNoTime = "尚未获取网络时间，请联网后稍候再试";

    // False until the network time service has a time.
    static bool now(engine::DateTime& out);
    // The latest 06:00 boundary of network time; false without one.
    static bool dayStart(engine::DateTime& out);
    static std::string stamp(const engine::DateTime& dt);
    // Whole seconds from the stamp to `now`, 0 when `now` lies before it; -1 for an
    // empty or unreadable stamp.
    static std::int64_t secondsSince(const std::string& stamp, const engine::DateTime& now);
    // Whole days between the stamp and `now` (absolute hours / 24); -1 for an empty or unreadable stamp.
    static int daysSince(const std::string& stamp, const engine::DateTime& now);
    // Asks for rewarded video `type` when the object tagged "GroMo" has one loaded, and
    // saves; false (nothing shown) otherwise.
    static bool askVideo(int type);
};
