#pragma once
// The whole game in a real SDL window: scenes and templates registered, a save past
// the tutorials, mouse clicks pushed into SDL's queue and screenshots kept in
// CL_SHOT_DIR when it is set.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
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
    int width() const { return w_; }
    int height() const { return h_; }

    engine::Engine& engine() { return *engine_; }
    void stepFrames(int n);
    bool stepUntilScene(std::string_view name, int frames = 20);

    static void push(SDL_Event e);
    static SDL_Event motion(int x, int y);
    static SDL_Event button(Uint32 type, int x, int y);
    // Clicks the centre of an active interface element with the mouse: move and
    // press in one frame, move and release in the next.
    void click(std::string_view path);

    // Saves the last frame as <name>.png in the shot folder and loads it back.
    Shot screenshot(const std::string& name);
    // Pixels of an element's rectangle that stand out from its most common colour
    // (letters, icons, rings drawn over the element's fill).
    int markedPixels(const Shot& shot, const engine::GameObject* go) const;

    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path shotDir_;
    SingtonData* sd = nullptr;

private:
    int w_ = 1600, h_ = 720;
};

}  // namespace sdltest
