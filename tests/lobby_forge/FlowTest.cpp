// A player's round through the lobby by taps: forges a piece, collects the idle
// gold and claims a task; after a restart all of it is in the save.
#include <string>

#include "core/CommonSet.h"
#include "lobby/ZhuzaoMgr.h"
#include "tests/lobby_forge/ForgeFixture.h"

namespace {

TEST_F(ForgeLobby, ForgeCollectAndClaimThenRestart) {
    SaveData& sv = sd->mysaveData;
    unlockForge();      // rate 15
    sv.lsEquip[0] = 4;  // two forges of piece 3
    setGold(1000);
    const int zuan = sv.getZuan();
    sv.timePaoLast = stampOf(now().addSeconds(-1200));
    openLobby();

    // The forge.
    tapUi("Canvas/menu/btnZhuzao");
    ASSERT_EQ(ui()->zhuzao->getComponent<ZhuzaoMgr>()->numAddAft, 2);
    tapUi("Canvas/zhuzao/recipe/btnHech");
    EXPECT_EQ(CommonSet::getEquipSata(3), 2);
    EXPECT_EQ(sv.getGold(), 0);
    tapUi("Canvas/zhuzao/btnClose");

    // Idle gold: twenty minutes at 15 a minute.
    ASSERT_EQ(bubbleGold(), 300);
    tapAllBubbles();
    EXPECT_EQ(sv.getGold(), 300);

    // The day's login task.
    tapUi("Canvas/menu/btnRenwu");
    tapUi("Canvas/renwu/list/job6/btnGet");
    EXPECT_EQ(sv.getGold(), 800);
    tapUi("Canvas/renwu/btnClose");

    restart();
    const SaveData& again = sd->mysaveData;
    EXPECT_EQ(CommonSet::getEquipSata(3), 2);
    EXPECT_EQ(again.lsEquip[0], 0);
    EXPECT_EQ(again.getGold(), 800);
    EXPECT_EQ(again.getZuan(), zuan + 50);
    EXPECT_EQ(again.lsJobs[5].step, 2);
    EXPECT_EQ(again.lsJobs[6].fishNum, 2) << "task 7 counted the pieces forged";
    EXPECT_EQ(again.timePaoLast, stampOf(now()));
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(ForgeLobby, TheRateLabelFollowsProgressAfterAReset) {
    openLobby();
    EXPECT_EQ(engine::labelText(ui()->guaGold), "+10/分钟");
    sd->mysaveData.unlock_sc1_lv1 = 20;
    ui()->DoByReset();
    EXPECT_EQ(engine::labelText(ui()->guaGold), "+30/分钟");
}

}  // namespace
