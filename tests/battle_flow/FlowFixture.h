#pragma once
// The battle scene "Battle2" on a fresh engine with the game's templates, a
// prepared save and battle state, and helpers to read the battle's managers.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "battle/CrystalBuild.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectTemplates.h"
#include "combat/MonsterTemplates.h"
#include "core/GameData.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "tests/support/FreshGameTest.h"

class FlowTest : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        log_.clear();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log_.emplace_back(m); });
        // The battle-end lines are developer detail: the tests read them.
        engine::log::setDebugEnabled(true);
        sd = SingtonData::getInstance();
        sd->initDataStart();
        SaveData& sv = sd->mysaveData;
        sv.ifTchNe1 = sv.ifTchNe2 = false;
        sv.ifTeach10 = false;
        sv.ifTchNe6 = false;
        sv.ifHaveFail = true;
        registerEffectTemplates(engine());
        registerMonsterTemplates(engine());
        registerCrystalTemplates(engine());
        registerBattleTemplates(engine());
        registerBattleScene(engine());
        engine().scenes().registerScene("0508", [](engine::Engine&) {});
    }

    void TearDown() override {
        engine::log::setDebugEnabled(false);
        engine::log::setSink({});
        FreshGameTest::TearDown();
    }

    // Prepares the battle state of a level the way the lobby does and loads "Battle2".
    void enter(GameData::RoundMod mod, int scene = 1, int round = 2) {
        sd->sceneNum = scene;
        sd->roundNum = round;
        sd->roundMod = mod;
        sd->reInitGameData(scene, round, mod);
        loadScene("Battle2");
        stepFrames(2);  // start steps
    }

    SpawnManager* spm() { return tagged<SpawnManager>(GameData::tagSpwan); }
    UIManager* ui() { return tagged<UIManager>(GameData::tagUi); }
    ShuijingManager* crystal() { return tagged<ShuijingManager>(GameData::tagShuij); }
    static std::string textOf(engine::GameObject* go) {
        if (!go) return "<none>";
        auto* t = go->getComponent<engine::Text>();
        if (!t) t = go->getComponentInChildren<engine::Text>(true);
        return t ? t->text() : "<no text>";
    }
    int logCount(std::string_view line) const {
        int n = 0;
        for (const std::string& l : log_) n += l == line;
        return n;
    }

    SingtonData* sd = nullptr;
    std::vector<std::string> log_;
};
