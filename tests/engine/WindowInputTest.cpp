// Events a window reports reach Input at the next frame.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/null/NullWindow.h"
#include "tests/support/TestEngine.h"

namespace {

class WindowInputTest : public TestEngine {};

TEST_F(WindowInputTest, TypedTextAndBackspaceArriveFromTheWindow) {
    // Input is fetched before the events are pushed, so it is in place when the frame delivers
    // them.
    auto& input = engine().service<engine::Input>();
    engine::InputEvent text;
    text.type = engine::InputEvent::Type::Text;
    text.key = "水晶";
    window().pushEvent(text);
    engine::InputEvent back;
    back.type = engine::InputEvent::Type::KeyDown;
    back.key = "Backspace";
    window().pushEvent(back);
    stepFrames(1);
    // Backspace arrives as a key press and adds no character to the typed text. Both events come
    // through in one frame.
    EXPECT_EQ(input.inputString(), "水晶");
    EXPECT_TRUE(input.getKeyDown("Backspace"));
}

TEST_F(WindowInputTest, WindowCloseAsksTheEngineToQuit) {
    // The result is dropped: the call is there to have Input in place before the event.
    engine().service<engine::Input>();
    engine::InputEvent quit;
    quit.type = engine::InputEvent::Type::Quit;
    window().pushEvent(quit);
    // Pushing the event changes nothing yet; the request is made when the next frame handles it.
    EXPECT_FALSE(engine().quitRequested());
    stepFrames(1);
    EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
