#pragma once
// Draws a frame's requests: the world through the camera, then the interface on top.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Backend.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Texture;

namespace engine::sdl {

class SdlContext;

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(std::shared_ptr<SdlContext> context);

    void present(const DrawList& frame) override;
    bool saveScreenshot(const std::string& pngPath) override;

    TextureCache& cache() { return cache_; }

private:
    // A request's rectangle in window pixels (origin top-left), before rotation.
    struct Quad {
        float cx = 0, cy = 0, w = 0, h = 0;
        float angle = 0;  // clockwise degrees, as SDL turns
        bool flipX = false, flipY = false;
    };

    void draw(const DrawList& frame);
    void drawRequest(const DrawRequest& req, Quad quad, float fontScale);
    void drawSprite(const DrawRequest& req, const Quad& quad);
    void drawPlaceholder(const TextureCache::Picture& pic, const DrawRequest& req, const Quad& quad);
    void drawText(const DrawRequest& req, const Quad& quad, float fontScale);
    // A path's look: its shape, glyph and caption over the quad.
    void drawLook(const LookTable::Look& look, const DrawRequest& req, const Quad& quad);
    void drawCaption(const std::string& caption, Color onColor, const Quad& area, float alpha);
    // A shape stretched in nine parts so its corners keep their size.
    void blitNine(const TextureCache::ShapeImage& shape, const Quad& quad, Color color);
    // Draws `texture` over the quad, cut to `fill` of its width from the left.
    void blit(SDL_Texture* texture, int texW, int texH, const Quad& quad, Color color, float fill);
    void drawFrame(const Quad& quad, Color color);
    bool offScreen(const Quad& quad) const;

    std::shared_ptr<SdlContext> context_;
    TextureCache cache_;
    DrawList last_;
    bool presented_ = false;
    // Type sizes found for texts shrunk into their box, so later frames skip the search.
    std::unordered_map<std::string, int> fitSizes_;
    int width_ = 0, height_ = 0;  // output size of the frame being drawn
};

}  // namespace engine::sdl
