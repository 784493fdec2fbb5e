// Drawing of a path's look: a shape in the look's tint, a colour glyph and a caption.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/DrawColor.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

namespace {

// Type sizes for captions. At the lower limit drawCaption stops shrinking, even if the words are
// still too wide.
constexpr int kMinCaption = 10;
constexpr int kMaxCaption = 34;

}  // namespace

// Layers go down in order: shape, glyph, caption. Each later one covers the earlier ones.
void SdlRenderer::drawLook(const LookTable::Look& look, const DrawRequest& req, const Quad& quad) {
    const Color shapeColor = tint(look.tint, req.color);
    if (look.shape != LookTable::Shape::None) {
        const TextureCache::ShapeImage& shape = cache_.shape(look.shape);
        // blitNine knows neither angle nor fill, so a turned or part-filled shape is stretched
        // whole instead, and its corners scale with it.
        if (shape.border > 0 && quad.angle == 0 && req.fillAmount >= 1)
            blitNine(shape, quad, shapeColor);
        else
            blit(shape.texture, shape.width, shape.height, quad, shapeColor, req.fillAmount);
    }
    Quad captionArea = quad;
    if (const TextureCache::TextImage* g = cache_.glyph(look.glyph)) {
        // The glyph's height comes from the shorter side and its width follows its own
        // proportions. In a 100 by 60 quad with size 0.5, a 40 by 20 glyph is drawn 60 by 30.
        const float side = std::min(quad.w, quad.h) * look.size;
        Quad gq = quad;
        gq.h = side;
        gq.w = side * float(g->width) / float(g->height);
        if (!look.caption.empty() && quad.angle == 0 && quad.w > quad.h * 1.6f) {
            // Icon and words: the glyph in a square at the left, the caption beside it.
            const float left = quad.cx - quad.w * 0.5f;
            // For a 200 by 50 quad the glyph is centred 27.5 from the left edge, and the caption
            // area runs from 50 to 197.5.
            gq.cx = left + quad.h * 0.55f;
            captionArea.w = quad.w - quad.h * 1.05f;
            captionArea.cx = left + quad.h * 1.0f + captionArea.w * 0.5f;
        }
        const Color ink = look.hasInk ? tint(look.ink, req.color) : req.color;
        // Fill is fixed at 1, so the glyph stays whole while the shape behind it is cut to the
        // request's fill.
        blit(g->texture, g->width, g->height, gq, ink, 1);
    }
    if (!look.caption.empty()) {
        // Without a shape there is no known colour behind the words, so the ink is chosen as if
        // they stood on black.
        const Color under = look.shape == LookTable::Shape::None ? Color{0, 0, 0, 1} : shapeColor;
        drawCaption(look.caption, under, captionArea, req.color.a);
    }
}

void SdlRenderer::drawCaption(const std::string& caption, Color onColor, const Quad& area, float alpha) {
    if (area.w < 8 || area.h < 8) return;
    int size = std::clamp(int(area.h * 0.5f), kMinCaption, kMaxCaption);
    const TextureCache::TextImage* img = cache_.text(caption, size, 0, TextAlign::Center);
    // Shrinks in steps of 2 until the words take at most 92% of the width, which leaves a small
    // margin at both sides.
    while (img && float(img->width) > area.w * 0.92f && size > kMinCaption) {
        size = std::max(kMinCaption, size - 2);
        img = cache_.text(caption, size, 0, TextAlign::Center);
    }
    if (!img) return;
    Color ink = PlaceholderArt::labelColor(onColor);
    ink.a = alpha;
    Quad q = area;
    q.w = float(img->width);
    q.h = float(img->height);
    // A mirrored quad must not mirror its words.
    q.flipX = q.flipY = false;
    if (q.angle == 0) {  // whole pixels keep the glyphs sharp
        // The left edge is rounded, not the centre, since an odd width needs a half-pixel centre:
        // width 15 at 20 starts at 13 and is centred on 20.5.
        q.cx = std::round(q.cx - q.w * 0.5f) + q.w * 0.5f;
        q.cy = std::round(q.cy - q.h * 0.5f) + q.h * 0.5f;
    }
    if (ink.r > 0.5f) {  // white words get a dark shadow so they read on any fill
        Quad shadow = q;
        shadow.cx += 1;
        shadow.cy += 2;
        blit(img->texture, img->width, img->height, shadow, Color{0, 0, 0, alpha * 0.7f}, 1);
    }
    blit(img->texture, img->width, img->height, q, ink, 1);
}

void SdlRenderer::blitNine(const TextureCache::ShapeImage& shape, const Quad& q, Color color) {
    if (!shape.texture || q.w <= 0 || q.h <= 0) return;
    SDL_SetTextureColorMod(shape.texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(shape.texture, channel(color.a));
    const int sb = shape.border;
    // Corners shrink once the quad is too small for two of them. With a border of 22 and a height
    // of 30 they become 15, and the middle row has no height and is skipped below.
    const float db = std::min({float(sb), q.w * 0.5f, q.h * 0.5f});
    const int sx[4] = {0, sb, shape.width - sb, shape.width};
    const int sy[4] = {0, sb, shape.height - sb, shape.height};
    const float left = q.cx - q.w * 0.5f, top = q.cy - q.h * 0.5f;
    // These cuts pair index by index with sx and sy, so each source cell lands in its own target
    // cell. Only the middle cells stretch.
    const float dx[4] = {left, left + db, left + q.w - db, left + q.w};
    const float dy[4] = {top, top + db, top + q.h - db, top + q.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(context_->renderer(), shape.texture, &src, &dst);
        }
}

}  // namespace engine::sdl
