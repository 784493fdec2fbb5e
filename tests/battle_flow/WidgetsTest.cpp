// The kill coin, the energy meter and the floating-text layer in the battle scene.
#include <cmath>

#include <gtest/gtest.h>

#include "battle/GoldFly.h"
#include "battle/MSKpanal.h"
#include "battle/ZhaoGoldGo.h"
#include "battle/piaozi.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;

class WidgetsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        enter(Mod::cryWar, 1, 2);  // no waves start on their own: nothing else drops coins
    }
    // Takes effect 27 and sets it up before a frame is stepped. The price belongs to the flight
    // component and endType to the hop: 1 hands the coin over to the flight, 0 ends it after the
    // hop. The result is a raw pointer, so tests that outlive the coin keep it in a Ref.
    engine::GameObject* dropCoin(int price, engine::Vec3 at, int endType = 1) {
        engine::GameObject* coin = EffectManager::Instance->getEffct(27);
        coin->transform()->setPosition(at);
        coin->getComponent<GoldFly>()->price = price;
        coin->getComponent<ZhaoGoldGo>()->endType = endType;
        return coin;
    }
    MSKpanal* meter() { return object("Canvas/PanelRight/MSKpanal")->getComponent<MSKpanal>(); }
};

TEST_F(WidgetsTest, KillCoinPaysItsValueOnArrivalOnly) {
    const int before = sd->zhaoGold;
    // The Ref turns false once the coin is destroyed, which ends the loop below. A raw pointer
    // would be left dangling there.
    engine::Ref<engine::GameObject> coin = dropCoin(7, {5, 0, 0});
    ASSERT_NE(coin->getComponent<ZhaoGoldGo>(), nullptr);
    stepFrames(2);
    EXPECT_GT(coin->transform()->position().y, 0);  // it hops up first
    int frames = 0;
    // The balance is checked before each step while the coin still exists, so the payment has to
    // fall in the same step that removes it. The limit of 600 frames turns a coin that never
    // arrives into a failure instead of an endless loop.
    while (coin && frames < 600) {
        EXPECT_EQ(sd->zhaoGold, before) << "paid before arrival";
        stepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(coin) << "never arrived";
    EXPECT_EQ(sd->zhaoGold, before + 7);
    // Another half second shows that the coin is not paid twice.
    stepFrames(30);
    EXPECT_EQ(sd->zhaoGold, before + 7);
}

TEST_F(WidgetsTest, CoinHopBouncesLandsAndHandsOver) {
    engine::GameObject* coin = dropCoin(3, {2, -1, 0});
    auto* hop = coin->getComponent<ZhaoGoldGo>();
    auto* fly = coin->getComponent<GoldFly>();
    stepFrames(1);
    // The hop runs through states: 1 after the first frame, 2 at some point for the bounce, and 0
    // once it has landed. The flight must not have started while the hop is in state 1.
    EXPECT_EQ(hop->state, 1);
    EXPECT_FALSE(fly->ifStart);
    // Only a range is required of the angle: any value from -18 to -10 passes.
    EXPECT_LE(fly->circleAngle, -10);
    EXPECT_GE(fly->circleAngle, -18);
    bool bounced = false;
    for (int i = 0; i < 120 && hop->state != 0; ++i) {
        stepFrames(1);
        // State 2 is passed on the way, so it is remembered as soon as one frame shows it; after
        // the loop only the final state is left to see.
        bounced = bounced || hop->state == 2;
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(hop->state, 0);
    // The flight is checked one frame after the landing, so the hand-over does not have to happen
    // in the landing frame itself.
    stepFrames(1);
    EXPECT_TRUE(fly->ifStart);
}

TEST_F(WidgetsTest, CoinWithoutFlightIsRemovedAfterItsHopUnpaid) {
    const int before = sd->zhaoGold;
    // With endType 0 the coin is gone within 120 frames and its price of 9 is never added.
    engine::Ref<engine::GameObject> coin = dropCoin(9, {2, 0, 0}, 0);
    stepFrames(120);
    EXPECT_FALSE(coin);
    EXPECT_EQ(sd->zhaoGold, before);
}

TEST_F(WidgetsTest, PausedCoinStandsStill) {
    engine::GameObject* coin = dropCoin(5, {4, 1, 0});
    stepFrames(3);
    // Time stops after three frames, in the middle of the hop. The positions are compared exactly,
    // since with a time scale of 0 not even a small drift is allowed. In 120 running frames, two
    // seconds, the meter would have gained energy.
    engine().time().setTimeScale(0);
    const engine::Vec3 p = coin->transform()->position();
    const int dou = sd->douNum;
    stepFrames(120);
    EXPECT_EQ(coin->transform()->position().x, p.x);
    EXPECT_EQ(coin->transform()->position().y, p.y);
    EXPECT_EQ(sd->douNum, dou);  // the meter neither refills
}

// One bar stands for 30 energy and the bars fill in order. At 45 the first is full and the second
// holds (45 - 30) / 30 = 0.5; at 95 the third stays at 1. A bao mark appears when its bar is full,
// and the masks are shown only below 30, while no bar is full.
TEST_F(WidgetsTest, EnergyMeterBarsMarksAndMasks) {
    MSKpanal* m = meter();
    struct Case {
        int energy;
        float bar1, bar2, bar3;
        bool bao1, bao2, bao3, masks;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false, false, true},          {29, 29.0f / 30, 0, 0, false, false, false, true},
        {30, 1, 0, 0, true, false, false, false},         {45, 1, 0.5f, 0, true, false, false, false},
        {60, 1, 1, 0, true, true, false, false},          {89, 1, 1, 29.0f / 30, true, true, false, false},
        {95, 1, 1, 1, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        sd->douNum = c.energy;
        // The panel is redrawn by a direct call and no frame is stepped, so the refill can't
        // change the energy between setting it and checking it.
        m->upPanel();
        EXPECT_FLOAT_EQ(m->t1->fillAmount(), c.bar1);
        EXPECT_FLOAT_EQ(m->t2->fillAmount(), c.bar2);
        EXPECT_FLOAT_EQ(m->t3->fillAmount(), c.bar3);
        EXPECT_EQ(m->bao1->activeSelf(), c.bao1);
        EXPECT_EQ(m->bao2->activeSelf(), c.bao2);
        EXPECT_EQ(m->bao3->activeSelf(), c.bao3);
        EXPECT_EQ(m->zhe1->activeSelf(), c.masks);
        EXPECT_EQ(m->zhe3->activeSelf(), c.masks);
    }
}

TEST_F(WidgetsTest, EnergyRefillsOncePerSecondUpToThreeBars) {
    sd->douNum = 10;
    // Resetting the timer makes the count exact: 3.05 seconds hold three refills, 10 to 13, with a
    // small margin against rounding.
    meter()->timer2 = 0;
    stepSeconds(3.05);
    EXPECT_EQ(sd->douNum, 13);
    sd->douNum = 95;  // kills went past the cap
    stepSeconds(1.05);
    // The next refill pulls 95 down to 90, three bars of 30, and two more seconds leave it there.
    EXPECT_EQ(sd->douNum, 90);
    stepSeconds(2.05);
    EXPECT_EQ(sd->douNum, 90);
    EXPECT_TRUE(meter()->bao3->activeSelf());  // redrawn by the frame step
}

TEST_F(WidgetsTest, FloatingTextOnlyWhenRed) {
    engine::GameObject* layer = ui()->piaozi.get();
    const int before = layer->transform()->childCount();
    ui()->showzi(false, "123", 3, 0, 0);
    EXPECT_EQ(layer->transform()->childCount(), before);
    ui()->showzi(true, "-45", 3, 0, 0);
    ASSERT_EQ(layer->transform()->childCount(), before + 1);
    // A new text is added as the last child, so its index equals the earlier child count.
    engine::GameObject* t = layer->transform()->getChild(before)->gameObject();
    EXPECT_EQ(textOf(t), "-45");
    // The text is placed in screen coordinates, so the world point (3, 0, 0) has to be converted
    // before the comparison.
    const engine::Vec2 screen = CommonSet::WorldPointToScreenPoint(3, 0, 0);
    EXPECT_NEAR(t->transform()->position().x, screen.x, 0.01);
    EXPECT_NEAR(t->transform()->position().y, screen.y, 0.01);
    stepSeconds(2);
    EXPECT_EQ(layer->transform()->childCount(), before);  // it removes itself
}

}  // namespace
