#pragma once
// The SDL video session shared by the window and the renderer: window, renderer, fonts.
#include <memory>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlOptions.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlContext {
public:
    // Throws std::runtime_error naming the setting to fix when there is no window or font.
    explicit SdlContext(const SdlOptions& options);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    FontSet& fonts() { return *fonts_; }
    const SdlOptions& options() const { return options_; }

    // Drawable size in pixels (the window size unless the display scales).
    int pixelWidth() const;
    int pixelHeight() const;

private:
    SdlOptions options_;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
};

}  // namespace engine::sdl
