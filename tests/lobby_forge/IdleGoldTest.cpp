// Idle gold in the lobby: the refresh from the idle start, bubbles tapped into
// coins, the offline pop-up with its collect and doubling video, and the save.
#include <cmath>
#include <limits>
#include <string>

#include "core/RewardVideoSdk.h"
#include "core/ZarvoScript.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "tests/lobby_forge/ForgeFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Tests set how long the player was away and at what rate, open the lobby, and follow the gold
// from bubbles or the pop-up into the save. The state they share is timePaoLast, the stamp the
// idle time is counted from: it must be set before openLobby, whose refresh turns the elapsed time
// into bubbles, and paying out moves it to the present. Gold arrives with the flying coins, so
// tests wait for those before reading it, while the pop-up's diamonds and shards are paid at once.
// A restart then shows that nothing is paid twice.
class IdleGold : public ForgeLobby {
protected:
    // Away for `seconds` at the rate 10 + cleared rounds.
    void awayFor(long long seconds, int rate) {
        // The inverse of the rate's formula: a rate of 12 needs 2 here, so a rate below 10 cannot
        // be asked for.
        sd->mysaveData.unlock_sc1_lv1 = rate - 10;
        sd->mysaveData.timePaoLast = stampOf(now().addSeconds(-static_cast<double>(seconds)));
    }
    std::string clock() { return text(ui()->guahour) + ":" + text(ui()->guamini) + ":" + text(ui()->guasecond); }
    bool popUp() { return active(ui()->uiOffgold); }
    int shards(int card) { return sd->mysaveData.cardMsg(card)->sp; }
};

// The time away and the rate go in; the rest is what the lobby must show. At 1860 seconds and a
// rate of 12 that is 31 minutes, so 31 x 12 = 372 gold and 31 diamonds, one a minute.
struct AwayCase {
    const char* name;
    long long seconds;
    int rate;
    int gold, zuan;
    const char* clock;
    bool running;
    bool popUp;
};

class IdleAway : public IdleGold, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(IdleAway, TheRefreshBuildsBubblesForTheTimeAway) {
    const AwayCase& c = GetParam();
    sd->paoGold = 7;  // kept when too little time has passed
    sd->paoZuan = 3;
    awayFor(c.seconds, c.rate);
    openLobby();
    EXPECT_EQ(sd->paoGold, c.gold);
    EXPECT_EQ(sd->paoZuan, c.zuan);
    // After five seconds the old total of 7 is kept, but no bubbles are built for it.
    EXPECT_EQ(bubbleGold(), c.seconds > 10 ? c.gold : 0);
    EXPECT_EQ(clock(), c.clock);
    EXPECT_EQ(ui()->ifTimeGo, c.running);
    EXPECT_EQ(engine::labelText(ui()->guaGold), "+" + std::to_string(c.rate) + "/分钟");
    // The pop-up comes a moment after the lobby opens, so it is looked for only now.
    stepSeconds(0.6);
    EXPECT_EQ(popUp(), c.popUp);
    // Time beyond twelve hours is dropped by moving the start forward. Three days count as 720
    // minutes: 720 x 30 = 21600 gold and 720 diamonds.
    if (c.seconds > 43200) {
        EXPECT_EQ(sd->mysaveData.timePaoLast, stampOf(now().addSeconds(-43200)));
    }
}

// The twenty and thirty-one minute cases stand on either side of the time away from which the
// pop-up appears.
INSTANTIATE_TEST_SUITE_P(Cases, IdleAway,
                         ::testing::Values(AwayCase{"fiveSeconds", 5, 12, 7, 3, "00:00:05", true, false},
                                           AwayCase{"twentyMinutes", 1200, 12, 240, 20, "00:20:00", true, false},
                                           AwayCase{"thirtyOneMinutes", 1860, 12, 372, 31, "00:31:00", true, true},
                                           AwayCase{"threeDays", 3 * 86400, 30, 21600, 720, "12:00:00", false, true}),
                         CaseName{});

TEST_F(IdleGold, TappedBubblesPayTheirGoldWindTheClockBackAndAreSaved) {
    awayFor(1200, 12);
    setGold(100);
    const int task18 = sd->getJobDt(18)->fishNum;
    openLobby();
    const int count = static_cast<int>(bubbles().size());
    ASSERT_GT(count, 0);
    tapAllBubbles();
    // The 100 held plus twenty minutes at 12 a minute, 240.
    EXPECT_EQ(sd->mysaveData.getGold(), 340);
    EXPECT_EQ(sd->paoGold, 0);
    // Only hours and minutes are compared, since the clock goes on running while the bubbles are
    // tapped and the coins fly.
    EXPECT_EQ(clock().substr(0, 5), "00:00");
    EXPECT_EQ(sd->mysaveData.timePaoLast, stampOf(now()));
    // Task 18 counts the bubbles burst, not their gold.
    EXPECT_EQ(sd->getJobDt(18)->fishNum, task18 + count);
    EXPECT_EQ(text(ui()->outGold->getComponentInChildren<engine::Text>()), "340");

    restart();
    EXPECT_EQ(sd->mysaveData.getGold(), 340);
    EXPECT_EQ(sd->getJobDt(18)->fishNum, task18 + count);
    EXPECT_TRUE(bubbles().empty()) << "the time was collected";
}

TEST_F(IdleGold, TheClockRunsAndStopsAtTwelveHours) {
    // Three seconds short of the limit and then five seconds of play: the clock must stop at
    // 12:00:00 and not run on to 12:00:02.
    awayFor(43200 - 3, 12);
    openLobby();
    EXPECT_TRUE(ui()->ifTimeGo);
    stepSeconds(5);
    EXPECT_EQ(clock(), "12:00:00");
    EXPECT_FALSE(ui()->ifTimeGo);
}

TEST_F(IdleGold, CollectingThePopUpPaysDiamondsShardsAndTheCoins) {
    awayFor(1860, 12);
    setGold(0);
    const int zuan = sd->mysaveData.getZuan();
    openLobby();
    stepSeconds(0.6);
    ASSERT_TRUE(popUp());
    EXPECT_EQ(text(ui()->txOffgold), "372");
    EXPECT_EQ(text(ui()->txOffZuan), "31");
    EXPECT_EQ(text(ui()->txOffOher), "2");
    // The refresh chooses the card, so the test reads it, and the shards held, before collecting.
    const int card = sd->paoGood.secId;
    ASSERT_GE(card, 1);
    ASSERT_LE(card, 15);
    const int before = shards(card);
    tapUi("Canvas/uiOffgold/btnGet");
    EXPECT_FALSE(popUp());
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 31);
    EXPECT_EQ(shards(card), before + 2);
    EXPECT_TRUE(bubbles().empty()) << "every bubble bursts at once";
    // The diamonds and shards are already paid at this point; the gold is complete only when the
    // last coin is gone.
    waitForCoins();
    EXPECT_EQ(sd->mysaveData.getGold(), 372);
    restart();
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 31);
    EXPECT_EQ(sd->mysaveData.getGold(), 372);
    EXPECT_EQ(shards(card), before + 2);
}

TEST_F(IdleGold, QuittingWhileTheCollectedCoinsFlyPaysThePopUpOnce) {
    // Thirteen hours is over the limit, so the pop-up pays for 720 minutes.
    awayFor(13 * 3600, 20);
    const int zuan = sd->mysaveData.getZuan();
    openLobby();
    stepSeconds(0.6);
    ASSERT_TRUE(popUp());
    tapUi("Canvas/uiOffgold/btnGet");
    ASSERT_EQ(sd->mysaveData.getZuan(), zuan + 720);
    EXPECT_EQ(sd->mysaveData.timePaoLast, stampOf(now())) << "the idle time is spent when the pop-up pays";
    // The restart comes without waiting for the coins. Had the idle start not moved at the tap,
    // the lobby would find twelve hours again and offer the same reward a second time.
    restart();
    stepSeconds(0.6);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 720);
}

TEST_F(IdleGold, TheDoublingVideoPaysTwiceOnceAndLaterBubblesPaySingle) {
    awayFor(1860, 12);
    setGold(0);
    const int zuan = sd->mysaveData.getZuan();
    openLobby();
    auto& sdk = engine().service<RewardVideoSdk>();
    // Short times are set before the SDK starts, so that an ad is loaded within the 0.6 seconds
    // waited for the pop-up.
    sdk.config().fillDelay = 0.1;
    sdk.config().videoSeconds = 1;
    gomore::Instance->initSdk1();
    gomore::Instance->loadExVedioHeng1();
    stepSeconds(0.6);
    ASSERT_TRUE(popUp());
    ASSERT_TRUE(gomore::Instance->topen->rewardVideoAdLoadSuccess);
    const int card = sd->paoGood.secId;
    const int before = shards(card);
    tapUi("Canvas/uiOffgold/btnVedio");
    // The button is barred at the first tap, so a second tap cannot ask for another video.
    EXPECT_FALSE(ui()->btnOffVedio->getComponent<engine::Button>()->interactable());
    stepFrames(2);
    stepSeconds(1.2);
    tapUi(std::string(RewardVideoSdk::kPanelName) + "/btnClose");
    stepSeconds(0.5);  // the reward arrives 0.4 s after the close
    EXPECT_TRUE(sd->ifPaoDouble);
    // Everything is twice the plain reward: 2 x 372 gold, 2 x 31 diamonds and 2 x 2 shards.
    EXPECT_EQ(text(ui()->txOffgold), "744");
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 62);
    EXPECT_EQ(shards(card), before + 4);
    EXPECT_EQ(sd->mysaveData.timePaoLast, stampOf(now())) << "the idle time is spent when the video pays";
    // The collect button no longer pays once the video has.
    if (popUp()) tapUi("Canvas/uiOffgold/btnGet");
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 62);
    stepSeconds(0.3);
    EXPECT_FALSE(popUp());
    waitForCoins();
    EXPECT_EQ(sd->mysaveData.getGold(), 744);
    stepFrames(2);
    EXPECT_FALSE(sd->ifPaoDouble) << "cleared once the doubled coins arrived";

    // Bubbles built later pay their plain price.
    sd->paoGold = 100;
    ui()->creatPao(100);
    tapAllBubbles();
    // 744 + 100: with the doubling still on, these bubbles would have paid 200.
    EXPECT_EQ(sd->mysaveData.getGold(), 844);
}

TEST_F(IdleGold, WithoutANetworkTimeNothingIsCountedUntilItArrives) {
    // The minimum date stands for a network time not yet received.
    setNow(engine::DateTime::minValue());
    // Counted from kNow, and set by hand instead of through awayFor, which would count back from
    // the minimum date.
    const std::string last = stampOf(kNow.addSeconds(-1200));
    sd->mysaveData.unlock_sc1_lv1 = 2;
    sd->mysaveData.timePaoLast = last;
    openLobby();
    stepSeconds(0.6);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_FALSE(popUp());
    EXPECT_EQ(sd->mysaveData.timePaoLast, last);
    EXPECT_EQ(engine::labelText(ui()->guaGold), "+12/分钟");
    stepSeconds(50.5);
    EXPECT_EQ(sd->mysaveData.timePaoLast, last) << "the idle start never moves before the earliest date";
    // The time arrives; the next 50-second step counts from the stored start.
    setNow(kNow.addSeconds(51));
    stepSeconds(50.5);
    // 1251 seconds are 20.85 minutes; times 12 that is 250.2, cut to 250. The wait without a
    // network time is not lost.
    EXPECT_EQ(sd->paoGold, static_cast<int>((1200 + 51) / 60.0 * 12));
    EXPECT_EQ(bubbleGold(), sd->paoGold);
}

TEST_F(IdleGold, ANonFiniteRateNeverReachesTheSaveFile) {
    awayFor(1200, 12);
    setGold(0);
    // The factor is put back to 1, so the twenty minutes pay their plain 240. JSON has no notation
    // for NaN or infinity.
    sd->mysaveData.paoPer = std::numeric_limits<float>::quiet_NaN();
    openLobby();
    tapAllBubbles();
    EXPECT_EQ(sd->mysaveData.getGold(), 240);
    EXPECT_EQ(sd->mysaveData.paoPer, 1.0f);
    const SaveData onDisk = savedRecord();
    EXPECT_EQ(onDisk.paoPer, 1.0f);
    EXPECT_EQ(onDisk.getGold(), 240);

    // This time the bad value comes with the lobby already open, so the correction cannot rest on
    // opening alone.
    sd->mysaveData.paoPer = std::numeric_limits<float>::infinity();
    ui()->creatPao(100);
    tapAllBubbles();
    EXPECT_EQ(sd->mysaveData.getGold(), 340);
    EXPECT_EQ(savedRecord().paoPer, 1.0f);
    restart();
    EXPECT_EQ(sd->mysaveData.paoPer, 1.0f);
    EXPECT_EQ(sd->mysaveData.getGold(), 340);
}

// A stamp that does not read starts the idle time now instead of stopping the lobby.
TEST_F(IdleGold, AnUnreadableIdleStartStartsAgainFromNow) {
    sd->mysaveData.timePaoLast = "not a time";
    openLobby();
    // The unreadable stamp is replaced, so the next visit has a valid start to count from.
    EXPECT_EQ(sd->mysaveData.timePaoLast, stampOf(now()));
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(clock(), "00:00:00");
}

TEST_F(IdleGold, ABubbleWorthNoMultipleOfFiveBurstsIntoOneCoinAndFourOfNothing) {
    // 2003 / 5 would lose 3 to integer division, so the first coin carries it all; 2000 splits
    // evenly into 400 each. The five prices add up to the bubble's price either way.
    EXPECT_EQ(PaoGoldRun::coinPrices(2003), (std::array<int, 5>{2003, 0, 0, 0, 0}));
    EXPECT_EQ(PaoGoldRun::coinPrices(2000), (std::array<int, 5>{400, 400, 400, 400, 400}));
    EXPECT_EQ(PaoGoldRun::coinPrices(0), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

}  // namespace
