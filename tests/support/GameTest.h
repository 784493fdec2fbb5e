#pragma once
// A fresh engine with every scene and template of the game registered and a save
// record past the first tutorial steps.
#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/SkipTutorials.h"

class GameTest : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        registerGameScenes(engine());
        sd = SingtonData::getInstance();
        sd->initDataStart();
        skipBattleLessons(sd->mysaveData);  // no tutorial steps
        sd->mysaveData.ifTchNe6 = false;
    }
    // The save past every tutorial chain (as a player who has finished them).
    void skipTutorials() { ::skipTutorials(sd->mysaveData); }

    SingtonData* sd = nullptr;
};
