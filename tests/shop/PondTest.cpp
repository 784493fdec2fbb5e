// The lobby's fish pond: one fish per full ten minutes of network time, at
// most six of distinct kinds; a tapped fish is caught and sold in the shop.
#include <set>
#include <string>

#include "core/SingtonData.h"
#include "engine/RectTransform.h"
#include "lobby/WarConfig.h"
#include "shop/BtnClickSao.h"
#include "shop/FishRun.h"
#include "tests/support/CaseName.h"
#include "tests/shop/ShopFixture.h"

namespace {

// Tests two timed features of the lobby against the network time: the pond that fills with fish,
// and the video button that pays sweep tickets. The pond tests write a fish count and a fish clock
// into the save, open the lobby and step time until the pond has checked itself. They then compare
// the save with the fish actually swimming. The sweep tests open the pre-battle panel by taps and
// follow the button's lock through a cooldown, a daily reset and a restart. Save values have to be
// set before the lobby opens, since that is when they are picked up.
struct FillCase {
    const char* name;
    int fish;
    int minutes;  // since the fish clock
    int want;
    // Whether the check is expected to move the fish clock to the present. It stays put when no
    // fish was added.
    bool clockMoves;
};

// Serves both TEST_P and TEST_F. The plain tests have no parameter, so they must not call
// GetParam.
class PondFill : public ShopTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PondFill, FullTenMinutePeriodsAddFishUpToSix) {
    const FillCase& c = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.fishOnNum = c.fish;
    // The clock is set back by the case's minutes, so the lobby opens with that much time already
    // passed.
    const std::string old = stamp(morning().addMinutes(-c.minutes));
    sv.timeFish = old;
    openLobbyAt(morning());
    stepSeconds(2.2);
    // The result is the old count plus the full periods, capped at six. For 3 fish and 25 minutes
    // that is 3 + 2 = 5; for 2 fish and 120 minutes, 2 + 12 is cut to 6.
    EXPECT_EQ(sd->mysaveData.fishOnNum, c.want);
    EXPECT_EQ(pond()->liveCount(), c.want);
    std::set<int> kinds;
    for (auto& f : pond()->lsFish) kinds.insert(f->id);
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(c.want)) << "never two of one kind";
    // The clock jumps to now and not by whole periods, so after 25 minutes the 5 left over are
    // lost. A pond that is already full leaves it alone.
    EXPECT_EQ(sd->mysaveData.timeFish, c.clockMoves ? stamp(morning()) : old);
    stepSeconds(2.2);
    EXPECT_EQ(sd->mysaveData.fishOnNum, c.want) << "the next check adds nothing";
}

// The cases cover a remainder, an empty pond, the cap, a time one minute short of a period, and a
// full pond.
INSTANTIATE_TEST_SUITE_P(Pond, PondFill,
                         ::testing::Values(FillCase{"three_25min", 3, 25, 5, true},
                                           FillCase{"empty_35min", 0, 35, 3, true},
                                           FillCase{"two_2h", 2, 120, 6, true},
                                           FillCase{"three_9min", 3, 9, 3, false},
                                           FillCase{"six_stand_still", 6, 100, 6, false}),
                         CaseName());

TEST_F(PondFill, TappedFishIsCaughtAndSoldInTheShop) {
    SaveData& sv = sd->mysaveData;
    sv.fishOnNum = 2;
    sv.timeFish = stamp(morning());
    sv.ownFish = 0;
    // Five minutes is half a period, so the pond still holds its two stored fish.
    openLobbyAt(morning().addMinutes(5));
    ASSERT_EQ(pond()->liveCount(), 2);
    // Read before the tap, because the catch takes this fish out of the pond.
    const int kind = pond()->lsFish[0]->id;
    const std::string path = "Canvas/fishPond/fishes/fish" + std::to_string(kind);
    tapUi(path);
    stepFrames(1);
    EXPECT_EQ(sd->mysaveData.ownFish, 1);
    EXPECT_EQ(sd->mysaveData.fishOnNum, 1);
    EXPECT_EQ(sd->mysaveData.timeFish, stamp(morning().addMinutes(5))) << "a catch restarts the clock";
    EXPECT_EQ(engine().find(path), nullptr);
    EXPECT_TRUE(ui()->uiFishGet->activeSelf());
    EXPECT_EQ(ui()->logoFish->sprite(), CommonSet::getFishLogo(kind));
    tapUi("Canvas/uiFishGet/btnOk");
    EXPECT_FALSE(ui()->uiFishGet->activeSelf());

    // The next fish comes ten minutes after the catch.
    setNetTime(morning().addMinutes(14));
    stepSeconds(2.2);
    EXPECT_EQ(sd->mysaveData.fishOnNum, 1);
    setNetTime(morning().addMinutes(15));
    stepSeconds(2.2);
    EXPECT_EQ(sd->mysaveData.fishOnNum, 2);

    // Only one minute after the last fish, so the restart has to show the stored two and add none.
    restart(morning().addMinutes(16));
    EXPECT_EQ(sd->mysaveData.ownFish, 1);
    EXPECT_EQ(pond()->liveCount(), 2);
    const int zuan = sd->mysaveData.getZuan();
    openShop();
    tapUi("Canvas/shop/btnFish");
    // One caught fish sells for 50 diamonds, and the sale empties the stock.
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 50);
    EXPECT_EQ(sd->mysaveData.ownFish, 0);
}

TEST_F(PondFill, EveryFishIsDrawnInsideTheWater) {
    sd->mysaveData.fishOnNum = 6;
    sd->mysaveData.timeFish = stamp(morning());
    openLobbyAt(morning().addMinutes(1));
    ASSERT_EQ(pond()->liveCount(), 6);
    const engine::Rect water = object("Canvas/fishPond")->getComponent<engine::RectTransform>()->screenRect();
    // Samples the fish ten times, 3 s apart, so that they have time to reach the edges and turn.
    // Only their centres have to stay inside.
    for (int step = 0; step < 10; ++step) {
        for (const auto& f : pond()->lsFish) {
            const engine::Vec2 c = f->gameObject()->getComponent<engine::RectTransform>()->screenCenter();
            EXPECT_TRUE(water.contains(c))
                << "fish " << f->id << " at " << c.x << "," << c.y;
        }
        stepSeconds(3);
    }
}

TEST_F(PondFill, AnOpenScreenCoversThePond) {
    sd->mysaveData.fishOnNum = 6;
    sd->mysaveData.timeFish = stamp(morning());
    openLobbyAt(morning());
    openShop();
    // Fish objects are named by kind, and six fish of distinct kinds fill the numbers 1 to 6, so
    // the loop taps each one. The open shop has to take the taps instead.
    for (int kind = 1; kind <= 6; ++kind) tapUi("Canvas/fishPond/fishes/fish" + std::to_string(kind));
    EXPECT_EQ(sd->mysaveData.ownFish, 0);
    EXPECT_EQ(pond()->liveCount(), 6);
}

TEST_F(PondFill, BeforeTheNetworkTimeTheStoredFishSwimButCannotBeCaught) {
    SaveData& sv = sd->mysaveData;
    sv.fishOnNum = 2;
    // Five hours hold 30 full periods, enough to fill the pond, so a count that stays at 2 shows
    // that none was counted without the network time.
    sv.timeFish = stamp(morning().addHours(-5));
    openLobby();
    stepSeconds(2.2);
    EXPECT_EQ(pond()->liveCount(), 2);
    EXPECT_EQ(sd->mysaveData.fishOnNum, 2) << "no period counted from the minimum date";
    tapUi("Canvas/fishPond/fishes/fish" + std::to_string(pond()->lsFish[0]->id));
    EXPECT_EQ(sd->mysaveData.ownFish, 0);
    EXPECT_EQ(pond()->liveCount(), 2);
    EXPECT_TRUE(shown(pond()->tips));
}

TEST_F(PondFill, AStepOutOfTheRectangleIsNotTaken) {
    sd->mysaveData.fishOnNum = 1;
    sd->mysaveData.timeFish = stamp(morning());
    openLobbyAt(morning());
    FishRun* f = pond()->lsFish[0].get();
    f->initSet({1, 0}, {1799, 600});
    // The test needs a fish heading right, whichever way it was set off, so a leftward direction
    // is mirrored.
    if (f->dir.x < 0) f->dir.x = -f->dir.x;  // heading right, into the edge
    f->swim(0.1f);
    EXPECT_FLOAT_EQ(f->pos.x, 1799) << "the step is discarded";
    EXPECT_LT(f->dir.x, 0) << "and the fish turns";
    // The scale is positive while the fish heads left.
    EXPECT_FLOAT_EQ(f->transform()->localScale().x, 1.5f);
    f->swim(0.1f);
    // The next step goes the other way and is taken: 0.1 s moves the fish 7.2 units, which is 72 a
    // second.
    EXPECT_NEAR(f->pos.x, 1799 - 7.2f, 1e-3);
}

// The pre-battle panel's sweep-ticket video cools down after each video.
class SweepVideo : public ShopTest {
protected:
    // Opens the pre-battle panel as a player would, except that the round is marked as cleared by
    // a direct call. The returned pointer belongs to the current scene, so call this again after a
    // restart.
    WarConfig* openPanel() {
        tapUi("Canvas/btnRound");
        tapUi("Canvas/jiemian/btnSc1");
        ui()->ACl_Sc1_Rd(1);  // cleared already
        stepFrames(2);
        return ui()->warCfg->getComponent<WarConfig>();
    }
    bool interactable(WarConfig* wc) {
        return wc->btnSaoVedio->getComponent<engine::Button>()->interactable();
    }
};

TEST_F(SweepVideo, EachVideoLocksTheButtonForItsCooldown) {
    SaveData& sv = sd->mysaveData;
    sv.saoNum = 0;
    // Written before the lobby opens, so the first cooldown is known to be 30 s.
    sv.qySaoVd = SaveData::newQiy(48, 30);  // a new save's record
    openLobbyAt(morning());
    WarConfig* wc = openPanel();
    ASSERT_TRUE(engine::isShown(wc->btnSaoVedio));
    ASSERT_TRUE(watchVideo("Canvas/warCfg/btnSaoVedio"));
    EXPECT_EQ(sd->mysaveData.saoNum, 5);
    EXPECT_FALSE(interactable(wc));
    EXPECT_FALSE(tapAsksVideo("Canvas/warCfg/btnSaoVedio")) << "no second video while cooling";
    EXPECT_FALSE(tapAsksVideo("Canvas/warCfg/btnSaoVedio"));
    EXPECT_EQ(sd->mysaveData.saoNum, 5) << "three taps in a row pay five tickets";
    // 29.5 s and then 30.5 s in total bracket the cooldown from both sides.
    stepSeconds(29.5);
    EXPECT_FALSE(interactable(wc));
    stepSeconds(1);
    EXPECT_TRUE(interactable(wc));

    // After a daily reset: 10 s.
    ASSERT_TRUE(sd->upDataByDay1(DateTime(2030, 6, 19, 7, 0, 0)));
    // The daily reset is handed its time directly, so the network clock has to be moved to match;
    // the next cooldown is stamped from it.
    setNetTime(DateTime(2030, 6, 19, 7, 0, 0));
    ASSERT_TRUE(watchVideo("Canvas/warCfg/btnSaoVedio"));
    EXPECT_EQ(sd->mysaveData.saoNum, 10);
    EXPECT_FALSE(interactable(wc));
    // The reset shortens this cooldown to 10 s, so it is still locked at 9.5 s and free at 10.5 s.
    stepSeconds(9.5);
    EXPECT_FALSE(interactable(wc));
    stepSeconds(1);
    EXPECT_TRUE(interactable(wc));

    // A cooldown stored in the save goes on after a restart.
    sd->mysaveData.qySaoVd.ifTiming = true;
    sd->mysaveData.qySaoVd.timeStr = stamp(DateTime(2030, 6, 19, 7, 1, 0));
    // Four seconds after the stored start, 10 - 4 = 6 s remain, shown with two digits as 06.
    restart(DateTime(2030, 6, 19, 7, 1, 4));
    ASSERT_TRUE(sd->mysaveData.qySaoVd.ifTiming);
    // The restart built a new scene, so the panel is opened again and the old pointer replaced.
    wc = openPanel();
    EXPECT_FALSE(interactable(wc));
    EXPECT_EQ(engine::labelText(wc->btnSaoVedio->getComponent<BtnClickSao>()->miaoAd), "06");
    stepSeconds(6.2);
    EXPECT_TRUE(interactable(wc));
}

TEST_F(SweepVideo, BeforeTheNetworkTimeTheTapSaysSoAndAsksNothing) {
    sd->mysaveData.saoNum = 0;
    openLobby();
    WarConfig* wc = openPanel();
    ASSERT_TRUE(engine::isShown(wc->btnSaoVedio));
    EXPECT_FALSE(tapAsksVideo("Canvas/warCfg/btnSaoVedio"));
    EXPECT_EQ(sd->mysaveData.saoNum, 0);
    // The refusal appears in the button's own tip, with the same text the shop uses.
    EXPECT_EQ(engine::labelText(wc->btnSaoVedio->getComponent<BtnClickSao>()->tipAd), shopclock::kNoNetTime);
}

}  // namespace
