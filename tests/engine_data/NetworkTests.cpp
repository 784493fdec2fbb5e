/*
 * Tests which links count as openable and how an accepted link reaches the launcher program. The
 * launcher tests write a small shell script into a temporary folder and pass its path to
 * openLinkWith, so the effect can be read from files the script leaves behind. Where a refusal or
 * failure is expected, a do-nothing sink silences the log and is removed at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/Network.h"
#include "tests/engine_data/TestDir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Network, OpenableLinks) {
    struct Case {
        // A std::string and not a char pointer, because one case holds a NUL byte in the middle
        // and needs its explicit length of 10.
        std::string url;
        bool ok;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/store?id=1&lang=zh", true},
        {"HTTPS://Example.com/path#frag", true},
        {"https://user@host:8080/x", true},
        {"http://[::1]:8080/", true},
        {"https://例子.中国/页面", true},
        {"", false},
        {"http://", false},
        {"https://", false},
        {"http:///path", false},
        {"http://:80/", false},
        {"http://user@/", false},
        {"http://[]/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com", false},
        {"mailto:a@b.c", false},
        {"example.com", false},
        {"http:example.com", false},
        {"http://x; rm -rf ~", false},
        {"http://x\nrm", false},
        {"http://x\r", false},
        {"http://x\ty", false},
        {std::string("http://x\0y", 10), false},
        {"http://x/\x7F", false},
        {"http://x/\"quoted\"", false},
        {"http://x/<script>", false},
        {"http://x/a\\b", false},
        {"http://x/`id`", false},
        {" http://x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::net::isOpenableLink(c.url), c.ok) << c.url;
}

TEST(Network, RefusedLinkIsNotLaunched) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    TestDir tmp;
    // The script creates this file when it runs, so its absence shows that nothing was launched.
    const fs::path marker = tmp.path() / "ran";
    const fs::path script = tmp.path() / "opener.sh";
    std::ofstream(script) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_FALSE(engine::net::openLinkWith(script.string(), "javascript:alert(1)"));
    EXPECT_FALSE(engine::net::openLink("file:///etc/passwd"));
    // A script started by mistake would run in its own process; the pause gives it time to create
    // the marker before the check.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(marker));
    engine::log::setSink({});
}

TEST(Network, LinkIsPassedAsOneArgument) {
    TestDir tmp;
    const fs::path out = tmp.path() / "args";
    const fs::path script = tmp.path() / "opener.sh";
    // The script writes to a .part file and then renames it, so once the final name appears both
    // lines are complete. The temporary stream closes at the end of the statement, before the
    // script is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    // The characters &, $(), ; and | would be interpreted if the link passed through a shell. The
    // expected argument count of 1 and the unchanged text show that it does not.
    const std::string url = "https://example.com/a?x=1&y=$(id);z=|w";
    ASSERT_TRUE(engine::net::openLinkWith(script.string(), url));
    // The script may finish after openLinkWith returns, so its output is polled for up to five
    // seconds. On a timeout both strings stay empty and the expectations fail.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
}

TEST(Network, MissingLauncherReportsFailure) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    EXPECT_FALSE(engine::net::openLinkWith("/nonexistent/cl-opener", "https://example.com"));
    engine::log::setSink({});
}
