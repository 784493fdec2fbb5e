#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/WebClient.h"
#include "tests/core_services/LoopbackServer.h"
#include "tests/core_services/ServicesFixture.h"

namespace {

using engine::DateTime;

const DateTime kShanghai(2026, 12, 18, 9, 28, 48);  // 01:28:48 UTC in UTC+8

struct DateCase {
    const char* text;
    bool parses;
};

}  // namespace

class NetTimeTest : public ServicesTest {
protected:
    LoopbackServer server;

    void SetUp() override {
        ServicesTest::SetUp();
        server.route("/gmt", {200, "Fri, 18 Dec 2026 01:28:48 GMT", 0});
        server.route("/plus8", {200, "Fri, 18 Dec 2026 09:28:48 +08:00", 0});
        server.route("/gmtplus8", {200, "Fri, 18 Dec 2026 09:28:48 GMT+08:00", 0});
        server.route("/garbage", {200, "yesterday, around noon", 0});
        server.route("/nodate", {200, std::nullopt, 0});
        server.route("/error", {500, "Sat, 19 Dec 2026 01:28:48 GMT", 0});
        server.route("/slow", {200, "Sat, 19 Dec 2026 01:28:48 GMT", 1500});
    }
    void TearDown() override {
        server.stop();
        ServicesTest::TearDown();
    }
    // Asks once more and waits until that answer has been handled.
    void askAgain(gomore* g, const std::string& path) {
        g->timeUL = server.url(path);
        const int before = server.hits(path);
        g->getServerTime();
        ASSERT_TRUE(stepUntil([&] { return server.hits(path) > before && !g->requestInFlight(); }));
    }
};

TEST_F(NetTimeTest, WebDatesBecomeLocalTime) {
    const DateCase cases[] = {
        {"Fri, 18 Dec 2026 01:28:48 GMT", true},
        {"Fri, 18 Dec 2026 09:28:48 +08:00", true},
        {"Fri, 18 Dec 2026 09:28:48 GMT+08:00", true},
        {"Fri, 18 Dec 2026 02:28:48 +0100", true},
        {"Sat, 18 Dec 2026 01:28:48 GMT", false},  // wrong weekday
        {"18/12/2026 01:28", false},
        {"", false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime t = gomore::GMT2Local(c.text);
        if (c.parses) {
            EXPECT_EQ(t, kShanghai);
            EXPECT_EQ(t.kind(), DateTime::Kind::Local);
        } else {
            EXPECT_EQ(t, DateTime::minValue());
        }
    }
}

TEST(NetTimePage, NumbersClosedBySemicolonsFormTheTime) {
    const struct {
        const char* body;
        std::optional<std::string> time;
    } cases[] = {
        {"2026;12;18;5;09;28;48;", "2026-12-18 09:28:48"},
        {"<b>北京时间</b> 2026;12;18;5;09;28;48; 99;", "2026-12-18 09:28:48"},
        {"12a;34;;56;7;8;9;10;11;12;", "34-56-7 9:10:11"},  // "12a;" and ";;" hold no number
        {"1;2;3;4;5;6;", std::nullopt},                      // six numbers only
        {"1;2;3;4;5;6;7", std::nullopt},                     // the last one is not closed
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(gomore::pageTime(c.body), c.time);
    }
}

TEST(NetTimeUrl, LoggedAddressesKeepNoSecretsAndStayShort) {
    const struct {
        std::string url;
        std::string shown;
    } cases[] = {
        {"http://time.example/now?key=SECRET#frag", "http://time.example/now"},
        {"http://user:SECRET@127.0.0.1:1/", "http://127.0.0.1:1/"},
        {"https://SECRET@time.example", "https://time.example"},
        {"http://a:b@c:SECRET@host/p?q=1", "http://host/p"},
        {"http://host/path/with@sign", "http://host/path/with@sign"},
        {"http://host/" + std::string(500, 'x'), "http://host/" + std::string(108, 'x') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 40));
        const std::string shown = gomore::loggedUrl(c.url);
        EXPECT_EQ(shown.find("SECRET"), std::string::npos) << shown;
        EXPECT_EQ(shown, c.shown);
    }
    // A cut never ends inside a character.
    std::string chinese = "http://host/";
    for (int i = 0; i < 60; ++i) chinese += "时";
    const std::string shown = gomore::loggedUrl(chinese);
    ASSERT_TRUE(shown.ends_with("..."));
    EXPECT_EQ((shown.size() - 3 - std::string("http://host/").size()) % 3, 0u) << shown;
}

TEST_F(NetTimeTest, BeforeTheFirstReplyNothingIsKnown) {
    gomore* g = makeGomore("");
    EXPECT_FALSE(g->netOk);
    EXPECT_EQ(g->netTime, DateTime::minValue());
}

TEST_F(NetTimeTest, StartAsksTheServerAndKeepsItsTime) {
    for (const char* path : {"/gmt", "/plus8", "/gmtplus8"}) {
        SCOPED_TRACE(path);
        gomore* g = makeGomore(server.url(path));
        ASSERT_TRUE(stepUntil([&] { return g->netTime != DateTime::minValue(); }));
        EXPECT_EQ(g->netTime, kShanghai);
        engine().destroy(g->gameObject());
        stepFrames(1);
    }
}

TEST_F(NetTimeTest, BadAnswersKeepTheLastGoodTime) {
    gomore* g = makeGomore(server.url("/gmt"));
    ASSERT_TRUE(stepUntil([&] { return g->netTime == kShanghai; }));
    for (const char* path : {"/garbage", "/nodate", "/error"}) {
        SCOPED_TRACE(path);
        askAgain(g, path);
        EXPECT_EQ(g->netTime, kShanghai);
    }
    // A refused address fails at once and changes nothing either.
    g->timeUL = "ftp://127.0.0.1/";
    g->getServerTime();
    ASSERT_TRUE(stepUntil([&] { return !g->requestInFlight(); }));
    EXPECT_EQ(g->netTime, kShanghai);
}

class NetTimeTimeoutTest : public NetTimeTest {
protected:
    void configure(engine::EngineConfig& cfg) override {
        webTimeoutMs = 300;
        NetTimeTest::configure(cfg);
    }
};

TEST_F(NetTimeTimeoutTest, ASlowServerTimesOut) {
    server.route("/slow", {200, "Sat, 19 Dec 2026 01:28:48 GMT", 4000});
    const auto begin = std::chrono::steady_clock::now();
    gomore* g = makeGomore(server.url("/slow"));
    ASSERT_TRUE(stepUntil([&] { return server.hits("/slow") == 1; }));
    ASSERT_TRUE(stepUntil([&] { return !g->requestInFlight(); }, 3));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LT(took, 3.0);
    EXPECT_EQ(g->netTime, DateTime::minValue());
    // The next poll asks again.
    askAgain(g, "/gmt");
    EXPECT_EQ(g->netTime, kShanghai);
}

// Each failure is logged once with its reason; the query of the address never.
TEST_F(NetTimeTimeoutTest, FailuresAreLoggedOnceWithTheirReason) {
    std::vector<std::string> warnings;
    engine::log::setSink([&](engine::log::Level level, std::string_view m) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(m);
    });
    server.route("/slow", {200, "Sat, 19 Dec 2026 01:28:48 GMT", 2000});
    struct Case {
        std::string url;
        const char* reason;
    };
    const Case cases[] = {
        {server.url("/error") + "?key=SECRET1", "bad answer (HTTP 500)"},
        {server.url("/nodate") + "?key=SECRET2", "bad answer (no date header)"},
        {server.url("/slow") + "?key=SECRET3", "timeout"},
        {"http://127.0.0.1:1/time?key=SECRET4", "no route"},
        {"http://user:SECRET5@127.0.0.1:1/", "no route"},
        {"http://127.0.0.1:1/" + std::string(5000, 'p') + "?key=SECRET6", "no route"},
    };
    gomore* g = makeGomore("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        askAgain(g, "/gmt");  // a good answer between: the same kind is logged again
        warnings.clear();
        for (int i = 0; i < 2; ++i) {
            g->timeUL = c.url;
            g->getServerTime();
            ASSERT_TRUE(stepUntil([&] { return !g->requestInFlight(); }, 4));
        }
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find("SECRET"), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find("key="), std::string::npos) << warnings[0];
        EXPECT_LT(warnings[0].size(), 400u);
    }
    // After a good answer the next failure is logged again.
    askAgain(g, "/gmt");
    warnings.clear();
    askAgain(g, "/error");
    EXPECT_EQ(warnings.size(), 1u);
    engine::log::setSink({});
}

TEST_F(NetTimeTest, RequestsDoNotPileUpBehindASlowServer) {
    gomore* g = makeGomore(server.url("/slow"));
    ASSERT_TRUE(stepUntil([&] { return server.hits("/slow") == 1; }));
    // Sixteen game seconds pass (two polls) and more asks come while it is slow.
    stepSeconds(16);
    for (int i = 0; i < 5; ++i) g->getServerTime();
    stepFrames(2);
    EXPECT_TRUE(g->requestInFlight());
    EXPECT_EQ(server.hits("/slow"), 1);
    EXPECT_EQ(engine().web().pending(), 1u);
    ASSERT_TRUE(stepUntil([&] { return !g->requestInFlight(); }, 4));
    EXPECT_EQ(g->netTime, DateTime(2026, 12, 19, 9, 28, 48));
    EXPECT_EQ(server.maxOpen(), 1);
}

TEST_F(NetTimeTest, PollsEverySevenAndAHalfSeconds) {
    const double t0 = engine().time().timeExact();
    makeGomore(server.url("/gmt"));
    ASSERT_TRUE(stepUntil([&] { return server.hits("/gmt") == 1; }));
    ASSERT_LT(engine().time().timeExact() - t0, 7.0);
    stepSeconds(7.3 - (engine().time().timeExact() - t0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // room for a stray request to arrive
    EXPECT_EQ(server.hits("/gmt"), 1);
    stepSeconds(0.3);
    EXPECT_TRUE(stepUntil([&] { return server.hits("/gmt") == 2; }));
}

TEST_F(NetTimeTest, ReachabilityIsReadEverySecond) {
    gomore* g = makeGomore("");
    bool up = true;
    int asked = 0;
    g->reachable = [&] { ++asked; return up; };
    stepSeconds(0.9);
    EXPECT_FALSE(g->netOk);
    EXPECT_EQ(asked, 0);
    stepSeconds(0.2);
    EXPECT_TRUE(g->netOk);
    up = false;
    stepSeconds(1.0);
    EXPECT_FALSE(g->netOk);
    EXPECT_EQ(asked, 2);
}

TEST_F(NetTimeTest, NothingIsPolledWhileTheGameIsPaused) {
    gomore* g = makeGomore(server.url("/gmt"));
    int asked = 0;
    g->reachable = [&] { ++asked; return true; };
    ASSERT_TRUE(stepUntil([&] { return server.hits("/gmt") == 1 && !g->requestInFlight(); }));
    engine().time().setTimeScale(0);
    stepFrames(60 * 20);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(g->netOk);
    EXPECT_EQ(server.hits("/gmt"), 1);
}

TEST_F(NetTimeTest, ASecondServiceObjectRemovesItself) {
    gomore* first = makeGomore("");
    first->netTime = kShanghai;
    stepSeconds(1.5);
    ASSERT_TRUE(first->netOk);
    const float timer = first->timrNet;
    gomore* second = makeGomore("");
    engine::Ref<engine::GameObject> secondObj = second->gameObject();
    stepFrames(1);
    EXPECT_EQ(secondObj.get(), nullptr);
    EXPECT_EQ(gomore::Instance.get(), first);
    EXPECT_EQ(first->netTime, kShanghai);
    EXPECT_TRUE(first->netOk);
    EXPECT_GT(first->timrNet, timer);
    EXPECT_TRUE(engine().isKeptAcrossScenes(first->gameObject()));
}
