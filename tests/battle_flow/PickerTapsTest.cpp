// Taps around the perk picker as a player makes them: the tap that was meant
// for the battle as the picker opens, the hand's cards under the picker, and
// the lessons that wait while it is up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/sanOneMgr.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/Time.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class PickerTapsTest : public FlowTest {
protected:
    sanOneMgr* picker() { return ui()->sanOneUI->getComponent<sanOneMgr>(); }
    static engine::Rect rectOf(engine::GameObject* go) { return engine::RectTransform::of(go)->screenRect(); }
    static engine::Vec2 centreOf(engine::GameObject* go) { return engine::RectTransform::of(go)->screenCenter(); }
    // Opens a deal as the wave director does and waits for the freeze.
    void openDeal() {
        ui()->showSanOne();
        stepFrames(1);
    }
    bool nothingTaken() {
        sanOneMgr* p = picker();
        return p->nowSelID == 0 && p->lsSeled.empty() && p->lsSelSkill.empty() && !sd->endVedio;
    }
    std::vector<engine::GameObject*> handCards() {
        std::vector<engine::GameObject*> out;
        for (UIManager::ObjRef* c : {&ui()->bingCard_1, &ui()->bingCard_2, &ui()->bingCard_3})
            if (engine::GameObject* go = c->get(); go && go->activeInHierarchy()) out.push_back(go);
        return out;
    }
};

TEST_F(PickerTapsTest, ATapAsThePickerOpensIsMeantForTheBattle) {
    enter(Mod::basic, 1, 2);
    openDeal();
    sanOneMgr* p = picker();
    ASSERT_TRUE(p->waitingChoice());
    p->btnVedio->setActive(true);
    engine::GameObject* card = p->lsBeans[1].get();

    // Within the first 0.3 s of real time neither a card nor take-all is taken.
    tapAt(centreOf(card));
    tapAt(centreOf(p->btnVedio.get()));
    EXPECT_TRUE(nothingTaken());

    stepFrames(30);  // frozen: real time goes on
    ASSERT_EQ(engine().time().timeScale(), 0);
    const engine::Vec2 at = centreOf(card);
    tapAt(at);
    EXPECT_EQ(p->nowSelID, p->lsThisSan[1]);
    stepSeconds(0.3);
    ASSERT_FALSE(p->dealShown());

    // A press that began before the next deal opened does not choose from it,
    // however long it is held.
    pressAt(at);
    openDeal();
    stepFrames(40);
    releaseAt(at);
    EXPECT_EQ(p->nowSelID, 0);
    EXPECT_TRUE(p->waitingChoice());
    tapAt(at);  // the next tap does
    EXPECT_EQ(p->nowSelID, p->lsThisSan[1]);
}

TEST_F(PickerTapsTest, NoPartOfThePickerLiesOverTheHandsCards) {
    enter(Mod::basic, 1, 2);
    stepSeconds(0.5);
    const std::vector<engine::GameObject*> cards = handCards();
    ASSERT_FALSE(cards.empty());
    openDeal();
    sanOneMgr* p = picker();
    p->btnVedio->setActive(true);
    stepFrames(30);  // past the guard and the opening tween

    std::vector<engine::GameObject*> controls{p->btnVedio.get()};
    for (const auto& b : p->lsBeans) controls.push_back(b.get());
    for (engine::GameObject* card : cards) {
        const engine::Rect r = rectOf(card);
        for (engine::GameObject* c : controls) EXPECT_FALSE(overlaps(r, rectOf(c))) << card->name() << " under " << c->name();
        // Taps on the card's top edge and its middle reach no perk and no video.
        for (const engine::Vec2 at : {engine::Vec2{r.x + r.width / 2, r.yMax() - 3}, engine::Vec2{r.x + 3, r.yMax() - 3},
                                      engine::Vec2{r.xMax() - 3, r.yMax() - 3}, centreOf(card)}) {
            tapAt(at);
            EXPECT_TRUE(nothingTaken()) << card->name() << " at " << at.x << "," << at.y;
        }
    }
    EXPECT_TRUE(p->waitingChoice());
}

TEST_F(PickerTapsTest, ALessonWaitsHiddenWhileThePickerIsUp) {
    enter(Mod::basic, 1, 2);
    // The sniper lesson: a speech box and a ring over circle 2.
    engine::GameObject* lesson = ui()->teach4.get();
    ASSERT_NE(lesson, nullptr);
    engine::setShown(ui()->teach4, true);
    engine::GameObject* ring = lesson->transform()->find("quan")->gameObject();
    stepFrames(1);
    ASSERT_TRUE(ring->activeInHierarchy());
    const engine::Vec2 ringAt = centreOf(ring);

    openDeal();
    stepFrames(30);
    auto& events = engine().service<engine::EventSystem>();
    EXPECT_FALSE(lesson->activeInHierarchy());
    for (const engine::DrawRequest& d : lastFrame().interface) EXPECT_NE(d.objectName, "quan") << "a ring is drawn";
    // A tap where the ring stood reaches the picker, not the lesson.
    engine::GameObject* hit = events.raycast(ringAt);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->isChildOf(ui()->sanOneUI->transform()) || hit == ui()->sanOneUI.get())
        << hit->name();

    // The choice closes the picker and the lesson comes back as it was.
    picker()->handClick(picker()->lsThisSan[0]);
    stepSeconds(0.3);
    EXPECT_TRUE(lesson->activeInHierarchy());
    EXPECT_TRUE(ring->activeInHierarchy());
    EXPECT_EQ(events.raycast(ringAt), ring);

    // The pause panel covers the field too.
    ui()->cl_puase();
    stepFrames(1);
    EXPECT_FALSE(lesson->activeInHierarchy());
    ui()->cha_pasue();
    stepFrames(1);
    EXPECT_TRUE(ring->activeInHierarchy());
}

// A lesson that pauses the battle just after a pick (the wave-4 sniper lesson
// does) must not leave the picker on screen with the game frozen.
TEST_F(PickerTapsTest, APauseRightAfterThePickStillClosesThePicker) {
    enter(Mod::basic, 1, 2);
    openDeal();
    sanOneMgr* p = picker();
    ASSERT_TRUE(p->waitingChoice());
    stepFrames(30);
    ASSERT_EQ(engine().time().timeScale(), 0);
    tapAt(centreOf(p->lsBeans[0].get()));
    ASSERT_NE(p->nowSelID, 0) << "the pick was taken";
    stepFrames(1);
    engine().time().setTimeScale(0);  // a lesson pauses
    stepFrames(60);
    EXPECT_FALSE(p->dealShown()) << "the picker stays up with the game frozen";
    EXPECT_FLOAT_EQ(p->transform()->localPosition().y, 3000);
    EXPECT_FALSE(p->lsSeled.empty() && p->lsSelSkill.empty()) << "the pick was applied";
}

}  // namespace
