#pragma once
// The battle scene "Battle2" on a fresh engine: the battle's templates, a save past
// the battle tutorials, the log kept for the test, the battle's managers and its result.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/CrystalBuild.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectTemplates.h"
#include "combat/MonsterTemplates.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/SkipTutorials.h"

inline constexpr const char* kVictoryLog = "胜利胜利胜利胜利胜利胜利胜利";

class BattleFixture : public FreshGameTest {
protected:
    enum class Result { none, victory, defeat };

    void SetUp() override {
        FreshGameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log_.emplace_back(m); });
        // The battle-end lines are developer detail: the tests read them.
        engine::log::setDebugEnabled(true);
        sd = SingtonData::getInstance();
        sd->initDataStart();
        skipBattleLessons(sd->mysaveData);
        sd->mysaveData.ifTchNe6 = false;  // and the defence mode's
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
    void enterBattle(int chapter, int round, GameData::RoundMod mode) {
        sd->sceneNum = chapter;
        sd->roundNum = round;
        sd->roundMod = mode;
        sd->reInitGameData(chapter, round, mode);
        loadScene("Battle2");
        stepFrames(2);  // start steps
    }

    SpawnManager* spm() { return tagged<SpawnManager>(GameData::tagSpwan); }
    UIManager* ui() { return tagged<UIManager>(GameData::tagUi); }
    ShuijingManager* crystal() { return tagged<ShuijingManager>(GameData::tagShuij); }

    // The result screen once it is in place.
    Result result() {
        UIManager* u = ui();
        if (!u || u->uiSuccess->transform()->localPosition().y != 0) return Result::none;
        return u->fail_show->activeSelf() ? Result::defeat : Result::victory;
    }

    int logCount(std::string_view line) const {
        return static_cast<int>(std::count(log_.begin(), log_.end(), line));
    }

    SingtonData* sd = nullptr;
    std::vector<std::string> log_;
};
