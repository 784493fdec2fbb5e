/*
 * Draws a frame in two passes: world requests through the camera, then interface requests scaled
 * from their layout size to the real one. Both passes flip y, since frames count from the bottom
 * and SDL from the top. present shows the result and keeps a copy of the frame, which
 * saveScreenshot draws again.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/sdl/CameraMapping.h"
#include "engine/sdl/DrawColor.h"
#include "engine/sdl/SdlContext.h"
#include "engine/Log.h"

namespace engine::sdl {

SdlRenderer::SdlRenderer(std::shared_ptr<SdlContext> context)
    : context_(context), cache_(context->renderer(), context->fonts(), context->options().contentDir / "assets") {}

void SdlRenderer::present(const DrawList& frame) {
    draw(frame);
    SDL_RenderPresent(context_->renderer());
    cache_.endFrame();
    last_ = frame;
    presented_ = true;
}

void SdlRenderer::draw(const DrawList& frame) {
    SDL_Renderer* r = context_->renderer();
    // Read again on each draw so that a resized window takes effect; saveScreenshot also sizes its
    // surface from these.
    width_ = context_->pixelWidth();
    height_ = context_->pixelHeight();
    const Color bg = frame.camera.background;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(r);

    // World: through the camera, cut to its viewport.
    const CameraMapping camera(frame.camera, width_, height_);
    const Rect vp = camera.viewportPixels();
    // A degenerate camera has a scale of 0, and the whole world pass is skipped.
    if (camera.pixelsPerUnit() > 0) {
        // SDL wants the top edge: in a 720-pixel window, a viewport from y 100 to 600 starts at
        // 120.
        const SDL_Rect clip{int(std::lround(vp.x)), int(std::lround(float(height_) - vp.yMax())),
                            int(std::lround(vp.width)), int(std::lround(vp.height))};
        SDL_RenderSetClipRect(r, &clip);
        const float ppu = camera.pixelsPerUnit();
        for (const DrawRequest& req : frame.world) {
            const Vec2 c = camera.worldToScreen(req.center);
            drawRequest(req, Quad{c.x, float(height_) - c.y, req.size.x * ppu, req.size.y * ppu}, 1.0f);
        }
        SDL_RenderSetClipRect(r, nullptr);
    }

    // Interface: screen pixels of the size the frame was laid out for.
    const float sx = frame.screenWidth > 0 ? float(width_) / float(frame.screenWidth) : 1.0f;
    // A frame laid out 720 high and drawn at 360 gets 0.5; a layout height of 0 leaves sizes
    // unscaled.
    const float sy = frame.screenHeight > 0 ? float(height_) / float(frame.screenHeight) : 1.0f;
    // Remembers whether a mask is set, so the clip is lifted only when an unmasked request follows
    // a masked one.
    bool clipping = false;
    for (const DrawRequest& req : frame.interface) {
        if (req.masked) {
            const SDL_Rect clip{int(std::lround(req.mask.x * sx)), int(std::lround(float(height_) - req.mask.yMax() * sy)),
                                int(std::lround(req.mask.width * sx)), int(std::lround(req.mask.height * sy))};
            // A mask that rounds to nothing hides its request. The old clip may stay for now,
            // because the next request drawn replaces or lifts it.
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(r, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(r, nullptr);
            clipping = false;
        }
        drawRequest(req, Quad{req.center.x * sx, float(height_) - req.center.y * sy, req.size.x * sx, req.size.y * sy},
                    sy);
    }
    if (clipping) SDL_RenderSetClipRect(r, nullptr);
}

// Needs one presented frame, and returns false before that or when any step fails.
bool SdlRenderer::saveScreenshot(const std::string& pngPath) {
    if (!presented_) return false;
    // The presented buffer is gone after the swap: draw the last frame again and read it back.
    draw(last_);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        engine::log::warning(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // Reading comes straight after draw, with no present in between, while the pixels are still in
    // the back buffer.
    bool ok = SDL_RenderReadPixels(context_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0;
    if (!ok) engine::log::warning(std::string("screenshot: cannot read the frame (") + SDL_GetError() + ")");
    if (ok && IMG_SavePNG(shot, pngPath.c_str()) != 0) {
        engine::log::warning("screenshot: cannot write " + pngPath + " (" + IMG_GetError() + ")");
        ok = false;
    }
    // Read and write failures only clear ok, so the surface is freed on those paths too.
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine::sdl
