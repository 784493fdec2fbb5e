// The whole way by taps: units queued and finished on the card screen are
// deployed in a defence battle; a daily challenge is played from its panel
// and back; both are in the save after a second start.
#include "battle/UIManager.h"
#include "combat/BuidUIMgr.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "tests/lobby_cards/CardsFixture.h"
#include "tests/support/BattleDriver.h"

namespace {

class Play : public BattleDriving<CardsTest> {
protected:
    void tapWorld(engine::Vec3 p) {
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(p);
        tapAt({s.x, s.y});
    }
};

TEST_F(Play, QueuedUnitsAreDeployedInADefenceBattle) {
    sd->mysaveData.unlock_sc1_lv1 = 3;  // level 4 (defence) is next
    setGold(2000);
    setZuan(50);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 4);
    stepSeconds(20.1);  // one by the timer
    ASSERT_EQ(card(1).yesBuid, 1);
    tapUi(act(1, "btnBuid2"));
    tapUi("Canvas/kapai/buidNow/btnYes");  // the other three by diamonds
    ASSERT_EQ(card(1).yesBuid, 4);
    tapUi("Canvas/kapai/btnClose");

    // Level 4 of chapter 1, the card in building slot 1.
    tapUi("Canvas/btnRound");
    tapUi("Canvas/jiemian/btnSc1");
    stepFrames(10);
    ui()->ACl_Sc1_Rd(4);
    stepFrames(2);
    ASSERT_EQ(sd->roundMod, GameData::RoundMod::fangxian);
    tapUi("Canvas/warCfg/selBuid/buid1");
    tapUi("Canvas/warCfg/showBuid/entry1");
    tapUi("Canvas/warCfg/btnStart");
    waitForScene("Battle2");
    stepFrames(3);
    EXPECT_EQ(sd->lsBdCfg, (std::vector<int>{1}));
    EXPECT_EQ(sd->lsBdCont, (std::vector<int>{4}));

    // Two soldiers onto the field: the card stays raised between them.
    tapUi("Canvas/PanelCard5/buidBtn1");
    stepFrames(2);
    for (int n = 1; n <= 2; ++n) {
        tapWorld({-1.5f + 0.6f * static_cast<float>(n), -1.5f, 0});
        stepFrames(20);
        EXPECT_EQ(card(1).yesBuid, 4 - n);
    }
    EXPECT_EQ(onDisk().scardMsg1.yesBuid, 2);

    restart();
    EXPECT_EQ(card(1).yesBuid, 2);
    EXPECT_FALSE(card(1).ifBuiding);
}

TEST_F(Play, ADailyChallengeIsPlayedOnceAndMarkedInTheSave) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.ifPassCom_1 = true;
    sv.unlock_sc2_lv1 = 5;
    openLobby();
    setNetTime(engine::DateTime(2026, 12, 18, 9, 30, 0));
    tapUi("Canvas/menu/btnTiaozhan");
    ASSERT_EQ(sv.stateTz3, 1);
    tapUi("Canvas/tiaozhan/btnRd3");
    tapUi("Canvas/warCfg/btnStart");
    waitForScene("Battle2");
    stepFrames(3);
    EXPECT_EQ(sd->sceneNum, 9);
    EXPECT_EQ(sd->roundNum, 3);

    // Its monsters shoot from afar: the whole field is cleared.
    ASSERT_TRUE(driver().playToVictory(900, 40)) << "wave " << sd->nowWave << " of " << sd->allWave;
    EXPECT_EQ(sd->mysaveData.stateTz3, 2);
    EXPECT_EQ(sd->mysaveData.degreeTz3, 1) << "hard opens";
    driver().battleScreen()->backMainScene();
    waitForScene(kLobbySceneName);
    stepFrames(3);
    EXPECT_FALSE(ui()->jiemian->activeSelf()) << "a challenge does not reopen the map";

    tapUi("Canvas/menu/btnTiaozhan");
    engine::GameObject* b = object("Canvas/tiaozhan/btnRd3");
    EXPECT_TRUE(b->transform()->getChild(1)->gameObject()->activeSelf()) << "the video sign";
    EXPECT_EQ(text("Canvas/tiaozhan/txtLeft3"), "每日次数：0");

    restart();
    EXPECT_EQ(sd->mysaveData.stateTz3, 2);
    EXPECT_EQ(sd->mysaveData.degreeTz3, 1);
}

}  // namespace
