// The defeat panel as a player meets it: what the defeat paid before the offer
// to pay again, what the offer paid, and the first defeat's tip beside the
// buttons rather than over them.
#include <string>

#include <gtest/gtest.h>

#include "battle/SuccedMgr.h"
#include "core/CommonSet.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;

// Opens the defeat panel without fighting for it: each test enters a battle, takes the first pick
// and calls lose(), which fakes the wave count and the drops before it asks for the panel. The
// checks then compare what is visible with what the save received.
class DefeatPanelTest : public FlowTest {
protected:
    SuccedMgr* drops() { return ui()->uiSuccess->getComponent<SuccedMgr>(); }
    // Needs the whole chain of parents to be active, so an element inside a hidden panel counts as
    // not shown.
    static bool shownNow(const engine::Ref<engine::GameObject>& r) { return r && r->activeInHierarchy(); }
    void lose(int wave, int allWave) {
        // Set after enter(), as these two numbers alone decide the share: wave - 1 out of allWave.
        sd->nowWave = wave;
        sd->allWave = allWave;
        sd->lsDrop = {CommonSet::getGood(3, 0, 2), CommonSet::getGood(1, 0, 6000), CommonSet::getGood(2, 0, 200)};
        ui()->showSuccess(false, true);
        stepSeconds(1);
    }
    engine::GameObject* failButton(const char* name) {
        return ui()->btnsFail->transform()->find(name)->gameObject();
    }
};

TEST_F(DefeatPanelTest, ADefeatThatPaysNothingSaysSoAndTheRepeatShowsWhatItPaid) {
    // Marks the first defeat as past, which keeps its tip off the panel.
    sd->mysaveData.ifHaveFail = true;
    enter(Mod::basic, 9, 1);  // a daily challenge: its defeat pays nothing
    takeFirstPick();
    const int gold = sd->mysaveData.getGold();
    const int zuan = sd->mysaveData.getZuan();
    lose(3, 5);
    SuccedMgr* s = drops();
    ASSERT_TRUE(shownNow(ui()->btnFailReward));
    // dropNode and noDrop stand in for each other: one is shown while the other is hidden, and the
    // repeat payment swaps them.
    EXPECT_FALSE(shownNow(s->dropNode));
    ASSERT_TRUE(shownNow(s->noDrop));
    EXPECT_EQ(textOf(s->noDrop.get()), "本次战斗未获得奖励");
    EXPECT_EQ(sd->mysaveData.getGold(), gold);

    ui()->rewardFail();  // the video service after the video
    stepSeconds(1);
    // The offer pays the drops in full, not the share for the waves done, which would be 2400.
    EXPECT_EQ(sd->mysaveData.getGold(), gold + 6000);
    EXPECT_EQ(sd->mysaveData.getZuan(), zuan + 200);
    EXPECT_FALSE(shownNow(s->noDrop));
    ASSERT_TRUE(shownNow(s->dropNode));
    EXPECT_TRUE(shownNow(s->drop2));
    EXPECT_TRUE(shownNow(s->drop3));
    EXPECT_EQ(textOf(s->drop2.get()), "6000");
    EXPECT_EQ(textOf(s->drop3.get()), "200");
}

TEST_F(DefeatPanelTest, ADefeatThatPaysShowsItsShare) {
    sd->mysaveData.ifHaveFail = true;
    enter(Mod::basic, 1, 3);
    takeFirstPick();
    lose(3, 5);  // two of five waves done: 40 %
    SuccedMgr* s = drops();
    EXPECT_FALSE(shownNow(s->noDrop));
    ASSERT_TRUE(shownNow(s->dropNode));
    // 0.4 x 6000 = 2400, and below 0.4 x 200 = 80.
    EXPECT_EQ(textOf(s->drop2.get()), "2400");
    EXPECT_EQ(textOf(s->drop3.get()), "80");
}

TEST_F(DefeatPanelTest, TheFirstDefeatsTipLeavesTheButtonsInReach) {
    sd->mysaveData.ifHaveFail = false;
    enter(Mod::basic, 1, 3);
    takeFirstPick();
    lose(3, 5);
    ASSERT_TRUE(shownNow(ui()->showTchFail));
    engine::GameObject* box = ui()->showTchFail->transform()->find("box")->gameObject();
    const engine::Rect tip = engine::RectTransform::of(box)->screenRect();
    auto& events = engine().service<engine::EventSystem>();
    int buttons = 0;
    for (int i = 0; i < ui()->btnsFail->transform()->childCount(); ++i) {
        engine::GameObject* b = ui()->btnsFail->transform()->getChild(i)->gameObject();
        if (!b->activeInHierarchy()) continue;
        ++buttons;
        const engine::Rect r = engine::RectTransform::of(b)->screenRect();
        // Two rectangles overlap only if they do so on both axes. Touching edges don't count: a
        // tip ending at x = 300 leaves a button starting at 300 clear.
        EXPECT_FALSE(r.x < tip.xMax() && tip.x < r.xMax() && r.y < tip.yMax() && tip.y < r.yMax()) << b->name();
        // Separate from the overlap check, since some other element could still lie on top and
        // take the tap. A hit on a child, such as a label, counts as the button.
        engine::GameObject* hit = events.raycast(engine::RectTransform::of(b)->screenCenter());
        ASSERT_NE(hit, nullptr) << b->name();
        EXPECT_TRUE(hit == b || hit->transform()->isChildOf(b->transform())) << b->name() << " under " << hit->name();
    }
    // Without this, a panel with no visible buttons would pass the loop unchecked.
    EXPECT_GE(buttons, 2);
    // The tip goes by a tap on itself once read; the home button then works.
    stepSeconds(1.5);
    tapAt(engine::RectTransform::of(box)->screenCenter());
    EXPECT_FALSE(shownNow(ui()->showTchFail));
    // Goes through a real tap at the button's place on screen, so it would miss if the tip still
    // covered it.
    tapAt(engine::RectTransform::of(failButton("ButtonHome"))->screenCenter());
    stepFrames(2);
    EXPECT_EQ(engine().scenes().activeSceneName(), "0508");
}

}  // namespace
