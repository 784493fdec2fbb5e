#pragma once
// A fresh engine with every scene and template of the game registered and a save
// record past the first tutorial steps.
#include "core/GameScenes.h"
#include "core/SingtonData.h"
#include "tests/support/SkipTutorials.h"
#include "tests/support/TestEngine.h"

class GameTest : public TestEngine {
protected:
    void SetUp() override {
        SingtonData::resetForTests();
        TestEngine::SetUp();
        registerGameScenes(engine());
        sd = SingtonData::getInstance();
        sd->initDataStart();
        SaveData& sv = sd->mysaveData;  // no tutorial steps
        sv.ifTchNe1 = sv.ifTchNe2 = sv.ifTchNe6 = false;
        sv.ifTeach10 = false;
        sv.ifHaveFail = true;
    }
    void TearDown() override {
        TestEngine::TearDown();
        SingtonData::resetForTests();
    }

    // The save past every tutorial chain (as a player who has finished them).
    void skipTutorials() { ::skipTutorials(sd->mysaveData); }

    SingtonData* sd = nullptr;
};
