// The sign-in: 28 days from the first opening, missed days made up by video 7,
// doubling by video 9 (day 2 plain), day 2 unlocking card 3, the tip texts,
// the save across a restart and the screen before network time.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "shop/QianMgr.h"
#include "tests/shop_daily/DailyFixture.h"

namespace {

// Later than 06:00, when the sign-in day turns, so the cycle starts on this same date.
const engine::DateTime kDay1(2026, 12, 18, 9, 30, 0);

class QianTest : public DailyTest {
protected:
    QianMgr* mgr() { return object("Canvas/qiandao")->getComponent<QianMgr>(); }
    // An open screen is closed and opened again, which makes it work out the day afresh. Tests
    // that move the network time call this before reading dayWhich.
    void openSign() { open("qiandao", "btnQiandao"); }
    void tap(const std::string& path) {
        tapUi("Canvas/qiandao/" + path);
        stepFrames(1);
    }
    // One entry a day, with day d at index d - 1: 0 is not claimed, 1 is missed and 2 is claimed.
    // Fetched from the save on each call, so it stays valid after a restart.
    std::vector<int>& days() { return sd->mysaveData.lsQian; }
    std::string cell(int d) { return "Canvas/qiandao/days/qianBean" + std::to_string(d); }
    // Both halves matter: the card needs a level and a place in the hand list.
    bool card3Ready() {
        const auto& hand = sd->mysaveData.lsHandCardCfg;
        return sd->mysaveData.cardMsg(3)->lv >= 1 && std::find(hand.begin(), hand.end(), 3) != hand.end();
    }
};

TEST_F(QianTest, TwentyEightDaysFromTheFirstOpeningThenANewCycle) {
    openAt(kDay1);
    openSign();
    ASSERT_TRUE(onScreen("qiandao"));
    SaveData& s = sd->mysaveData;
    EXPECT_TRUE(s.ifOpenQian);
    // The stored start is the 06:00 that began the day, not the moment of opening, so later days
    // turn at 06:00 rather than 09:30.
    EXPECT_EQ(s.timeQianOne, CommonSet::GetTimeStamp(engine::DateTime(2026, 12, 18, 6, 0, 0)));
    for (int d = 1; d <= 28; ++d) {
        SCOPED_TRACE(d);
        if (d > 1) {
            later(24 * 3600);
            openSign();
        }
        EXPECT_EQ(mgr()->dayWhich, d);
        ASSERT_TRUE(shown("Canvas/qiandao/btnGet"));
        EXPECT_TRUE(badges()->btnQianTan->activeSelf());
        // Read again on each pass, before the claim, so the differences below show that day's
        // reward alone.
        const int zuan = s.getZuan(), stones = s.getSkup(), crystals = s.crystlNum, keys = s.boxYaoshi;
        const int kind = QianMgr::dayKind(d), count = QianMgr::dayCount(d);
        tap("btnGet");
        EXPECT_EQ(days()[static_cast<std::size_t>(d - 1)], 2);
        EXPECT_FALSE(shown("Canvas/qiandao/btnGet"));
        EXPECT_FALSE(shown("Canvas/qiandao/btnGet2"));
        EXPECT_FALSE(badges()->btnQianTan->activeSelf());
        EXPECT_TRUE(shown(cell(d) + "/gou"));
        // All four amounts are compared whatever the kind, so a reward paid into the wrong one
        // fails: on a kind 2 day the stones rise by count and the other three must not move.
        EXPECT_EQ(s.getZuan() - zuan, kind == 1 ? count : 0);
        EXPECT_EQ(s.getSkup() - stones, kind == 2 ? count : 0);
        EXPECT_EQ(s.crystlNum - crystals, kind == 3 ? count : 0);
        EXPECT_EQ(s.boxYaoshi - keys, kind == 7 ? count : 0);
        if (kind == 4) {
            EXPECT_TRUE(s.heroMsg(GameData::HeroType::Jujishou)->unLock);
        }
        mgr()->clGet();  // claimed: nothing more
        EXPECT_EQ(s.getZuan() - zuan, kind == 1 ? count : 0);
    }
    EXPECT_TRUE(card3Ready());
    // The loop ended 27 days after the first opening; one more day makes 28, a full cycle, so the
    // count returns to 1 and the 28 entries are cleared.
    later(24 * 3600);
    openSign();
    EXPECT_EQ(mgr()->dayWhich, 1) << "day 29 starts the cycle again";
    EXPECT_EQ(days(), std::vector<int>(28, 0));
    EXPECT_FALSE(shown(cell(1) + "/gou"));
}

TEST_F(QianTest, OpenedAtFiveTheCycleStartsTheDayBefore) {
    openAt(engine::DateTime(2026, 12, 18, 5, 0, 0));
    openSign();
    EXPECT_EQ(sd->mysaveData.timeQianOne, CommonSet::GetTimeStamp(engine::DateTime(2026, 12, 17, 6, 0, 0)));
    EXPECT_EQ(mgr()->dayWhich, 1);
    // Just 61 minutes after the first opening, but 24 hours and a minute after the stored start of
    // 06:00 on the 17th, so this is day 2 and the unclaimed day 1 becomes missed.
    setNet(engine::DateTime(2026, 12, 18, 6, 1, 0));
    openSign();
    EXPECT_EQ(mgr()->dayWhich, 2);
    EXPECT_EQ(days()[0], 1);
    EXPECT_TRUE(shown(cell(1) + "/btnBu"));
}

TEST_F(QianTest, MissedDaysAreMadeUpByVideoSevenOnTheCellThatAsked) {
    openAt(kDay1);
    openSign();
    later(3 * 24 * 3600);
    openSign();
    EXPECT_EQ(mgr()->dayWhich, 4);
    // Opening the screen marks the days passed over as missed, while today, day 4, stays 0 and can
    // still be claimed normally.
    EXPECT_EQ((std::vector<int>{days()[0], days()[1], days()[2], days()[3]}), (std::vector<int>{1, 1, 1, 0}));
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(shown(cell(d) + "/btnBu"));
    EXPECT_FALSE(card3Ready());
    // No video loaded: the tap asks nothing and nothing changes.
    tap("days/qianBean2/btnBu");
    EXPECT_FALSE(gomore::Instance->playing);
    EXPECT_EQ(days()[1], 1);
    videoReady();
    tap("days/qianBean2/btnBu");
    watchVideo();
    EXPECT_EQ(days()[1], 2);
    // Days 1 and 3 were missed as well, so their unchanged entries show that the reward went to
    // the cell that was tapped and not to the first missed day.
    EXPECT_EQ(days()[0], 1);
    EXPECT_EQ(days()[2], 1);
    EXPECT_FALSE(shown(cell(2) + "/btnBu"));
    EXPECT_TRUE(card3Ready()) << "day 2 claimed unlocks card 3";
    // A stray second reward of type 7 claims nothing more.
    const int zuan = sd->mysaveData.getZuan();
    mgr()->rewardBuqian();
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan);
}

TEST_F(QianTest, VideoNineDoublesTheDayAndDayTwoIsClaimedPlainly) {
    openAt(kDay1);
    openSign();
    SaveData& s = sd->mysaveData;
    videoReady();
    const int zuan = s.getZuan();
    // The check below measures diamonds, so day 1 has to be a diamond day for it to mean anything.
    ASSERT_EQ(QianMgr::dayKind(1), 1);
    const int count = QianMgr::dayCount(1);
    tap("btnGet2");
    watchVideo();
    EXPECT_EQ(s.getZuan(), zuan + 2 * count);
    EXPECT_EQ(days()[0], 2);
    EXPECT_FALSE(shown("Canvas/qiandao/btnGet2"));
    // Calls the reward directly, as a late hand-back would; day 1 already stands at 2, so nothing
    // may be added.
    mgr()->rewardDouble();
    EXPECT_EQ(s.getZuan(), zuan + 2 * count) << "a claimed day pays once";

    later(24 * 3600);
    openSign();
    ASSERT_EQ(mgr()->dayWhich, 2);
    ASSERT_FALSE(card3Ready());
    tap("btnGet2");
    // A video was made ready earlier in the test, and day 2 still has to be claimed on the tap
    // itself, with the same button that asked for one on day 1.
    EXPECT_FALSE(gomore::Instance->playing) << "day 2 asks for no video";
    EXPECT_EQ(days()[1], 2);
    EXPECT_TRUE(card3Ready());
}

TEST_F(QianTest, TipsDescribeTheirOwnItem) {
    openAt(kDay1);
    openSign();
    // These pin the kinds the two expected texts depend on, so a changed reward table stops the
    // test here instead of at a puzzling text mismatch.
    ASSERT_EQ(QianMgr::dayKind(3), 2);  // skill stones
    ASSERT_EQ(QianMgr::dayKind(4), 3);  // crystals
    tap("days/qianBean3/logo");
    ASSERT_TRUE(shown("Canvas/qiandao/msgShow"));
    EXPECT_EQ(text("Canvas/qiandao/msgShow/texShow"), "升级技能所需道具。");
    // Tapping the tip closes it at once; the second tip is left alone to check the timed hiding.
    tap("msgShow");
    EXPECT_FALSE(shown("Canvas/qiandao/msgShow"));
    tap("days/qianBean4/logo");
    EXPECT_EQ(text("Canvas/qiandao/msgShow/texShow"), "升级圣物所需道具。");
    stepSeconds(2.1);
    EXPECT_FALSE(shown("Canvas/qiandao/msgShow")) << "the tip hides itself after 2 s";
}

TEST_F(QianTest, TheSniperDayKeepsALevelledSniper) {
    openAt(kDay1);
    openSign();
    SavedHeroMsg* sniper = sd->mysaveData.heroMsg(GameData::HeroType::Jujishou);
    sniper->unLock = true;
    sniper->hero_lv = 30;
    sd->mysaveData.cardMsg(3)->lv = 12;
    // Both unlocks meet something already owned and raised. They must leave levels 30 and 12 alone
    // instead of setting a starting level.
    QianMgr::unlockSniper(false);
    QianMgr::unlockCard3();
    EXPECT_EQ(sniper->hero_lv, 30);
    EXPECT_EQ(sd->mysaveData.cardMsg(3)->lv, 12);
}

TEST_F(QianTest, ClaimsSurviveARestart) {
    openAt(kDay1);
    openSign();
    tap("btnGet");
    later(2 * 24 * 3600);
    // The restart sets the network time to the moved clock, so the reloaded save is opened on day
    // 3: day 1 keeps its claim and day 2 is marked missed.
    restart();
    openSign();
    EXPECT_EQ(mgr()->dayWhich, 3);
    EXPECT_EQ((std::vector<int>{days()[0], days()[1], days()[2]}), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(shown(cell(1) + "/gou"));
    EXPECT_TRUE(shown(cell(2) + "/btnBu"));
}

TEST_F(QianTest, BeforeTheNetworkTimeTheScreenOpensButNothingIsClaimed) {
    // Loads the scene directly because openAt would set the network time, which has to stay unset
    // here.
    loadScene(kLobbySceneName);
    stepFrames(2);
    openSign();
    EXPECT_TRUE(onScreen("qiandao"));
    EXPECT_TRUE(shown("Canvas/qiandao/txtNet"));
    EXPECT_FALSE(shown("Canvas/qiandao/btnGet"));
    const int zuan = sd->mysaveData.getZuan();
    // The claim button is hidden, so the handlers are called directly to show that they refuse by
    // themselves.
    mgr()->clGet();
    mgr()->rewardDouble();
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan);
    EXPECT_FALSE(sd->mysaveData.ifOpenQian) << "no day 1 from the minimum date";
    EXPECT_TRUE(sd->mysaveData.timeQianOne.empty());
}

}  // namespace
