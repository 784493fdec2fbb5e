/*
 * Checks the daily reset, the progress of tasks and achievements, and the order of the task list,
 * all on the save record that SingtonData holds. Tests set fields of mysaveData directly, call one
 * method and read the same fields again. Where a test must show that a call did or did not ask for
 * a save, it calls flushSave first, since an earlier change would otherwise leave savePending
 * true. The reset rests on a game day that starts at 06:00, whose time stamp is kept in
 * timeDataDay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "tests/core_save/SaveFixture.h"

namespace {

using engine::DateTime;

class DailyTest : public SaveTest {
protected:
    // Fixes the time zone for the test, so that local times and time stamps agree on machines set
    // to other zones. As a member it lasts for the whole test body.
    ScopedZone zone_{"Asia/Shanghai"};
};

// Times before 06:00 belong to the day before, and 06:00 itself starts the new day. The step back
// crosses months and years: 03:00 on 1 March 2024 gives 29 February, and 01:00 on 1 January 2025
// gives 31 December 2024.
TEST(DayBoundary, SixOClockRule) {
    struct Case {
        DateTime net;
        DateTime boundary;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 12, 5, 59, 59), DateTime(2024, 3, 11, 6, 0, 0)},
        {DateTime(2024, 3, 12, 6, 0, 0), DateTime(2024, 3, 12, 6, 0, 0)},
        {DateTime(2024, 3, 12, 0, 0, 0), DateTime(2024, 3, 11, 6, 0, 0)},
        {DateTime(2024, 3, 12, 23, 59, 0), DateTime(2024, 3, 12, 6, 0, 0)},
        {DateTime(2024, 3, 1, 3, 0, 0), DateTime(2024, 2, 29, 6, 0, 0)},
        {DateTime(2025, 1, 1, 1, 0, 0), DateTime(2024, 12, 31, 6, 0, 0)},
        {DateTime(1, 1, 1, 7, 0, 0), DateTime(1, 1, 1, 6, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net.toString());
        DateTime b;
        ASSERT_TRUE(SingtonData::dayBoundary(c.net, b));
        EXPECT_EQ(b, c.boundary);
    }
    DateTime b;
    // No boundary can be given when it would fall before the first day of year 1, so the result is
    // false. On that first day 07:00 still works, but 05:59 does not.
    EXPECT_FALSE(SingtonData::dayBoundary(DateTime::minValue(), b));
    EXPECT_FALSE(SingtonData::dayBoundary(DateTime(1, 1, 1, 5, 59, 0), b));
}

TEST_F(DailyTest, ResetAtTheSixOClockBoundary) {
    SaveData& d = sington()->mysaveData;
    d.timeDataDay = CommonSet::GetTimeStamp(DateTime(2024, 3, 11, 6, 0, 0));
    d.qyFresh.numOpen = 7;
    d.perUpNum = 1;
    d.timePaoLast = "1700000000";

    // The boundary for 05:59 on 12 March is 06:00 on 11 March, which is already stored. The call
    // still returns true: the result says that the time was usable, not that a reset took place.
    ASSERT_TRUE(sington()->upDataByDay1(DateTime(2024, 3, 12, 5, 59, 0)));
    EXPECT_EQ(d.qyFresh.numOpen, 7);  // still the day of 11 March
    EXPECT_EQ(d.perUpNum, 1);

    ASSERT_TRUE(sington()->upDataByDay1(DateTime(2024, 3, 12, 6, 0, 0)));
    EXPECT_EQ(d.timeDataDay, CommonSet::GetTimeStamp(DateTime(2024, 3, 12, 6, 0, 0)));
    // The whole record is replaced, so the 7 in numOpen goes back to 0. qyFresh and qySaoVd differ
    // only in their last value, cd.
    EXPECT_EQ(d.qyFresh, (QiyData{128, 0, false, "1676798702", 30}));
    EXPECT_EQ(d.qySaoVd, (QiyData{128, 0, false, "1676798702", 10}));
    EXPECT_EQ(d.perUpNum, 5);
    // A time that is already set survives the reset; only an empty one is filled, as the next test
    // shows.
    EXPECT_EQ(d.timePaoLast, "1700000000");

    // Once a day: later the same game day nothing changes.
    d.qyFresh.numOpen = 3;
    d.perUpNum = 2;
    // 05:00 on 13 March still has the boundary of 12 March.
    ASSERT_TRUE(sington()->upDataByDay1(DateTime(2024, 3, 13, 5, 0, 0)));
    EXPECT_EQ(d.qyFresh.numOpen, 3);
    EXPECT_EQ(d.perUpNum, 2);
    // Still pending from the reset above, as nothing was flushed in between.
    EXPECT_TRUE(sington()->savePending());
}

TEST_F(DailyTest, FirstPressOnANewRecord) {
    SaveData& d = sington()->mysaveData;
    // A new record carries this old stamp, so the first call with a current time finds a new day
    // and runs the reset.
    ASSERT_EQ(d.timeDataDay, "1654332252");
    const DateTime now(2025, 7, 1, 9, 30, 0);
    ASSERT_TRUE(sington()->upDataByDay1(now));
    EXPECT_EQ(d.qyFresh.numMax, 128);
    EXPECT_EQ(d.qySaoVd.numMax, 128);
    EXPECT_EQ(d.timePaoLast, CommonSet::GetTimeStamp(now));
    EXPECT_EQ(d.timeDataDay, CommonSet::GetTimeStamp(DateTime(2025, 7, 1, 6, 0, 0)));
    // The save text is read back below, so the pending save must be written first.
    sington()->flushSave();
    EXPECT_EQ(SaveData::fromJson(*saveText()).timePaoLast, d.timePaoLast);
}

TEST_F(DailyTest, NoNetworkTimeYetChangesNothing) {
    SingtonData* s = sington();
    const SaveData before = s->mysaveData;
    // The minimum time stands for a missing reply. It must leave the stamp alone, or the real
    // reply later would find the day already handled.
    EXPECT_FALSE(s->upDataByDay1(DateTime::minValue()));
    EXPECT_EQ(s->mysaveData, before);
    EXPECT_FALSE(s->savePending());
    EXPECT_TRUE(logged("no network time"));
    // The first real reply then runs the reset.
    EXPECT_TRUE(s->upDataByDay1(DateTime(2025, 7, 1, 9, 30, 0)));
    EXPECT_EQ(s->mysaveData.qyFresh.numMax, 128);
}

// step is 0 while a task runs, 1 when it is complete and 2 once it is claimed. The count goes on
// past the need, here from 50 to 51, which achievements do not do.
TEST_F(SaveTest, TaskProgress) {
    SingtonData* s = sington();
    jobData& kill = *s->getJobDt(5);
    ASSERT_EQ(kill.needNum, 50);
    kill.fishNum = 49;
    s->flushSave();
    s->upJobFishData(5);
    EXPECT_EQ(kill.step, 1);
    EXPECT_EQ(kill.fishNum, 50);
    EXPECT_TRUE(s->savePending());
    s->upJobFishData(5);
    EXPECT_EQ(kill.fishNum, 51);
    EXPECT_EQ(kill.step, 1);

    jobData& build = *s->getJobDt(14);
    build.fishNum = 10;
    // Adding 0 still runs the completion test, so a count that was raised elsewhere is noticed.
    s->upJobFishData(14, 0);
    EXPECT_EQ(build.step, 1);

    jobData& claimed = *s->getJobDt(2);
    claimed.step = 2;
    // A claimed task goes on counting but must not fall back to step 1, or it could be claimed
    // again.
    s->upJobFishData(2, 9);
    EXPECT_EQ(claimed.step, 2);
    EXPECT_EQ(claimed.fishNum, 9);

    // Task ids run from 1 to 18.
    EXPECT_THROW(s->getJobDt(0), std::out_of_range);
    EXPECT_THROW(s->getJobDt(19), std::out_of_range);
    EXPECT_THROW(s->upJobFishData(19), std::out_of_range);
}

TEST_F(SaveTest, AchievementProgress) {
    SingtonData* s = sington();
    scoreData& a = *s->getScoreDt(1);
    ASSERT_EQ(a.needNum, 3);
    ASSERT_EQ(a.zuan, 100);
    for (int i = 0; i < 3; ++i) s->upScoreDt(1);
    EXPECT_EQ(a.step, 1);
    EXPECT_EQ(a.fishNum, 3);
    s->upScoreDt(1);  // progress stops at completion
    EXPECT_EQ(a.fishNum, 3);

    scoreData& kills = *s->getScoreDt(24);
    kills.step = 1;
    kills.fishNum = 10000;
    // Writes out the changes made so far, so that the text and savePending below reflect only the
    // next call.
    s->flushSave();
    const std::string before = *saveText();
    s->upScoreDt(24);
    EXPECT_EQ(kills.fishNum, 10000);
    EXPECT_FALSE(s->savePending());
    // Gives a pending save the chance to be written; the unchanged text shows that there was none.
    eng().step();
    EXPECT_EQ(*saveText(), before);

    scoreData& cards = *s->getScoreDt(15);
    cards.fishNum = 4;
    // upScoreDtO sets the count of a running achievement back to 0, and leaves a claimed one as it
    // is.
    s->upScoreDtO(15);
    EXPECT_EQ(cards.fishNum, 0);
    EXPECT_TRUE(s->savePending());
    kills.step = 2;
    s->upScoreDtO(24);
    EXPECT_EQ(kills.fishNum, 10000);
    EXPECT_THROW(s->getScoreDt(27), std::out_of_range);
}

// The result follows the order of the list, so place i holds the rank of task i + 1.
std::vector<int> ranks(const std::vector<jobData>& jobs) {
    std::vector<int> r;
    for (const jobData& j : jobs) r.push_back(j.rank);
    return r;
}

// Takes a copy because it sorts. True only for the ranks 1 to 18, each once; a shorter list
// without gaps fails too.
bool isPermutation(std::vector<int> r) {
    std::sort(r.begin(), r.end());
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i] != static_cast<int>(i + 1)) return false;
    return r.size() == 18;
}

TEST_F(SaveTest, TaskOrdering) {
    SingtonData* s = sington();
    // After this call task 6 is already complete with 1 of 1, while its rank is still 6.
    s->retSetJobData();
    const jobData& six = *s->getJobDt(6);
    EXPECT_EQ(six.step, 1);
    EXPECT_EQ(six.fishNum, 1);
    EXPECT_EQ(six.needNum, 1);
    EXPECT_EQ(six.rank, 6);

    // Complete task 6 moves to rank 1, and tasks 1 to 5 each move down by one. Tasks 7 to 18 stay.
    s->reRankJobDt();
    std::vector<int> expected = {2, 3, 4, 5, 6, 1};
    for (int i = 7; i <= 18; ++i) expected.push_back(i);
    EXPECT_EQ(ranks(s->mysaveData.lsJobs), expected);

    // A claimed task goes to the bottom, then the complete one to the top.
    s->retSetJobData();
    s->getJobDt(3)->step = 2;
    // Task 3 goes from rank 3 to 18, so all ranks after 3 drop by one and task 6 stands at 5. It
    // then moves to 1 and pushes ranks 1 to 4 down: task 4 goes 4, 3, 4 and task 7 ends at 6.
    s->reRankJobDt();
    expected = {2, 3, 18, 4, 5, 1};
    for (int i = 7; i <= 18; ++i) expected.push_back(i - 1);
    EXPECT_EQ(ranks(s->mysaveData.lsJobs), expected);
    EXPECT_TRUE(isPermutation(ranks(s->mysaveData.lsJobs)));

    // Sends task 6, which was at rank 1, to the bottom; the ranks must stay without gaps or
    // doubles.
    s->reRankJobDt(false, 1);
    EXPECT_EQ(s->getJobDt(6)->rank, 18);
    EXPECT_TRUE(isPermutation(ranks(s->mysaveData.lsJobs)));
}

// iniScoreDt builds the list anew, so even a claimed achievement returns to step 0.
TEST_F(SaveTest, FreshAchievements) {
    SingtonData* s = sington();
    s->getScoreDt(3)->step = 2;
    s->iniScoreDt();
    ASSERT_EQ(s->mysaveData.lsScore.size(), 26u);
    EXPECT_EQ(s->getScoreDt(3)->step, 0);
    EXPECT_EQ(s->getScoreDt(26)->needNum, 100000);
    EXPECT_EQ(s->getScoreDt(26)->zuan, 300);
    EXPECT_EQ(s->getScoreDt(17)->needNum, 10);
}

}  // namespace
