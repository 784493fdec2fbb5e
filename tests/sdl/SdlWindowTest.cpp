// Window size, platform events turned into input events, and start-up errors.
#include <cstdio>
#include <SDL2/SDL.h>

#include <fstream>
#include <stdexcept>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/sdl/SdlFixture.h"

namespace sdltest {
namespace {

using engine::InputEvent;
using engine::sdl::SdlWindow;
using Type = InputEvent::Type;

// Pushes hand-built SDL events through SDL's own queue and checks the engine input events that the
// window's poll hands back, in order and with unwanted ones absent. The free builder functions
// make one mouse, finger or key event each, and the fixture's pollAfter sends a batch and collects
// the result. The window has to be opened before a batch is sent. The remaining tests cover key
// names, the reported size, and fonts, where a bad font must stop start-up with a helpful message.
// The last test changes a process-wide environment variable and has to put it back.
TEST(SdlKeyNames, MapsTheDeveloperKeys) {
    // An empty name means the key has no engine name. Such keys yield no event at all, as the
    // Shift press in KeysQuitAndResizeBecomeEvents shows.
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_a, "a"},          {SDLK_z, "z"},          {SDLK_0, "0"},           {SDLK_9, "9"},
        {SDLK_LEFT, "Left"},    {SDLK_RIGHT, "Right"},  {SDLK_SPACE, "Space"},   {SDLK_ESCAPE, "Escape"},
        {SDLK_RETURN, "Return"}, {SDLK_F1, "F1"},       {SDLK_F12, "F12"},       {SDLK_UP, ""},
        {SDLK_LSHIFT, ""},      {SDLK_KP_1, ""},        {SDLK_BACKSPACE, "Backspace"}, {SDLK_DELETE, ""},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(SdlWindow::keyName(key), name) << "keycode " << key;
}

class WindowTest : public SdlTest {
protected:
    // Returns just what the given events produce. The first poll empties the queue of events that
    // opening the window caused; without it the exact size checks in the tests would count those
    // too.
    std::vector<InputEvent> pollAfter(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> out;
        backend_.window->poll(out);  // drain what the X server sent so far
        out.clear();
        // Takes each event by value because SDL_PushEvent wants a non-const pointer; SDL copies
        // the event into its queue, so the loop variable may die. A result of 1 means queued, 0
        // means filtered out and a negative value means failure.
        for (SDL_Event e : events) EXPECT_EQ(SDL_PushEvent(&e), 1);
        backend_.window->poll(out);
        return out;
    }
};

// Coordinates are window pixels with y growing downwards, as SDL reports them. Passing
// SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, so the window
// has to scale them.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks a press generated by holding the key down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

TEST_F(WindowTest, ReportsItsSizeAndAFullSafeArea) {
    open();
    EXPECT_EQ(backend_.window->width(), kWidth);
    EXPECT_EQ(backend_.window->height(), kHeight);
    EXPECT_EQ(backend_.window->safeArea(), (engine::Rect{0, 0, float(kWidth), float(kHeight)}));
}

// The engine's y grows upwards, so a mouse row becomes height - 1 - y. With 240 rows, 20 becomes
// 219, 0 becomes 239 and 239 becomes 0.
TEST_F(WindowTest, MouseButtonOneIsThePointerWithYFlipped) {
    open();
    const auto out = pollAfter({
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
        mouseMotion(30, 0),
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 239),
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5),              // not the pointer
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID),  // echo of a touch
    });
    // Five events go in and three come out: the right button and the mouse echo of a touch leave
    // no trace.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type, Type::PointerDown);
    EXPECT_EQ(out[0].position, (engine::Vec2{10, 219}));
    EXPECT_EQ(out[1].type, Type::PointerMove);
    EXPECT_EQ(out[1].position, (engine::Vec2{30, 239}));
    EXPECT_EQ(out[2].type, Type::PointerUp);
    EXPECT_EQ(out[2].position, (engine::Vec2{31, 0}));
}

// The first finger down owns the pointer until that same finger lifts. Finger 8 goes down, moves
// and lifts while 7 holds it, and none of that may reach the output.
TEST_F(WindowTest, FirstTouchDrivesThePointerInPixels) {
    open();
    const auto out = pollAfter({
        finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
        finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),   // a second finger is ignored
        finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
        finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
        finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
        finger(SDL_FINGERUP, 7, 1.0f, 1.0f),
        finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f),   // free again: the next touch takes over
    });
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, Type::PointerDown);
    // Touches scale by the full size: 0.5 * 320 = 160 and (1 - 0.25) * 240 = 180.
    EXPECT_EQ(out[0].position, (engine::Vec2{160, 180}));
    EXPECT_EQ(out[1].type, Type::PointerMove);
    EXPECT_EQ(out[1].position, (engine::Vec2{80, 120}));
    EXPECT_EQ(out[2].type, Type::PointerUp);
    EXPECT_EQ(out[2].position, (engine::Vec2{320, 0}));
    EXPECT_EQ(out[3].type, Type::PointerDown);
    // The top edge gives 240 here, while the mouse's top row gives 239, because a touch is a
    // fraction of the height and not a pixel row.
    EXPECT_EQ(out[3].position, (engine::Vec2{0, 240}));
}

TEST_F(WindowTest, KeysQuitAndResizeBecomeEvents) {
    open();
    // The event's size fields stay zero, yet kWidth and kHeight are expected below, so the size
    // has to come from the window and not from the event.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto out = pollAfter({
        key(SDL_KEYDOWN, SDLK_a),
        key(SDL_KEYDOWN, SDLK_a, 1),  // auto-repeat
        key(SDL_KEYUP, SDLK_a),
        key(SDL_KEYDOWN, SDLK_LSHIFT),
        key(SDL_KEYDOWN, SDLK_F5),
        resized,
        quit,
    });
    // Seven events go in and five come out: the auto-repeat and the unnamed Shift key are dropped.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].type, Type::KeyDown);
    EXPECT_EQ(out[0].key, "a");
    EXPECT_EQ(out[1].type, Type::KeyUp);
    EXPECT_EQ(out[1].key, "a");
    EXPECT_EQ(out[2].type, Type::KeyDown);
    EXPECT_EQ(out[2].key, "F5");
    EXPECT_EQ(out[3].type, Type::Resize);
    EXPECT_EQ(out[3].width, kWidth);
    EXPECT_EQ(out[3].height, kHeight);
    EXPECT_EQ(out[4].type, Type::Quit);
}

TEST_F(WindowTest, TypedTextBecomesATextEvent) {
    open();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array, so the copy is bounded by its size. The two characters
    // take six bytes in UTF-8 and fit with their terminator.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "水晶");
    const auto out = pollAfter({typed, key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, Type::Text);
    // Typed text travels in the same key field that holds key names, so the event type must be
    // read first to tell them apart.
    EXPECT_EQ(out[0].key, "水晶");
    EXPECT_EQ(out[1].type, Type::KeyDown);
    EXPECT_EQ(out[1].key, "Backspace");
}

TEST_F(WindowTest, UnusableFontIsAStartUpErrorNamingTheSetting) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // window tries to load it.
    std::ofstream(dir_ / "junk.ttf") << "not a font";
    std::vector<std::string> paths = {(dir_ / "missing.ttf").string(), (dir_ / "junk.ttf").string()};
    const char* latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // A real font without Chinese glyphs must be refused as well. This case runs only where that
    // font is installed.
    if (std::filesystem::exists(latinOnly)) paths.emplace_back(latinOnly);
    for (const auto& path : paths) {
        engine::sdl::SdlOptions options;
        options.fontPath = path;
        try {
            open(options);
            // Reached only if open returns normally, which means the bad font was accepted.
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("--font FILE"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST(SdlFontLookup, FontconfigFindsAChineseFontOrNothing) {
    using engine::sdl::FontSet;
    const FontSet::FontFile found = FontSet::findCjkFont();
    // Stops here before the environment is touched, so a machine without a Chinese font leaves
    // nothing to restore.
    ASSERT_FALSE(found.path.empty()) << "install fonts-wqy-microhei or fonts-noto-cjk";
    EXPECT_TRUE(std::filesystem::exists(found.path)) << found.path;

    // A configuration that knows no fonts at all.
    const auto conf = std::filesystem::temp_directory_path() / "cl-sdl-no-fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* old = std::getenv("FONTCONFIG_FILE");
    // Copied at once because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    // This second lookup has to see the new configuration, so a result remembered from the first
    // call would fail the test.
    const FontSet::FontFile none = FontSet::findCjkFont();
    bool threw = false;
    try {
        FontSet fonts("");
    } catch (const std::runtime_error& e) {
        threw = true;
        EXPECT_NE(std::string(e.what()).find("--font FILE"), std::string::npos) << e.what();
    }
    // Unset and empty are different states, so a variable that did not exist is removed again.
    // Otherwise later tests in this process would run without fonts.
    if (old) setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(conf);
    EXPECT_TRUE(none.path.empty()) << none.path;
    EXPECT_TRUE(threw);
}

}  // namespace
}  // namespace sdltest
