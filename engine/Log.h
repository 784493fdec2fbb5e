#pragma once
// Console log. Thread-safe; messages go to one replaceable sink.
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// Developer detail: dropped unless debug output is switched on (off by default).
void debug(std::string_view message);
void setDebugEnabled(bool on);
bool debugEnabled();
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(Level level, std::string_view message);

// Receives every message. May be called from any thread, one message at a time.
using Sink = std::function<void(Level, std::string_view)>;

// Replaces the sink; an empty sink restores the console sink (one line per
// message on stderr, prefixed with the level).
void setSink(Sink sink);

// "DEBUG", "INFO", "WARNING", "ERROR".
std::string_view levelName(Level level);

}  // namespace engine::log
