// The daily tasks through the lobby: the day's tasks on opening, a claim by its
// row's button, the re-ranking, the network-time refusal and the next day.
#include <string>

#include "core/PicsButtons.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "shop/JobMgr.h"
#include "shop/jobBean.h"
#include "tests/lobby_forge/ForgeFixture.h"

namespace {

// Task ids and ranks count from 1 while lsBeans and lsPos count from 0, so the helpers subtract
// one. A row's place is tested by comparing rowAt(id), the position it really has, with rank(r),
// the position kept for that rank.
class Tasks : public ForgeLobby {
protected:
    void openTasks() {
        tapUi("Canvas/menu/btnRenwu");
        stepFrames(1);
    }
    JobMgr* jobs() { return ui()->renwu->getComponent<JobMgr>(); }
    engine::Vec3 rowAt(int id) {
        return object("Canvas/renwu/list/job" + std::to_string(id))->transform()->localPosition();
    }
    engine::Vec3 rank(int r) { return jobs()->lsPos[static_cast<std::size_t>(r - 1)]; }
    std::string caption(int id) { return engine::labelText(jobs()->lsBeans[static_cast<std::size_t>(id - 1)]->btnGet); }
};

TEST_F(Tasks, ANewDayShowsTheLoginTaskClaimableAtTheTop) {
    openLobby();
    openTasks();
    // The stamp holds the 06:00 at which the game day began, not the moment the screen was opened.
    EXPECT_EQ(sd->mysaveData.timeDayJob, stampOf(engine::DateTime(2026, 12, 18, 6, 0, 0)));
    // In these tests step 1 means claimable and step 2 means claimed.
    EXPECT_EQ(sd->getJobDt(6)->step, 1);
    EXPECT_EQ(rowAt(6), rank(1));
    EXPECT_EQ(caption(6), "获取");
    EXPECT_EQ(caption(1), "进行中");
    EXPECT_EQ(engine::pictureOf(jobs()->lsBeans[5]->btnGet), GameData::btnPos_lan);
    EXPECT_TRUE(active(badges()->btnJobsTan));
    EXPECT_EQ(text(jobs()->lsBeans[0]->txtShow), "挑战主线关卡3次");
}

TEST_F(Tasks, AClaimPaysFiveHundredGoldAndFiftyDiamondsOnceAndIsSaved) {
    // Starting from 10 rather than 0 shows that the reward is added: 10 + 500 = 510.
    setGold(10);
    const int zuan = sd->mysaveData.getZuan();
    openLobby();
    openTasks();
    tapUi("Canvas/renwu/list/job6/btnGet");
    EXPECT_EQ(sd->mysaveData.getGold(), 510);
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 50);
    EXPECT_EQ(sd->getJobDt(6)->step, 2);
    EXPECT_EQ(caption(6), "已完成");
    EXPECT_TRUE(active(jobs()->showGet));
    EXPECT_EQ(engine::labelText(jobs()->drop1), "x500");
    EXPECT_EQ(engine::labelText(jobs()->drop2), "x50");
    // The pay, the step and the caption change with the tap, but the row's place is checked only
    // after time has passed. Rank 18 is lsPos[17].
    stepSeconds(0.25);
    EXPECT_EQ(rowAt(6), rank(18)) << "claimed rows go last";
    stepSeconds(0.3);
    EXPECT_TRUE(active(jobs()->drop2));
    tapUi("Canvas/renwu/showGet/btnOk");
    // A second tap pays nothing.
    tapUi("Canvas/renwu/list/job6/btnGet");
    EXPECT_EQ(sd->mysaveData.getGold(), 510);
    // A running task pays nothing either.
    tapUi("Canvas/renwu/list/job1/btnGet");
    EXPECT_EQ(sd->mysaveData.getGold(), 510);

    restart();
    EXPECT_EQ(sd->mysaveData.getGold(), 510);
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 50);
    EXPECT_EQ(sd->getJobDt(6)->step, 2);
    // Opening the screen is what can renew the tasks, so it is opened again after the reload. The
    // saved stamp still matches the game day, and the claim must stay spent.
    openTasks();
    EXPECT_EQ(sd->getJobDt(6)->step, 2) << "the same game day";
    EXPECT_EQ(rowAt(6), rank(18));
}

TEST_F(Tasks, ProgressFromPlayMakesATaskClaimableAndKeepsCounting) {
    openLobby();
    openTasks();
    // The target is 50. Two extra steps show that the stored count runs on to 52 while the row's
    // text stops at 50.
    for (int i = 0; i < 52; ++i) sd->upJobFishData(5);
    EXPECT_EQ(sd->getJobDt(5)->step, 1);
    EXPECT_EQ(sd->getJobDt(5)->fishNum, 52);
    tapUi("Canvas/renwu/btnClose");
    openTasks();
    EXPECT_EQ(text(jobs()->lsBeans[4]->txtFish), "50");
    EXPECT_EQ(caption(5), "获取");
    // Claimable rows lead: task 5 beside the day's login task.
    EXPECT_LE(sd->getJobDt(5)->rank, 2);
    EXPECT_EQ(rowAt(5), rank(sd->getJobDt(5)->rank));
}

TEST_F(Tasks, BeforeTheNetworkTimeTheScreenShowsButRefusesClaims) {
    // The minimum date stands for a clock that has no network time yet. The login task already has
    // step 1, so a refused claim must leave both the gold and that step as they were.
    setNow(engine::DateTime::minValue());
    setGold(10);
    openLobby();
    openTasks();
    EXPECT_TRUE(sd->mysaveData.timeDayJob.empty()) << "no day formed from the minimum date";
    EXPECT_TRUE(active(jobs()->noTime));
    tapUi("Canvas/renwu/list/job6/btnGet");
    EXPECT_EQ(sd->mysaveData.getGold(), 10);
    EXPECT_EQ(sd->getJobDt(6)->step, 1);
    // The day is formed when the screen opens, so a new time alone is not enough: the screen is
    // closed and opened before the claim is tried again.
    setNow(kNow);
    tapUi("Canvas/renwu/btnClose");
    openTasks();
    EXPECT_FALSE(active(jobs()->noTime));
    tapUi("Canvas/renwu/list/job6/btnGet");
    EXPECT_EQ(sd->mysaveData.getGold(), 510);
}

TEST_F(Tasks, AfterSixTheNextMorningEveryTaskIsRenewed) {
    openLobby();
    openTasks();
    tapUi("Canvas/renwu/list/job6/btnGet");
    // Task 7 gets some progress, so the renewal can be seen to clear counts as well as claims.
    for (int i = 0; i < 5; ++i) sd->upJobFishData(7);
    // 05:59 on the 19th still belongs to the game day that began at 06:00 on the 18th. Only the
    // opening after 06:00 renews the tasks and moves the stamp on by a day.
    setNow(engine::DateTime(2026, 12, 19, 5, 59, 0));
    tapUi("Canvas/renwu/btnClose");
    openTasks();
    EXPECT_EQ(sd->getJobDt(6)->step, 2) << "still the same game day before 06:00";
    setNow(engine::DateTime(2026, 12, 19, 6, 0, 1));
    tapUi("Canvas/renwu/btnClose");
    openTasks();
    EXPECT_EQ(sd->getJobDt(6)->step, 1);
    EXPECT_EQ(sd->getJobDt(7)->fishNum, 0);
    EXPECT_EQ(sd->mysaveData.timeDayJob, stampOf(engine::DateTime(2026, 12, 19, 6, 0, 0)));
}

}  // namespace
