#pragma once
// The real lobby with the shop, the pond and the pre-battle panel, a network
// time the test sets, the stand-in video service, and helpers to watch a
// video through its panel and to restart the game on the saved file.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "core/RewardVideoSdk.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/RefUi.h"
#include "shop/FishMgr.h"
#include "shop/ShopClock.h"
#include "shop/ShopMgr.h"
#include "tests/lobby_shell/LobbyFixture.h"
#include "tests/support/SkipTutorials.h"

class ShopTest : public LobbyTest {
protected:
    using DateTime = engine::DateTime;

    // 10:00 on a test day (after the device clock: stamps of both clocks meet in the shop).
    static DateTime morning() { return DateTime(2030, 6, 18, 10, 0, 0); }
    static std::string stamp(const DateTime& t) { return CommonSet::GetTimeStamp(t); }
    // The device clock now, in whole seconds: for what compares stamps of both clocks.
    static DateTime deviceNow() { return CommonSet::GetTime(CommonSet::GetTimeStamp()); }

    void SetUp() override {
        LobbyTest::SetUp();
        skipTutorials(sd->mysaveData);
        makeServices();
    }

    // The kept network-and-video object, made before the lobby so it is the one kept.
    void makeServices() {
        g = gomore::create(engine());
        g->timeUL.clear();
        g->reachable = [] { return true; };
    }

    // Short stand-in videos (a scene's service copy reads the settings again).
    void shortVideos() {
        auto& sdk = engine().service<RewardVideoSdk>();
        sdk.config().fillDelay = 0.2;
        sdk.config().videoSeconds = 1;
    }

    void setNetTime(const DateTime& t) { gomore::Instance->netTime = t; }
    gomore* net() { return gomore::Instance.get(); }
    ZarvoScript* bridge() { return net()->topen.get(); }
    int shows() { return engine().service<RewardVideoSdk>().showsIssued(); }

    void openLobbyAt(const DateTime& t) {
        setNetTime(t);
        openLobby();
    }

    bool stepUntil(const std::function<bool()>& done, double limit = 10) {
        for (int f = 0; f < static_cast<int>(limit * 60); ++f) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    void videoLoaded() {
        shortVideos();
        gomore* gm = net();
        if (!gm->isInitSdk) gm->initSdk1();
        if (!bridge()->rewardVideoAdLoadSuccess) gm->loadExVedioHeng1();
        ASSERT_TRUE(stepUntil([&] { return bridge()->rewardVideoAdLoadSuccess; }));
    }

    // Taps a video button with a video loaded, watches it to the end and
    // closes it; true when a video was shown. Steps until its reward is paid.
    // Taps a video button with a video loaded; true when it asked for the video
    // (which then plays on: the caller does not watch it).
    bool tapAsksVideo(const std::string& button) {
        videoLoaded();
        const int before = shows();
        tapUi(button);
        return shows() != before;
    }

    bool watchVideo(const std::string& button) {
        videoLoaded();
        const int before = shows();
        tapUi(button);
        if (shows() == before) return false;
        EXPECT_TRUE(stepUntil([&] { return engine().find(RewardVideoSdk::kPanelName) != nullptr; }));
        stepSeconds(1.2);
        tapUi(std::string(RewardVideoSdk::kPanelName) + "/btnClose");
        EXPECT_TRUE(stepUntil([&] { return !net()->waiting; }));
        return true;
    }

    void openShop() {
        tapUi("Canvas/menu/btnShop");
        stepFrames(1);
    }
    void closeShop() {
        tapUi("Canvas/shop/btnClose");
        stepFrames(1);
    }
    ShopMgr* shop() { return object("Canvas/shop")->getComponent<ShopMgr>(); }
    FishMgr* pond() { return object("Canvas/fishPond")->getComponent<FishMgr>(); }

    // Writes the save, drops the game state and loads the lobby again from the file.
    void restart(const DateTime& t) {
        sd->SaveMyData();
        closeAndReload();
        setNetTime(t);
        openLobby();
    }

    static bool shown(const engine::Ref<engine::GameObject>& o) { return engine::isShown(o); }

    gomore* g = nullptr;
};
