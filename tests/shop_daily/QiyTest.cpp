// Wishing: the daily limits (48 on the first opening ever, 36 later, 15 video
// wishes), the cooldowns (120 s and 30 s), a lucky coin every ten video
// wishes, the lucky-coin exchange, the tip, the save across a restart and the
// screen before network time.
#include <set>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "shop/QiyMgr.h"
#include "tests/shop_daily/DailyFixture.h"
#include "tutorial/TchQiyuan.h"

namespace {

const engine::DateTime kDay1(2026, 12, 18, 9, 30, 0);

class QiyTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        sd->mysaveData.ifTchQiyuan = true;  // the one-time tip was read (its own tests clear it)
    }
    QiyMgr* mgr() { return object("Canvas/qiyuan")->getComponent<QiyMgr>(); }
    void openWish() { open("qiyuan", "btnQiyuan"); }
    void tap(const std::string& path) {
        tapUi("Canvas/qiyuan/" + path);
        stepFrames(1);
    }
    void closeResults() {
        if (shown("Canvas/qiyuan/showGet")) tap("showGet");
    }
    bool lit(const std::string& path) {
        return object("Canvas/qiyuan/" + path)->getComponent<engine::Image>()->sprite() == GameData::btnPos_lan;
    }
    std::string countdown(const std::string& group) {
        return text("Canvas/qiyuan/" + group + "/fen") + ":" + text("Canvas/qiyuan/" + group + "/miao");
    }
    // One whole video wish: tap, watch, close the results, wait out the cooldown.
    void videoWish() {
        gomore* g = gomore::Instance.get();
        ASSERT_TRUE(stepUntil([g] { return g->topen->rewardVideoAdLoadSuccess; }));
        tap("wish3/btnGao");
        watchVideo();
        closeResults();
        later(30);
    }
};

TEST_F(QiyTest, TheFirstOpeningEverGivesFortyEightFreeUsesLaterDaysThirtySix) {
    openAt(kDay1);
    openWish();
    ASSERT_TRUE(onScreen("qiyuan"));
    const SaveData& s = sd->mysaveData;
    EXPECT_EQ(s.qyZuan.numMax, 48);
    EXPECT_EQ(s.qyWu.numMax, 48);
    EXPECT_EQ(s.qygao.numMax, 15);
    tap("wish1/btnZuan");
    closeResults();
    setNet(engine::DateTime(2026, 12, 19, 5, 59, 0));
    openWish();
    EXPECT_EQ(s.qyZuan.numOpen, 1) << "before 06:00 the day goes on";
    setNet(engine::DateTime(2026, 12, 19, 6, 0, 0));
    openWish();
    EXPECT_EQ(s.qyZuan.numMax, 36);
    EXPECT_EQ(s.qyWu.numMax, 36);
    EXPECT_EQ(s.qygao.numMax, 15);
    EXPECT_EQ(s.qyZuan.numOpen, 0);
    EXPECT_EQ(s.qyZuan.cd, 120);
    EXPECT_EQ(s.qygao.cd, 30);
}

TEST_F(QiyTest, FreeWishesPayAndWaitTwoMinutes) {
    openAt(kDay1);
    openWish();
    SaveData& s = sd->mysaveData;
    const int zuan = s.getZuan();
    tap("wish1/btnZuan");
    EXPECT_EQ(s.getZuan(), zuan + 50);
    EXPECT_EQ(s.qyZuan.numOpen, 1);
    EXPECT_TRUE(shown("Canvas/qiyuan/showGet"));
    closeResults();
    EXPECT_FALSE(lit("wish1/btnZuan"));
    EXPECT_EQ(countdown("wish1/tmObj1"), "02:00");
    tap("wish1/btnZuan");
    EXPECT_EQ(s.getZuan(), zuan + 50) << "cooling";
    stepSeconds(1.1);
    EXPECT_EQ(countdown("wish1/tmObj1"), "01:59");
    later(119);
    openWish();
    tap("wish1/btnZuan");
    EXPECT_EQ(s.qyZuan.numOpen, 1);
    later(1);
    openWish();
    EXPECT_TRUE(lit("wish1/btnZuan"));
    tap("wish1/btnZuan");
    EXPECT_EQ(s.qyZuan.numOpen, 2);
    closeResults();
    // The item wish: one item, granted, its own cooldown.
    EXPECT_TRUE(badges()->btnQifuTan->activeSelf()) << "the item wish is still free";
    tap("wish2/btnWu");
    EXPECT_EQ(s.qyWu.numOpen, 1);
    ASSERT_EQ(mgr()->lsGoods.size(), 1u);
    EXPECT_TRUE(shown("Canvas/qiyuan/wish2/tmObj2"));
    stepSeconds(1.1);
    EXPECT_FALSE(badges()->btnQifuTan->activeSelf()) << "both free wishes cooling";
    // The countdown ends on screen (a tick a little over each second): the wish and the badge come back.
    stepSeconds(125);
    EXPECT_TRUE(lit("wish2/btnWu"));
    EXPECT_FALSE(s.qyWu.ifTiming);
    EXPECT_TRUE(badges()->btnQifuTan->activeSelf());
}

TEST_F(QiyTest, TheLastFreeUseGreysTheWish) {
    openAt(kDay1);
    openWish();
    SaveData& s = sd->mysaveData;
    s.qyZuan.numOpen = 47;
    openWish();
    tap("wish1/btnZuan");
    closeResults();
    EXPECT_EQ(s.qyZuan.numOpen, 48);
    EXPECT_FALSE(shown("Canvas/qiyuan/wish1/tmObj1")) << "no countdown once used up";
    later(600);
    openWish();
    EXPECT_FALSE(lit("wish1/btnZuan"));
    const int zuan = s.getZuan();
    tap("wish1/btnZuan");
    EXPECT_EQ(s.getZuan(), zuan);
}

TEST_F(QiyTest, FifteenVideoWishesADayThirtySecondsApartAndALuckyCoinEveryTen) {
    openAt(kDay1);
    openWish();
    videoReady();
    SaveData& s = sd->mysaveData;
    const int zuan = s.getZuan();
    tap("wish3/btnGao");
    watchVideo();
    EXPECT_EQ(s.getZuan(), zuan + 250);
    EXPECT_EQ(mgr()->lsGoods.size(), 2u);
    EXPECT_EQ(s.qygao.numOpen, 1);
    EXPECT_EQ(text("Canvas/qiyuan/wish3/gaoTm"), "1/10");
    closeResults();
    EXPECT_EQ(countdown("wish3/tmObjAd"), "00:30");
    tap("wish3/btnGao");
    EXPECT_FALSE(gomore::Instance->playing) << "cooling: no video asked";
    later(30);
    openWish();
    for (int n = 2; n <= 15; ++n) {
        SCOPED_TRACE(n);
        videoWish();
        openWish();
        if (n == 9) {
            EXPECT_EQ(text("Canvas/qiyuan/wish3/gaoTm"), "9/10");
        }
        if (n == 10) {
            EXPECT_EQ(text("Canvas/qiyuan/wish3/gaoTm"), "0/10");
            EXPECT_EQ(s.luckGold, 1);
            EXPECT_EQ(s.timeGao, 0);
        }
    }
    EXPECT_EQ(s.qygao.numOpen, 15);
    EXPECT_EQ(s.timeGao, 5);
    EXPECT_EQ(text("Canvas/qiyuan/wish3/txtGao"), "0");
    EXPECT_FALSE(lit("wish3/btnGao"));
    tap("wish3/btnGao");
    EXPECT_FALSE(gomore::Instance->playing) << "used up";
    restart();
    openWish();
    EXPECT_EQ(sd->mysaveData.qygao.numOpen, 15);
    EXPECT_EQ(sd->mysaveData.luckGold, 1);
    EXPECT_EQ(text("Canvas/qiyuan/wish3/gaoTm"), "5/10");
}

TEST_F(QiyTest, CooldownsAndUsesSurviveARestart) {
    openAt(kDay1);
    openWish();
    tap("wish1/btnZuan");
    closeResults();
    later(50);
    restart();
    openWish();
    EXPECT_EQ(sd->mysaveData.qyZuan.numOpen, 1);
    EXPECT_EQ(sd->mysaveData.qyZuan.numMax, 48);
    EXPECT_EQ(countdown("wish1/tmObj1"), "01:10");
}

TEST_F(QiyTest, LuckyCoinsAreSpentForOneRewardAndNeverBeyondTheOwnedCount) {
    openAt(kDay1);
    openWish();
    SaveData& s = sd->mysaveData;
    s.luckGold = 7;
    tap("btnToubi");
    ASSERT_TRUE(shown("Canvas/qiyuan/cirform"));
    EXPECT_EQ(text("Canvas/qiyuan/cirform/txtLcuk"), "7");
    tap("cirform/btnAdd");
    EXPECT_EQ(text("Canvas/qiyuan/cirform/txtLcuk"), "7") << "not beyond the owned count";
    const int gold = s.getGold(), zuan = s.getZuan();
    tap("cirform/btnYes");
    EXPECT_EQ(s.luckGold, 0);
    ASSERT_EQ(mgr()->lsGoods.size(), 1u);
    const goodData g = mgr()->lsGoods[0];
    // Seven coins take the five-or-more row.
    if (g.goodId == 1) {
        EXPECT_EQ(s.getGold(), gold + 50000);
    } else if (g.goodId == 2)
        EXPECT_EQ(s.getZuan(), zuan + 5000);
    else
        EXPECT_TRUE(g.goodId == 10 || g.goodId == 11) << g.toString();
    // Confirming again with the old choice spends nothing.
    mgr()->clYesCfm();
    EXPECT_EQ(s.luckGold, 0);
    EXPECT_TRUE(mgr()->lsGoods.empty());
}

TEST_F(QiyTest, RollsStayInTheirTables) {
    openAt(kDay1);
    std::set<int> kinds;
    for (int i = 0; i < 400; ++i) {
        const goodData g = QiyMgr::rollItem();
        kinds.insert(g.goodId);
        if (g.goodId == 3 || g.goodId == 4) {
            EXPECT_TRUE(g.count >= 1 && g.count <= 3);
        }
        if (g.goodId == 15) {
            EXPECT_TRUE(g.secId >= 1 && g.secId <= 14);
        }
        if (g.goodId == 7) {
            EXPECT_TRUE(g.secId == 1 || g.secId == 2 || g.secId == 35 || g.secId == 52);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 3, 4, 7, 15}));
    for (int i = 0; i < 200; ++i) {
        const goodData g = QiyMgr::rollLuck(1);
        EXPECT_TRUE((g.goodId == 1 && g.count == 10000) || (g.goodId == 2 && g.count == 1000) ||
                    (g.goodId == 8 && (g.secId == 3 || g.secId == 4 || g.secId == 36 || g.secId == 53)))
            << g.toString();
    }
}

TEST_F(QiyTest, TheWishingTipShowsOnceAndOpensTheHelp) {
    sd->mysaveData.ifTchQiyuan = false;
    openAt(kDay1);
    ASSERT_FALSE(sd->mysaveData.ifTchQiyuan);
    openWish();
    EXPECT_TRUE(sd->mysaveData.ifTchQiyuan);
    ASSERT_TRUE(shown("Canvas/qiyuan/tchQy"));
    tap("tchQy/quan");
    EXPECT_TRUE(shown("Canvas/qiyuan/tchQy")) << "a tap while the goddess speaks does nothing";
    stepSeconds(3);
    tap("tchQy/quan");
    EXPECT_TRUE(shown("Canvas/qiyuan/msgShow"));
    EXPECT_FALSE(shown("Canvas/qiyuan/tchQy"));
    tap("msgShow");
    openWish();
    EXPECT_FALSE(shown("Canvas/qiyuan/tchQy"));
}

TEST_F(QiyTest, TheWishingTipClosesWithoutTheHelpFromItsSurface) {
    sd->mysaveData.ifTchQiyuan = false;
    openAt(kDay1);
    openWish();
    ASSERT_TRUE(shown("Canvas/qiyuan/tchQy"));
    EXPECT_EQ(TeachPanel::chunks(TchQiyuan::text).size(), 18u);
    stepSeconds(3);
    tapAt({100, 650});  // away from the ring
    stepFrames(1);
    EXPECT_FALSE(shown("Canvas/qiyuan/tchQy"));
    EXPECT_FALSE(shown("Canvas/qiyuan/msgShow"));
}

TEST_F(QiyTest, BeforeTheNetworkTimeTheScreenOpensButNoWishIsMade) {
    loadScene(kLobbySceneName);
    stepFrames(2);
    openWish();
    EXPECT_TRUE(onScreen("qiyuan"));
    EXPECT_TRUE(shown("Canvas/qiyuan/txtNet"));
    const int zuan = sd->mysaveData.getZuan();
    mgr()->clZuan();
    mgr()->clWu();
    mgr()->clGao();
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan);
    EXPECT_TRUE(sd->mysaveData.timeQiyuan.empty()) << "no day from the minimum date";
    EXPECT_FALSE(gomore::Instance->playing);
    setNet(kDay1);
    openWish();
    EXPECT_FALSE(shown("Canvas/qiyuan/txtNet"));
    EXPECT_EQ(sd->mysaveData.qyZuan.numMax, 48);
}

}  // namespace
