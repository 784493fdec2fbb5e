#pragma once
// A fresh engine and game state per test, with helpers to step until a
// condition holds while the web worker runs in real time.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "tests/support/FreshGameTest.h"

class ServicesTest : public FreshGameTest {
protected:
    void SetUp() override {
        // A fixed zone without daylight saving: UTC+8.
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz, hadTz_ = true;
        setenv("TZ", "CST-8", 1);
        tzset();
        FreshGameTest::SetUp();
    }
    void TearDown() override {
        FreshGameTest::TearDown();
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    void configure(engine::EngineConfig& cfg) override { cfg.webTimeoutMs = webTimeoutMs; }

    // Steps frames (pausing a little for the worker) until `done` or the real deadline.
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 3) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            engine().step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // A service object polling `url` (empty: no time requests), always reachable.
    gomore* makeGomore(const std::string& url) {
        gomore* g = gomore::create(engine());
        g->timeUL = url;
        g->reachable = [] { return true; };
        return g;
    }

    long webTimeoutMs = 5000;

private:
    std::string oldTz_;
    bool hadTz_ = false;
};
