// The whole loop: the lobby map chooses chapter 1 round 2, the pre-battle
// panel starts it, the battle is won, the home button returns to the lobby,
// which reopens the map on chapter 1 with round 3 open and the progress saved.
#include <string>

#include "battle/BattleScene.h"
#include "battle/CrystalBuild.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "combat/EffectTemplates.h"
#include "combat/EneBeDam.h"
#include "combat/MonsterTemplates.h"
#include "core/AttackEventArgs.h"
#include "core/CommonSet.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "heroes/HeroTemplates.h"
#include "lobby/WarConfig.h"
#include "tests/support/BattleContent.h"
#include "tests/support/BattleDriver.h"
#include "tests/support/SkipTutorials.h"
#include "tests/lobby_shell/LobbyFixture.h"

namespace {

class RoundTripTest : public BattleDriving<LobbyTest> {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        skipTutorials(sd->mysaveData);  // no tutorial chain in the way
        registerBattleContent(engine());
    }
};

TEST_F(RoundTripTest, MapToBattleToVictoryAndBackOpensTheNextRound) {
    openLobby();
    tapUi("Canvas/btnRound");
    tapUi("Canvas/jiemian/btnSc1");
    tapUi("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
    stepFrames(1);
    ASSERT_EQ(sd->sceneNum, 1);
    ASSERT_EQ(sd->roundNum, 2);
    ASSERT_TRUE(sd->ifGameNew);
    ASSERT_TRUE(sd->ifBackRd);

    WarConfig* wc = ui()->warCfg->getComponent<WarConfig>();
    ASSERT_NE(wc, nullptr);
    wc->mainBattleClick();
    for (int i = 0; i < 10 && engine().scenes().activeSceneName() != "Battle2"; ++i) stepFrames(1);
    ASSERT_EQ(engine().scenes().activeSceneName(), "Battle2");
    EXPECT_EQ(sd->mysaveData.LaseRoundNum, 2);
    stepFrames(2);

    ASSERT_TRUE(playToVictory(900));
    EXPECT_EQ(sd->mysaveData.unlock_sc1_lv1, 2);
    battleUi()->backMainScene();
    for (int i = 0; i < 10 && engine().scenes().activeSceneName() != kLobbySceneName; ++i) stepFrames(1);
    ASSERT_EQ(engine().scenes().activeSceneName(), kLobbySceneName);
    stepFrames(3);

    // The map is open on chapter 1; the line to round 3 pulses, then its ring shows.
    UISetting* u = ui();
    EXPECT_TRUE(u->jiemian->activeSelf());
    EXPECT_TRUE(u->scrol_sc1->activeSelf());
    EXPECT_FALSE(u->scrol_sc2->activeSelf());
    stepSeconds(3);
    EXPECT_TRUE(u->lsQuan_sc1[2]->activeSelf());
    EXPECT_EQ(u->lsCry_sc1[1]->sprite(), CommonSet::cryLogo_on(UISetting::modList(1)[1]));
    EXPECT_EQ(u->jindu1->text(), "3");

    // The progress is on disk, and round 3 opens.
    stepFrames(1);
    const auto file = dataFile("saveDat1020.json");
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find("\"unlock_sc1_lv1\":2"), std::string::npos);
    sd->ifBackRd = false;
    u->ACl_Sc1_Rd(3);
    EXPECT_TRUE(sd->ifBackRd);
    EXPECT_EQ(sd->roundNum, 3);
}

}  // namespace
