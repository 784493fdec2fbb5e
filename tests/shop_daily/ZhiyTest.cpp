// The daily reward track: gold by progress, claims with growing cool-downs, the
// day's strip, the save across a restart and the screen before network time.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsForge.h"
#include "shop/ZhiyMgr.h"
#include "tests/shop_daily/DailyFixture.h"
#include "tests/support/CaseName.h"

namespace {

const engine::DateTime kDay1(2026, 12, 18, 9, 30, 0);

class ZhiyTest : public DailyTest {
protected:
    ZhiyMgr* mgr() { return object("Canvas/zhiyuan")->getComponent<ZhiyMgr>(); }
    void openTrack() { open("zhiyuan", "btnZhiyuan"); }
    void claim() {
        tapUi("Canvas/zhiyuan/btnGet");
        stepFrames(1);
    }
    // Everything a claim can pay, summed.
    long long wealth() const {
        const SaveData& s = sd->mysaveData;
        long long w = s.getGold() + s.getZuan() + s.getSkup() + s.crystlNum;
        for (int h = 1; h <= 10; ++h) w += s.heroMsg(CommonSet::getHt(h))->card_num;
        for (int c = 1; c <= 18; ++c) w += s.cardMsg(c)->sp;
        for (int e : s.lsEquip) w += e;
        return w;
    }
};

struct GoldCase {
    std::string name;
    int sc1;
    bool pass1;
    int sc2;
    bool pass2;
    int gold;
};

class ZhiyGold : public ZhiyTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(ZhiyGold, GoldRewardsFollowTheChapters) {
    const GoldCase c = GetParam();
    SaveData& s = sd->mysaveData;
    s.unlock_sc1_lv1 = c.sc1;
    s.ifPassCom_1 = c.pass1;
    s.unlock_sc2_lv1 = c.sc2;
    s.ifPassCom_2 = c.pass2;
    openAt(kDay1);
    openTrack();
    ASSERT_EQ(s.lsGoods.size(), 50u);
    int golds = 0;
    for (const goodData& g : s.lsGoods)
        if (g.goodId == 1) {
            ++golds;
            EXPECT_EQ(g.count, c.gold);
        }
    EXPECT_GT(golds, 0);
    EXPECT_EQ(ZhiyMgr::getData(1).count, c.gold);
}

INSTANTIATE_TEST_SUITE_P(Progress, ZhiyGold,
                         ::testing::Values(GoldCase{"new", 0, false, 0, false, 50},
                                           GoldCase{"ten_cleared", 10, false, 0, false, 550},
                                           GoldCase{"chapter2_four", 25, true, 4, false, 1500},
                                           GoldCase{"both_passed", 25, true, 35, true, 3000}),
                         CaseName{});

TEST_F(ZhiyTest, EachClaimPaysTheNextCellAndWaitsLongerUpToTenMinutes) {
    openAt(kDay1);
    openTrack();
    ASSERT_TRUE(onScreen("zhiyuan"));
    const SaveData& s = sd->mysaveData;
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(shown("Canvas/zhiyuan/btnGet"));
        const long long before = wealth();
        const goodData next = s.lsGoods[static_cast<std::size_t>(k - 1)];
        claim();
        EXPECT_EQ(wealth(), before + next.count);
        EXPECT_EQ(s.numGetZhi, k);
        const int cd = std::min(120 + 60 * k, 600);
        EXPECT_EQ(s.zhiCd, cd);
        EXPECT_FALSE(shown("Canvas/zhiyuan/btnGet")) << "claims wait while cooling";
        ASSERT_TRUE(shown("Canvas/zhiyuan/tmObj1"));
        EXPECT_EQ(text("Canvas/zhiyuan/tmObj1/tmfen") + ":" + text("Canvas/zhiyuan/tmObj1/tmmiao"),
                  (cd / 60 < 10 ? "0" : "") + std::to_string(cd / 60) + ":00");
        mgr()->clBtnGet();
        EXPECT_EQ(s.numGetZhi, k) << "a claim while cooling pays nothing";
        later(cd - 1);
        openTrack();
        EXPECT_FALSE(shown("Canvas/zhiyuan/btnGet"));
        later(1);
        openTrack();
    }
    // The cells: the claimed ones ticked, the next one lit.
    EXPECT_TRUE(shown("Canvas/zhiyuan/scrView/scrCont/good10/gou"));
    EXPECT_FALSE(shown("Canvas/zhiyuan/scrView/scrCont/good11/gou"));
    EXPECT_EQ(object("Canvas/zhiyuan/scrView/scrCont/good11")->getComponent<engine::Image>()->sprite(),
              GameData::posZhiYes);
}

TEST_F(ZhiyTest, TheCountdownRebuildsFromTheClaimTimeAndRunsOnScreen) {
    openAt(kDay1);
    SaveData& s = sd->mysaveData;
    openTrack();
    s.numGetZhi = 8;
    s.zhiCd = 600;
    s.ifZhiCd = true;
    s.timeZhiGet = CommonSet::GetTimeStamp(now_.addSeconds(-300));
    openTrack();
    EXPECT_EQ(text("Canvas/zhiyuan/tmObj1/tmfen"), "05");
    EXPECT_EQ(text("Canvas/zhiyuan/tmObj1/tmmiao"), "00");
    stepSeconds(2.1);
    EXPECT_EQ(text("Canvas/zhiyuan/tmObj1/tmmiao"), "58");
    EXPECT_FALSE(badges()->btnBujiTan->activeSelf()) << "no badge while cooling";
}

TEST_F(ZhiyTest, ANewGameDayAtSixDrawsAFreshStrip) {
    openAt(kDay1);
    openTrack();
    claim();
    const SaveData& s = sd->mysaveData;
    const std::string day = s.timeZhiUp;
    setNet(engine::DateTime(2026, 12, 19, 5, 59, 0));
    openTrack();
    EXPECT_EQ(s.numGetZhi, 1) << "before 06:00 it is still the same day";
    EXPECT_EQ(s.timeZhiUp, day);
    setNet(engine::DateTime(2026, 12, 19, 6, 0, 30));
    openTrack();
    EXPECT_EQ(s.numGetZhi, 0);
    EXPECT_EQ(s.zhiCd, 120);
    EXPECT_FALSE(s.ifZhiCd);
    EXPECT_EQ(s.timeZhiUp, CommonSet::GetTimeStamp(engine::DateTime(2026, 12, 19, 6, 0, 0)));
    EXPECT_EQ(s.lsGoods.size(), 50u);
    EXPECT_TRUE(shown("Canvas/zhiyuan/btnGet"));
}

TEST_F(ZhiyTest, AClaimAfterSixWithThePanelOpenShowsTheNewStripFirst) {
    openAt(kDay1);
    openTrack();
    const SaveData& s = sd->mysaveData;
    sd->mysaveData.numGetZhi = 5;
    const long long before = wealth();
    setNet(engine::DateTime(2026, 12, 19, 6, 1, 0));
    claim();
    EXPECT_EQ(wealth(), before) << "yesterday's strip pays nothing more";
    EXPECT_EQ(s.numGetZhi, 0);
    claim();
    EXPECT_EQ(s.numGetZhi, 1);
}

TEST_F(ZhiyTest, TheStripAndItsCooldownSurviveARestart) {
    openAt(kDay1);
    openTrack();
    claim();
    later(180);
    openTrack();
    claim();
    const std::vector<goodData> strip = sd->mysaveData.lsGoods;
    later(100);
    restart();
    openTrack();
    const SaveData& s = sd->mysaveData;
    EXPECT_EQ(s.lsGoods, strip);
    EXPECT_EQ(s.numGetZhi, 2);
    EXPECT_EQ(s.zhiCd, 240);
    EXPECT_EQ(text("Canvas/zhiyuan/tmObj1/tmfen") + ":" + text("Canvas/zhiyuan/tmObj1/tmmiao"), "02:20");
}

TEST_F(ZhiyTest, ARestartBeforeTheNetworkTimeKeepsTheCooldown) {
    openAt(kDay1);
    openTrack();
    claim();
    ASSERT_EQ(sd->mysaveData.numGetZhi, 1);
    closeAndReload();
    loadScene(kLobbySceneName);
    gomore::Instance->netTime = engine::DateTime::minValue();
    stepFrames(2);
    openTrack();
    const long long before = wealth();
    setNet(kDay1.addSeconds(20));  // the time arrives with the panel open
    claim();
    EXPECT_EQ(sd->mysaveData.numGetZhi, 1) << "20 s into a 180 s cool-down";
    EXPECT_EQ(wealth(), before);
}

TEST_F(ZhiyTest, AClockThatGoesBackKeepsTheCooldown) {
    openAt(kDay1);
    openTrack();
    claim();
    later(-180);
    openTrack();
    EXPECT_FALSE(shown("Canvas/zhiyuan/btnGet"));
    EXPECT_TRUE(shown("Canvas/zhiyuan/tmObj1"));
    const long long before = wealth();
    mgr()->clBtnGet();
    EXPECT_EQ(sd->mysaveData.numGetZhi, 1);
    EXPECT_EQ(wealth(), before);
}

TEST_F(ZhiyTest, AllFiftyClaimedSaysSo) {
    openAt(kDay1);
    openTrack();
    sd->mysaveData.numGetZhi = 50;
    openTrack();
    EXPECT_EQ(text("Canvas/zhiyuan/btnGet/Text"), "今日已领完");
    const long long before = wealth();
    claim();
    EXPECT_EQ(wealth(), before);
    EXPECT_FALSE(badges()->btnBujiTan->activeSelf());
}

TEST_F(ZhiyTest, BeforeTheNetworkTimeTheScreenOpensButNothingIsClaimed) {
    loadScene(kLobbySceneName);
    stepFrames(2);
    openTrack();
    EXPECT_TRUE(onScreen("zhiyuan"));
    EXPECT_TRUE(shown("Canvas/zhiyuan/txtNet"));
    const long long before = wealth();
    claim();
    EXPECT_EQ(wealth(), before);
    EXPECT_TRUE(sd->mysaveData.timeZhiUp.empty()) << "no day from the minimum date";
    EXPECT_EQ(text("Canvas/zhiyuan/txtNet"), "尚未获取网络时间，请联网后稍候再试");
    // The time arrives: the track works.
    setNet(kDay1);
    openTrack();
    EXPECT_FALSE(shown("Canvas/zhiyuan/txtNet"));
    claim();
    EXPECT_EQ(sd->mysaveData.numGetZhi, 1);
}

}  // namespace
