/*
 * Checks how queued input turns into per-frame state. Events are injected, or left pending in a
 * fake window, and become visible when step() begins the next frame. Press and release edges last
 * for that one frame, while the held state stays until the release. The tests therefore alternate
 * between queuing and stepping, and a query made before the step still sees the old state.
 */
#include <stdexcept>

#include "UiFixture.h"

namespace {

using engine::InputEvent;
using engine::Vec2;
using uitest::FakeWindow;
using uitest::UiTest;

TEST_F(UiTest, PointerPressLastsOneFrameAndHoldUntilRelease) {
    input().injectPointerDown({100, 50});
    EXPECT_FALSE(input().getMouseButtonDown(0)) << "injected events wait for the next frame";
    step();
    EXPECT_TRUE(input().getMouseButtonDown(0));
    EXPECT_TRUE(input().getMouseButton(0));
    EXPECT_FALSE(input().getMouseButtonUp(0));
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().mousePosition(), (Vec2{100, 50}));
    EXPECT_FALSE(input().getMouseButtonDown(1));

    step();
    EXPECT_FALSE(input().getMouseButtonDown(0));
    EXPECT_TRUE(input().getMouseButton(0));

    input().injectPointerUp({120, 60});
    step();
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_FALSE(input().getMouseButton(0));
    // The touch is already gone in the frame of its release, although the button-up edge shows in
    // that same frame.
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().mousePosition(), (Vec2{120, 60}));

    step();
    EXPECT_FALSE(input().getMouseButtonUp(0));
}

TEST_F(UiTest, DownAndUpInOneFrameBothRegister) {
    input().injectPointerDown({10, 10});
    input().injectPointerUp({10, 10});
    step();
    EXPECT_TRUE(input().getMouseButtonDown(0));
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_FALSE(input().getMouseButton(0));
    // A touch that starts and ends within one frame is still counted for that frame; otherwise a
    // quick tap would go unnoticed by code that polls touches.
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_TRUE(input().anyKeyDown());
}

TEST_F(UiTest, ReleaseWithoutPressIsIgnored) {
    input().injectPointerUp({10, 10});
    step();
    EXPECT_FALSE(input().getMouseButtonUp(0));
}

TEST_F(UiTest, KeysDownHeldAndUp) {
    input().injectKeyDown("Space");
    step();
    EXPECT_TRUE(input().getKeyDown("Space"));
    EXPECT_TRUE(input().getKey("Space"));
    EXPECT_TRUE(input().anyKeyDown());
    input().injectKeyDown("Space");  // auto-repeat is not a new press
    step();
    EXPECT_FALSE(input().getKeyDown("Space"));
    EXPECT_TRUE(input().getKey("Space"));
    EXPECT_FALSE(input().anyKeyDown());
    input().injectKeyUp("Space");
    step();
    EXPECT_TRUE(input().getKeyUp("Space"));
    EXPECT_FALSE(input().getKey("Space"));
    step();
    EXPECT_FALSE(input().getKeyUp("Space"));
}

TEST_F(UiTest, HorizontalAxisFromArrowAndLetterKeys) {
    struct Case {
        std::vector<std::string> held;
        float axis;
    };
    // Opposite keys cancel, -1 + 1 = 0, while two keys for the same side still give -1 and not -2.
    // The w key has no part in this axis.
    const std::vector<Case> cases = {
        {{}, 0}, {{"Left"}, -1}, {{"a"}, -1}, {{"Right"}, 1}, {{"d"}, 1},
        {{"Left", "Right"}, 0}, {{"a", "Left"}, -1}, {{"w"}, 0},
    };
    for (const Case& c : cases) {
        for (const auto& k : c.held) input().injectKeyDown(k);
        step();
        EXPECT_EQ(input().getAxis("Horizontal"), c.axis) << ::testing::PrintToString(c.held);
        // Let go and step again, or the held keys would count in the next case.
        for (const auto& k : c.held) input().injectKeyUp(k);
        step();
    }
    EXPECT_THROW((void)input().getAxis("Jump"), std::invalid_argument);
}

TEST_F(UiTest, TypedTextDropsControlCharacters) {
    input().injectText("a\nb\x7f");
    input().injectText("\t");
    step();
    EXPECT_EQ(input().inputString(), "ab");
    // Newline, 0x7f and tab are dropped. Nothing is left of the second text, so it adds no key
    // stroke and the count stays at 1.
    ASSERT_EQ(input().keyStrokes().size(), 1u);
    step();
    EXPECT_EQ(input().inputString(), "");
}

class WindowInputTest : public UiTest {
protected:
    WindowInputTest() : UiTest(std::make_unique<FakeWindow>(800, 600)) {}
};

TEST_F(WindowInputTest, WindowEventsArriveAtBeginFrame) {
    input();  // the input service polls from its first frame on
    // FakeWindow::poll hands these over and clears the list, so each event arrives once, in the
    // coming frame.
    window->pending.push_back({InputEvent::Type::PointerDown, {5, 6}, {}, 0, 0});
    window->pending.push_back({InputEvent::Type::KeyDown, {}, "Escape", 0, 0});
    step();
    EXPECT_TRUE(input().getMouseButtonDown(0));
    EXPECT_EQ(input().mousePosition(), (Vec2{5, 6}));
    EXPECT_TRUE(input().getKeyDown("Escape"));
    // Escape is an ordinary key and asks for no quit. The Quit event does, and it shows as a flag
    // to read after the step, which still returns as usual.
    EXPECT_FALSE(eng().quitRequested());
    window->pending.push_back({InputEvent::Type::Quit, {}, {}, 0, 0});
    step();
    EXPECT_TRUE(eng().quitRequested());
}

}  // namespace
