/*
 * Every message goes through write(), whichever level function it came from. It drops debug
 * messages while the atomic switch is off, copies the shared sink pointer under a mutex, and calls
 * that sink, or the stderr writer when none is set. setSink() swaps the pointer under the same
 * mutex.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool>& debugOn() {
    static std::atomic<bool> on{false};
    return on;
}

// Read or assign this only while holding sinkMutex().
std::shared_ptr<const Sink>& currentSink() {
    static std::shared_ptr<const Sink> sink;
    return sink;
}

void consoleSink(Level level, std::string_view message) {
    static std::mutex consoleMutex;
    std::string line;
    // The longest prefix, "[WARNING] ", takes 10 characters and the newline one more, so 12 avoids
    // a second allocation.
    line.reserve(message.size() + 12);
    line += '[';
    line += levelName(level);
    line += "] ";
    line += message;
    line += '\n';
    std::lock_guard lock(consoleMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::string_view levelName(Level level) {
    switch (level) {
    case Level::Debug: return "DEBUG";
    case Level::Info: return "INFO";
    case Level::Warning: return "WARNING";
    case Level::Error: return "ERROR";
    }
    return "?";
}

void setSink(Sink sink) {
    // An empty function becomes a null pointer, which write() takes as the console.
    auto next = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(next);
}

void write(Level level, std::string_view message) {
    if (level == Level::Debug && !debugEnabled()) return;
    std::shared_ptr<const Sink> sink;
    {
        std::lock_guard lock(sinkMutex());
        // This copy keeps the sink alive through the call even if another thread replaces it.
        sink = currentSink();
    }
    // Called outside the lock so a sink may log or replace itself.
    if (sink) {
        (*sink)(level, message);
    } else {
        consoleSink(level, message);
    }
}

void setDebugEnabled(bool on) { debugOn().store(on); }
bool debugEnabled() { return debugOn().load(); }

void debug(std::string_view message) { write(Level::Debug, message); }
void info(std::string_view message) { write(Level::Info, message); }
void warning(std::string_view message) { write(Level::Warning, message); }
void error(std::string_view message) { write(Level::Error, message); }

}  // namespace engine::log
