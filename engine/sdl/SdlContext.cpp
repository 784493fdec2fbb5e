/*
 * Opens the SDL video session in order (library, subsystem, window, renderer, fonts) and closes it
 * in reverse. A failure at any step undoes the earlier ones and throws.
 */
#include "engine/sdl/SdlContext.h"

#include "engine/sdl/SdlLibrary.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::sdl {

namespace {

std::runtime_error windowError(const std::string& what) {
    return std::runtime_error(what + " (SDL: " + SDL_GetError() +
                              "); set DISPLAY to a running X server, or start the game with --headless");
}

}  // namespace

SdlContext::SdlContext(const SdlOptions& options) : options_(options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as finger events only
    SdlLibrary::acquire();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // The error text is read before release, which may shut SDL down.
        const auto error = windowError("cannot start SDL video");
        SdlLibrary::release();
        throw error;
    }
    videoUp_ = true;
    // A throwing constructor skips the destructor, so the handler below repeats its clean-up.
    // Fonts come last, so there are none to close there.
    try {
        const int w = std::max(1, options.width);
        const int h = std::max(1, options.height);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!window_) throw windowError("cannot open a window");
        const Uint32 sync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | sync);
        // Software drawing is the fallback when no accelerated renderer can be made; it is created
        // without the vsync flag.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw windowError("cannot create a renderer for the window");
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        fonts_ = std::make_unique<FontSet>(options.fontPath);
    } catch (...) {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SdlLibrary::release();
        throw;
    }
}

SdlContext::~SdlContext() {
    // Reset by hand because members are otherwise destroyed after this body, when SDL may already
    // have quit.
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SdlLibrary::release();
}

int SdlContext::pixelWidth() const {
    int w = 0, h = 0;
    // On scaled displays the output can have more pixels than the window has units; the window
    // size serves only if the query fails.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlContext::pixelHeight() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

}  // namespace engine::sdl
