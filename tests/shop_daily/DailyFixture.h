#pragma once
// The lobby with its daily screens, a network time set by the test, a video
// service that fills and plays quickly, and a restart that reloads the save.
#include <functional>
#include <string>

#include "core/RewardVideoSdk.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Text.h"
#include "tests/lobby_shell/LobbyFixture.h"

class DailyTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        auto& sdk = engine().service<RewardVideoSdk>();
        sdk.config().fillDelay = 0.1;
        sdk.config().videoSeconds = 0.5;
    }

    // The lobby at network time `t`.
    void openAt(const engine::DateTime& t) {
        loadScene(kLobbySceneName);
        setNet(t);
        stepFrames(2);
    }
    void setNet(const engine::DateTime& t) {
        ASSERT_NE(gomore::Instance.get(), nullptr);
        gomore::Instance->netTime = t;
        now_ = t;
    }
    void later(double seconds) { setNet(now_.addSeconds(seconds)); }
    engine::DateTime now_;

    // Writes the save, forgets every state and opens the lobby again from the file.
    void restart() {
        closeAndReload();
        loadScene(kLobbySceneName);
        setNet(now_);
        stepFrames(2);
    }

    bool stepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    // A video loaded and ready to be asked for.
    void videoReady() {
        gomore* g = gomore::Instance.get();
        g->initSdk1();
        g->loadExVedioHeng1();
        ASSERT_TRUE(stepUntil([g] { return g->topen && g->topen->rewardVideoAdLoadSuccess; }));
    }
    // Plays the asked video to its end, closes it and waits for the reward hand-back.
    void watchVideo() {
        gomore* g = gomore::Instance.get();
        ASSERT_TRUE(g->playing) << "no video was asked for";
        ASSERT_TRUE(stepUntil([g] { return g->topen->giveReward; }));
        engine().service<RewardVideoSdk>().closeNow();
        ASSERT_TRUE(stepUntil([g] { return !g->playing; }));
        stepSeconds(0.5);
    }

    std::string text(const std::string& path) { return object(path)->getComponent<engine::Text>()->text(); }
    bool shown(const std::string& path) {
        engine::GameObject* go = engine().find(path);
        return go != nullptr && go->activeInHierarchy();
    }
    bool onScreen(const std::string& panel) {
        return object("Canvas/" + panel)->transform()->position() == ui()->onlinePos_hero;
    }
    // Opens a daily screen from the lobby menu, closing it first when it is on screen
    // (an open panel covers the menu).
    void open(const std::string& panel, const std::string& menuButton) {
        if (onScreen(panel)) tapUi("Canvas/" + panel + "/btnClose");
        tapUi("Canvas/menu/" + menuButton);
        stepFrames(1);
    }
};
