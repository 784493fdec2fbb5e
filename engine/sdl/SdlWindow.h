#pragma once
// The game window: its size and the pointer, key, quit and resize events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"

union SDL_Event;

namespace engine::sdl {

class SdlContext;

class SdlWindow : public Window {
public:
    explicit SdlWindow(std::shared_ptr<SdlContext> context);

    int width() const override;
    int height() const override;
    void poll(std::vector<InputEvent>& out) override;

    // Name of a key as the engine knows it ("a", "7", "Left", "F3", ...); "" for other keys.
    static std::string keyName(std::int32_t sdlKeycode);

private:
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // Window coordinates (origin top-left) to screen pixels (origin bottom-left).
    Vec2 fromWindow(int x, int y) const;

    std::shared_ptr<SdlContext> context_;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;  // the touch that drives the pointer
};

}  // namespace engine::sdl
