#pragma once
// The whole game in a real SDL window (1600 x 720) over a temporary data
// folder, driven by mouse events pushed into SDL's queue, with screenshots
// (set CL_SHOT_DIR to keep them).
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
    static constexpr int kW = 1600;
    static constexpr int kH = 720;
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    void stepFrames(int n);
    bool stepUntilScene(std::string_view name, int frames = 20);

    static void push(SDL_Event e);
    static SDL_Event motion(int x, int y);
    static SDL_Event button(Uint32 type, int x, int y);
    // Moves and presses at a screen point (y upwards) in one frame, moves and
    // releases in the next; the press must reach Input at that point.
    void clickAt(engine::Vec2 screen);
    // Clicks the centre of an active interface element.
    void click(std::string_view path);

    // Saves the last frame and loads it back.
    Shot screenshot(const std::string& name);
    // Pixels of an element's rectangle that stand out from its most common colour.
    static int markedPixels(const Shot& shot, const engine::GameObject* go);
    std::string saveFile() const;

    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path shotDir_;
    SingtonData* sd = nullptr;
};

}  // namespace sdltest
