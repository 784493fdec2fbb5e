#pragma once
// The lobby scene "0508" with every scene of the game, a save past the
// tutorials with the card and challenge buttons open, and helpers to reach the
// card screen, the challenge panel, the network time and a second start.
#include <string>

#include <gtest/gtest.h>

#include "core/RewardVideoSdk.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"
#include "lobby/tiaozhan.h"
#include "tests/support/GameTest.h"

class CardsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        skipTutorials();
        sd->mysaveData.unlock_sc1_lv1 = 2;  // the card button opens
        sd->ifUpCdTM = true;                // as the loading screen leaves it
        engine().scenes().registerScene("closed", [](engine::Engine&) {});
    }

    void openLobby() {
        loadScene(kLobbySceneName);
        stepFrames(2);
        if (gomore* g = gomore::Instance.get()) g->reachable = [] { return false; };
    }
    // The lobby again after a second start of the game on the same data folder.
    void restart() {
        loadScene("closed");  // the lobby's objects go before the game state does
        ASSERT_TRUE(SingtonData::flushPending());
        SingtonData::resetForTests();
        sd = SingtonData::getInstance();
        sd->ifUpCdTM = true;
        openLobby();
    }

    UISetting* ui() { return object("Canvas")->getComponent<UISetting>(); }
    CardMgr* cards() { return object("Canvas/kapai")->getComponent<CardMgr>(); }
    CardBean* bean(int id) { return cards()->bean(id); }
    tiaozhan* challenges() { return object("Canvas/tiaozhan")->getComponent<tiaozhan>(); }
    WarConfig* warCfg() { return object("Canvas/warCfg")->getComponent<WarConfig>(); }
    SavedCardMsg& card(int id) { return *sd->sCardObj(id); }

    static std::string item(int id) { return "Canvas/kapai/cardList/card" + std::to_string(id); }
    static std::string act(int id, const std::string& what) {
        return "Canvas/kapai/acts/act" + std::to_string(id) + "/" + what;
    }
    std::string text(const std::string& path) { return object(path)->getComponent<engine::Text>()->text(); }
    std::string timeLeft(int id) {
        return engine::labelText(bean(id)->tm_fen) + ":" + engine::labelText(bean(id)->tm_miao);
    }

    void setGold(int v) { sd->mysaveData.setGold(v - sd->mysaveData.getGold()); }
    void setZuan(int v) { sd->mysaveData.setZuan(v - sd->mysaveData.getZuan()); }
    void setNetTime(const engine::DateTime& t) { gomore::Instance->netTime = t; }
    // A short stand-in video, loaded.
    void loadVideo() {
        RewardVideoSdk& sdk = engine().service<RewardVideoSdk>();
        sdk.config().fillDelay = 0.2;
        sdk.config().videoSeconds = 1;
        gomore* g = gomore::Instance.get();
        g->initSdk1();
        g->loadExVedioHeng1();
        for (int i = 0; i < 120 && !(g->topen && g->topen->rewardVideoAdLoadSuccess); ++i) stepFrames(1);
        ASSERT_TRUE(g->topen && g->topen->rewardVideoAdLoadSuccess);
    }
    // Watches the video that plays to its end and closes it; the reward follows.
    void watchVideo() {
        stepSeconds(1.2);
        engine().service<RewardVideoSdk>().closeNow();
        stepSeconds(0.6);
    }
    // The saved record as it is on disk.
    SaveData onDisk() {
        stepFrames(1);
        SingtonData::flushPending();
        const auto text = dataFile(SingtonData::kSaveName);
        EXPECT_TRUE(text.has_value());
        return text ? SaveData::fromJson(*text) : SaveData{};
    }
    std::string activeScene() { return std::string(engine().scenes().activeSceneName()); }
    void waitForScene(const std::string& name) {
        for (int i = 0; i < 20 && activeScene() != name; ++i) stepFrames(1);
        ASSERT_EQ(activeScene(), name);
    }

    // Opens the card screen from the menu and queues `n` units of card `id`
    // with the dialog's buttons.
    void queue(int id, int n) {
        tapUi(item(id));
        tapUi(act(id, "btnBuid1"));
        ASSERT_TRUE(engine::isShown(cards()->buidCfm));
        while (cards()->numBuid > n) tapUi("Canvas/kapai/buidCfm/btnDele");
        while (cards()->numBuid < n) tapUi("Canvas/kapai/buidCfm/btnPlus");
        tapUi("Canvas/kapai/buidCfm/btnYes");
    }
};
