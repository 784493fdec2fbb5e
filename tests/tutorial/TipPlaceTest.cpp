// Where a lesson ring's hand and its "点这里" stand: clear of the step's own
// speech box and portrait, and the words clear of the control, on the side of
// the ring the speech leaves free.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "tests/support/FreshGameTest.h"
#include "tutorial/TeachAim.h"
#include "tutorial/TeachKit.h"

namespace {

using engine::GameObject;
using engine::Rect;

bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) > std::max(a.x, b.x) && std::min(a.yMax(), b.yMax()) > std::max(a.y, b.y);
}

std::string str(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height)) + ")";
}

// A button near the bottom of the screen and a lesson step over it: a dim backdrop,
// the mage's speech box and the ring on the button, as the hero page's level-up step.
class TipPlace : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        kit = std::make_unique<TeachKit>(TeachKit{engine()});
        canvas = engine().createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        button = kit->box(canvas, "btnUp", {-100, -120}, {220, 80}, TeachKit::kBox, true);
        step = kit->at(canvas, "step", {0, 0}, {1280, 720});
        kit->surface(step, nullptr, true);
    }

    // The speech box at `at` (from the screen centre); its portrait is at its left.
    void speech(engine::Vec2 at) { kit->speech(step, "box", at, "法师", TeachKit::kMage, &box, &logo); }

    void ring() {
        quan = kit->pointer(step, "quan", {0, 0}, {240, 96}, nullptr, &hand);
        TeachKit::aim(quan, [b = engine::Ref<GameObject>(button)] { return b.get(); });
    }

    static Rect rectOf(GameObject* go) { return engine::RectTransform::of(go)->screenRect(); }
    GameObject* words() { return hand->transform()->find("Text")->gameObject(); }

    // Over `frames` frames the hand and its words never touch the speech box (the
    // portrait lies on it) and the words never touch the button.
    void expectClear(int frames) {
        for (int f = 0; f < frames; ++f) {
            stepFrames(1);
            const Rect b = rectOf(box);
            ASSERT_FALSE(overlap(rectOf(hand), b)) << "frame " << f << ": hand " << str(rectOf(hand)) << " on box " << str(b);
            ASSERT_FALSE(overlap(rectOf(words()), b))
                << "frame " << f << ": words " << str(rectOf(words())) << " on box " << str(b);
            ASSERT_FALSE(overlap(rectOf(words()), rectOf(logo))) << "frame " << f;
            ASSERT_FALSE(overlap(rectOf(words()), rectOf(button))) << "frame " << f;
        }
    }

    std::unique_ptr<TeachKit> kit;  // made with the engine
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    GameObject* step = nullptr;
    GameObject* box = nullptr;
    GameObject* logo = nullptr;
    GameObject* quan = nullptr;
    GameObject* hand = nullptr;
};

TEST_F(TipPlace, WithoutSpeechTheHandStandsBelowAndRightOfTheRingWithItsWordsUnderIt) {
    ring();
    stepFrames(2);
    const Rect r = rectOf(quan);
    const Rect h = rectOf(hand);
    EXPECT_GT(h.x + h.width / 2, r.xMax()) << str(h) << " by " << str(r);
    EXPECT_LT(h.y + h.height / 2, r.y) << str(h) << " by " << str(r);
    EXPECT_LT(rectOf(words()).yMax(), h.y + h.height / 2);
}

TEST_F(TipPlace, ASpeechBelowAndRightOfTheRingSendsTheTipToItsOtherSide) {
    // Where the hand would stand with its words, the box with the portrait at its left end.
    speech({330, -210});
    ring();
    expectClear(240);
    const Rect r = rectOf(quan);
    EXPECT_LT(rectOf(hand).xMax(), r.x + r.width / 2) << "left of the ring, away from the speech";
}

TEST_F(TipPlace, ASpeechThatOpensAfterTheRingMovesTheTipOffIt) {
    speech({330, -210});
    box->setActive(false);
    ring();
    stepFrames(5);
    box->setActive(true);
    stepFrames(1);  // the move comes with the frame after the speech opens
    expectClear(240);
}

TEST_F(TipPlace, AStepWhoseSpeechLeavesNoSideFreeStillKeepsTheTipOnTheScreen) {
    // A box across the whole width under the ring and a strip across it through the ring.
    speech({0, -300});
    engine::RectTransform::of(box)->setSizeDelta({3000, 120});
    kit->box(step, "strip", {0, -120}, {3000, 40}, TeachKit::kBox, false);
    ring();
    stepFrames(30);
    const Rect screen{0, 0, float(engine().screenWidth()), float(engine().screenHeight())};
    for (GameObject* part : {hand, words()}) {
        const Rect p = rectOf(part);
        EXPECT_TRUE(p.x >= screen.x && p.y >= screen.y && p.xMax() <= screen.xMax() && p.yMax() <= screen.yMax())
            << part->name() << " " << str(p);
    }
}

}  // namespace
