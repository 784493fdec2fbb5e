#pragma once
// The pre-battle panel on a fresh engine: the real tables, a fresh save, a
// canvas with the panel, the reward dispatcher "uiTools" and stand-in scenes
// "Battle2" and "0508".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEnums.h"
#include "core/SingtonData.h"
#include "core/UiTools.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/WarConfig.h"
#include "lobby/WarConfigBuild.h"
#include "tests/support/TestEngine.h"

class PrebattleTest : public TestEngine {
protected:
    using HT = GameData::HeroType;
    using Mod = GameData::RoundMod;

    void SetUp() override {
        SingtonData::resetForTests();
        TestEngine::SetUp();
        sd = SingtonData::getInstance();
        engine().scenes().registerScene("Battle2", [](engine::Engine&) {});
        engine().scenes().registerScene("0508", [](engine::Engine&) {});
        engine::GameObject* tools = engine().createObject("uiTools");
        tools->addComponent<UiTools>();
        canvas = engine().createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        panel = buildWarConfigPanel(engine(), canvas->transform());
        wc = panel->getComponent<WarConfig>();
        sbm = wc->selBuid->getComponent<SelBuidMgr>();
        stepFrames(1);
    }

    void TearDown() override {
        TestEngine::TearDown();
        SingtonData::resetForTests();
    }

    // Heroes unlocked, in order, and the saved line-up.
    void unlockHeroes(std::vector<HT> heroes, std::vector<HT> lineUp) {
        SaveData& sv = sd->mysaveData;
        sv.lsUnlockHero = heroes;
        for (HT h : heroes) {
            sv.heroMsg(h)->unLock = true;
            if (sv.heroMsg(h)->hero_lv < 1) sv.heroMsg(h)->hero_lv = 1;
        }
        sv.lsHandHeroCfg = lineUp;
    }

    void unlockCards(std::vector<int> ids) {
        for (int id : ids) sd->mysaveData.cardMsg(id)->lv = 1;
    }

    // Chooses a level the way the map does and opens the panel.
    void open(int scene, int round, Mod mod, bool ifNew) {
        sd->sceneNum = scene;
        sd->roundNum = round;
        sd->roundMod = mod;
        sd->ifGameNew = ifNew;
        wc->comBtnRd();
    }

    std::string activeScene() { return engine().scenes().activeSceneName(); }

    SingtonData* sd = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    WarConfig* wc = nullptr;
    SelBuidMgr* sbm = nullptr;
};
