#pragma once
// The whole game in a real SDL window: scenes and templates registered, a save past
// the tutorials (or a new player's), mouse clicks pushed into SDL's queue and screenshots kept in
// CL_SHOT_DIR when it is set.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "tests/sdl/SdlFixture.h"

class SingtonData;

namespace sdltest {

class SdlGameTest : public SdlTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;
    // Window and layout size; call before SetUp (the default is 1600 x 720).
    void setSize(int w, int h) {
        w_ = w;
        h_ = h;
    }
    // Keeps the new player's save (every tutorial to come); call before SetUp.
    void keepNewPlayer() { newPlayer_ = true; }
    int width() const { return w_; }
    int height() const { return h_; }

    engine::Engine& engine() { return *engine_; }
    void stepFrames(int n);
    bool stepUntilScene(std::string_view name, int frames = 20);

    static void push(SDL_Event e);
    static SDL_Event motion(int x, int y);
    static SDL_Event button(Uint32 type, int x, int y);
    // Moves and presses at a screen point (y upwards) in one frame, moves and
    // releases in the next; the press must reach Input at that point.
    void clickAt(engine::Vec2 screen);
    // Clicks the centre of an active interface element with the mouse.
    void click(std::string_view path);

    // Saves the last frame as <name>.png in the shot folder and loads it back.
    Shot screenshot(const std::string& name);
    // Pixels of an element's rectangle that stand out from its most common colour
    // (letters, icons, rings drawn over the element's fill).
    int markedPixels(const Shot& shot, const engine::GameObject* go) const;
    // The save file's text in the data folder.
    std::string saveFile() const;

    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path shotDir_;
    SingtonData* sd = nullptr;

private:
    int w_ = 1600, h_ = 720;
    bool newPlayer_ = false;
};

}  // namespace sdltest
