/*
 * Checks how pointer input turns into button clicks, from the hit element up to the object that
 * handles the event. The fixture places two buttons apart on one canvas and counts their clicks,
 * and the tests press, move and release at screen points taken from the elements' centres. Further
 * tests cover how a button's state changes the drawn picture without changing the image's own
 * settings, and how a scroll view takes a drag away from a button inside it.
 */
#include "engine/Button.h"
#include "engine/ScrollRect.h"
#include "UiFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Vec2;
using uitest::EventLog;
using uitest::UiTest;

// The canvas origin is the screen centre, (640, 360), so Ok is centred at (440, 360) and covers x
// 360 to 520 and y 330 to 390. The point (10, 10) used below lies outside both buttons.
class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        canvas = makeCanvas("Canvas")->gameObject();
        okImage = makeImage(canvas, "Ok", {-200, 0}, {160, 60});
        ok = okImage->gameObject()->addComponent<Button>();
        ok->onClick.addListener([this] { ++okClicks; });
        other = makeImage(canvas, "Other", {200, 0}, {160, 60})->gameObject()->addComponent<Button>();
        other->onClick.addListener([this] { ++otherClicks; });
    }
    Vec2 okAt() { return centerOf(ok->gameObject()); }
    Vec2 otherAt() { return centerOf(other->gameObject()); }
    GameObject* canvas;
    engine::Image* okImage;
    Button* ok;
    Button* other;
    int okClicks = 0;
    int otherClicks = 0;
};

TEST_F(ButtonTest, ClickFiresOnReleaseOverThePressedButton) {
    press(okAt());
    EXPECT_EQ(okClicks, 0);
    release(okAt());
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

// Neither a press on one button with release on the other, nor a press with release over empty
// canvas, makes a click.
TEST_F(ButtonTest, ReleaseElsewhereClicksNothing) {
    press(okAt());
    release(otherAt());
    press(otherAt());
    release({10, 10});
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(ButtonTest, LeavingAndComingBackStillClicks) {
    press(okAt());
    moveTo({10, 10});
    moveTo(okAt());
    release(okAt());
    EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, TapWithinOneFrameClicks) {
    // Both events are queued before a single step, so the input must keep each of them and not
    // just the final "up" state.
    input().injectPointerDown(okAt());
    input().injectPointerUp(okAt());
    step();
    EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, NotInteractableOrInactiveBlocksClick) {
    ok->setInteractable(false);
    tap(okAt());
    EXPECT_EQ(okClicks, 0);
    EXPECT_TRUE(events().isPointerOverGameObject(okAt())) << "a disabled button still covers the field";
    ok->setInteractable(true);
    tap(okAt());
    EXPECT_EQ(okClicks, 1);
    // Unlike a disabled button, an inactive object takes no part at all; the count stays at 1.
    ok->gameObject()->setActive(false);
    tap(okAt());
    EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, LabelOverButtonPassesTheTapToIt) {
    // A label child without raycast target and one with it: both reach the button.
    auto* label = makeElement(ok->gameObject(), "Label", {0, 0}, {100, 40});
    // The label's image is now the topmost hit but has no click handler, so the event climbs to
    // the parent button.
    label->addComponent<engine::Image>()->setRaycastTarget(true);
    tap(okAt());
    EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeRemoved) {
    int extra = 0;
    const int id = ok->onClick.addListener([&] { ++extra; });
    tap(okAt());
    ok->onClick.removeListener(id);
    tap(okAt());
    EXPECT_EQ(extra, 1);
    // The fixture's own listener counted both taps, so removing one id left the other in place.
    EXPECT_EQ(okClicks, 2);
    ok->onClick.removeAllListeners();
    tap(okAt());
    EXPECT_EQ(okClicks, 2);
}

TEST_F(ButtonTest, ColourTintFollowsTheState) {
    std::vector<engine::DrawRequest> drawn;
    auto drawnColor = [&] {
        // Emptied first so that the search sees only the current frame's requests.
        drawn.clear();
        engine::Canvas::collectAll(eng(), drawn);
        for (const auto& r : drawn)
            if (r.objectName == "Ok") return r.color;
        return engine::Color::clear();
    };
    okImage->setColor({1, 0, 0, 1});
    EXPECT_EQ(drawnColor(), (engine::Color{1, 0, 0, 1}));
    press(okAt());
    const float p = ok->colors().pressedColor.r;
    // The tint is multiplied in: red is 1 x p, while green and blue stay 0 whatever the tint.
    EXPECT_EQ(drawnColor(), (engine::Color{p, 0, 0, 1}));
    EXPECT_EQ(okImage->color(), (engine::Color{1, 0, 0, 1})) << "the tint is not written into the colour";
    release(okAt());
    ok->setInteractable(false);
    EXPECT_FLOAT_EQ(drawnColor().a, ok->colors().disabledColor.a);
}

TEST_F(ButtonTest, SpriteSwapShowsStatePictures) {
    okImage->setSprite("ui/btn");
    ok->setTransition(engine::Selectable::Transition::SpriteSwap);
    ok->setSpriteState({"", "ui/btn_down", "ui/btn_off"});
    EXPECT_EQ(okImage->activeSprite(), "ui/btn");
    press(okAt());
    EXPECT_EQ(okImage->activeSprite(), "ui/btn_down");
    release(okAt());
    EXPECT_EQ(okImage->activeSprite(), "ui/btn");
    ok->setInteractable(false);
    EXPECT_EQ(okImage->activeSprite(), "ui/btn_off");
    EXPECT_EQ(okImage->sprite(), "ui/btn");
    // Leaving SpriteSwap drops the swapped picture at once, although the button is still disabled.
    ok->setTransition(engine::Selectable::Transition::ColorTint);
    EXPECT_EQ(okImage->activeSprite(), "ui/btn");
}

TEST_F(ButtonTest, DragTakenByScrollViewCancelsClick) {
    auto* view = makeImage(canvas, "View", {0, -200}, {400, 100})->gameObject();
    auto* content = makeElement(view, "Content", {0, 0}, {1200, 100});
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setContent(engine::RectTransform::of(content));
    scroll->setVertical(false);
    // Without inertia the content stops with the pointer, so its position can be compared exactly.
    scroll->setInertia(false);
    auto* inner = makeImage(content, "Inner", {0, 0}, {100, 80})->gameObject()->addComponent<Button>();
    int innerClicks = 0;
    inner->onClick.addListener([&] { ++innerClicks; });

    const Vec2 at = centerOf(inner->gameObject());
    press(at);
    moveTo(at + Vec2{20, 0});  // past the threshold: the scroll view takes the drag
    moveTo(at + Vec2{40, 0});
    release(at + Vec2{40, 0});
    EXPECT_EQ(innerClicks, 0);
    // The pointer moved 40, but the first 20 went into starting the drag, so the content follows
    // only the rest. It is 1200 wide in a 400 wide view, so 20 is far from its limits.
    EXPECT_FLOAT_EQ(centerOf(inner->gameObject()).x, at.x + 20) << "the drag moved the content";

    // A small wobble below the drag threshold is still a tap.
    const Vec2 at2 = centerOf(inner->gameObject());
    press(at2);
    moveTo(at2 + Vec2{4, 0});
    release(at2 + Vec2{4, 0});
    EXPECT_EQ(innerClicks, 1);
}

TEST_F(ButtonTest, EventsGoToTheFirstHandlerUpTheHierarchy) {
    GameObject* panel = makeImage(canvas, "Panel", {0, 200}, {400, 200})->gameObject();
    auto* log = panel->addComponent<EventLog>();
    // The icon has no handler, so the panel's log gets what hits it. At 30 to the side the pointer
    // has left the icon, which reaches 25 from its centre, but is still over the panel, so no exit
    // is logged until the move to (10, 10).
    GameObject* icon = makeImage(panel, "Icon", {0, 0}, {50, 50})->gameObject();
    const Vec2 at = centerOf(icon);
    moveTo(at);
    press(at);
    moveTo(at + Vec2{5, 0});   // under the threshold: no drag yet
    moveTo(at + Vec2{30, 0});  // begin and first drag
    release(at + Vec2{30, 0});
    moveTo({10, 10});
    // A drag does not cancel the click here: the panel handles both, and no other object took the
    // drag over.
    const std::vector<std::string> want = {"enter", "down", "begin", "drag", "up", "click", "end", "exit"};
    EXPECT_EQ(log->events, want);
}

TEST_F(ButtonTest, EveryHandlerOnTheTargetObjectGetsTheEvent) {
    GameObject* panel = makeImage(canvas, "Panel", {0, 200}, {400, 200})->gameObject();
    auto* first = panel->addComponent<EventLog>();
    auto* second = panel->addComponent<EventLog>();
    second->setEnabled(false);
    tap(centerOf(panel));
    EXPECT_EQ(first->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_TRUE(second->events.empty()) << "disabled handlers are skipped";
}

}  // namespace
