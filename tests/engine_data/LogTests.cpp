/*
 * Exercises the process-wide logger by installing sinks that record what they are handed, then
 * comparing the records with the messages sent. The sinks capture locals of the test body by
 * reference, so the LogTest fixture takes the sink away once the body has ended, before another
 * test can log into dead variables. Covered are levels and text, the console fallback, a sink that
 * calls back into the logger, logging from several threads and the debug switch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

using engine::log::Level;

namespace {

struct Captured {
    Level level;
    // An owned copy, since the sink receives a string_view, which does not keep the characters
    // alive.
    std::string text;
};

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { engine::log::setSink({}); }
};

}  // namespace

TEST_F(LogTest, SinkGetsLevelAndText) {
    std::vector<Captured> seen;
    engine::log::setSink([&](Level level, std::string_view text) { seen.push_back({level, std::string(text)}); });
    engine::log::info("InitSDK");
    engine::log::warning("ad not ready, check your log");
    engine::log::error("北京时间:");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].level, Level::Info);
    EXPECT_EQ(seen[0].text, "InitSDK");
    EXPECT_EQ(seen[1].level, Level::Warning);
    EXPECT_EQ(seen[1].text, "ad not ready, check your log");
    EXPECT_EQ(seen[2].level, Level::Error);
    EXPECT_EQ(seen[2].text, "北京时间:");
}

TEST_F(LogTest, EmptySinkRestoresConsole) {
    int calls = 0;
    engine::log::setSink([&](Level, std::string_view) { ++calls; });
    engine::log::info("one");
    engine::log::setSink({});
    ::testing::internal::CaptureStderr();
    engine::log::warning("two");
    const std::string console = ::testing::internal::GetCapturedStderr();
    // Still 1 from the message before the reset: the removed sink must not see the second one.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(console, "[WARNING] two\n");
}

TEST_F(LogTest, SinkMayLogAndReplaceItself) {
    std::vector<std::string> seen;
    // The running sink replaces itself and then logs, so "from sink" reaches the new sink while
    // the first is still on the stack. A logger holding a non-recursive lock during the call would
    // deadlock here.
    engine::log::setSink([&](Level, std::string_view text) {
        seen.emplace_back(text);
        engine::log::setSink([&](Level, std::string_view inner) { seen.push_back("second:" + std::string(inner)); });
        engine::log::info("from sink");
    });
    engine::log::info("first");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "first");
    EXPECT_EQ(seen[1], "second:from sink");
}

TEST_F(LogTest, ManyThreadsLoseNothing) {
    std::mutex m;
    std::vector<std::string> seen;
    engine::log::setSink([&](Level, std::string_view text) {
        // Eight threads log at once and a vector cannot take concurrent appends, so the sink locks
        // for itself instead of relying on the logger to serialise calls.
        std::lock_guard lock(m);
        seen.emplace_back(text);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            // With i below 500 the texts are distinct: thread 0 sends 0 to 499, thread 7 sends
            // 7000 to 7499. A repeated text would thus be a message delivered twice.
            for (int i = 0; i < 500; ++i) engine::log::info(std::to_string(t * 1000 + i));
        });
    for (auto& th : threads) th.join();
    ASSERT_EQ(seen.size(), 8u * 500u);
    // std::unique finds only adjacent repeats, so the texts must be sorted first.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

TEST_F(LogTest, DebugLinesAreDroppedUnlessSwitchedOn) {
    std::vector<Captured> seen;
    engine::log::setSink([&](Level level, std::string_view text) { seen.push_back({level, std::string(text)}); });
    ASSERT_FALSE(engine::log::debugEnabled());
    engine::log::debug("boci:: 2");
    EXPECT_TRUE(seen.empty());
    engine::log::setDebugEnabled(true);
    engine::log::debug("boci:: 2");
    // Has to be switched back here, because TearDown resets only the sink.
    engine::log::setDebugEnabled(false);
    engine::log::debug("ceshi:: 2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].level, Level::Debug);
    EXPECT_EQ(seen[0].text, "boci:: 2");
    EXPECT_EQ(engine::log::levelName(Level::Debug), "DEBUG");
}
