// Drawing of single requests: pictures, placeholders and text.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sdl/DrawColor.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {
namespace {

// Type shrunk to fit its box stays readable: no smaller than this.
constexpr int kMinFitSize = 10;

}  // namespace

// The test circle's radius is half the diagonal plus two spare pixels, so the answer holds at any
// angle. A 30 by 40 quad gives r = 27 and is skipped at the left once cx is below -27.
bool SdlRenderer::offScreen(const Quad& q) const {
    const float r = 0.5f * std::sqrt(q.w * q.w + q.h * q.h) + 2.0f;
    return q.cx + r < 0 || q.cx - r > float(width_) || q.cy + r < 0 || q.cy - r > float(height_);
}

// The quad comes by value because it is normalised here: the drawing methods below expect sizes
// that are not negative and an angle in SDL's sense.
void SdlRenderer::drawRequest(const DrawRequest& req, Quad quad, float fontScale) {
    if (req.color.a <= 0) return;
    // Negative sizes come from mirrored scales.
    if (quad.w < 0) { quad.w = -quad.w; quad.flipX = true; }
    if (quad.h < 0) { quad.h = -quad.h; quad.flipY = true; }
    // Toggled, not set: a request flip on a quad that is already mirrored by a negative width
    // cancels out and draws the picture unmirrored.
    if (req.flipX) quad.flipX = !quad.flipX;
    // Request rotation runs the other way from SDL's clockwise angle, so 30 becomes -30.
    quad.angle = -req.rotation;
    switch (req.kind) {
        case DrawKind::Sprite:
        case DrawKind::Image:
            if (!offScreen(quad)) drawSprite(req, quad);
            break;
        case DrawKind::Text:
            // Text skips the off-screen test here because its image can be larger than the quad;
            // drawText tests the real image size.
            drawText(req, quad, fontScale);
            break;
    }
}

void SdlRenderer::blit(SDL_Texture* texture, int texW, int texH, const Quad& q, Color color, float fill) {
    fill = math::clamp01(fill);
    if (!texture || fill <= 0 || q.w <= 0 || q.h <= 0) return;
    // Colour and alpha modulation stay on the texture after the call, and cached textures are
    // shared between requests, so both are set before each copy.
    SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(texture, channel(color.a));
    SDL_Rect src{0, 0, texW, texH};
    if (fill < 1) {
        // At least one source column is kept, since an empty source would show nothing: 4 columns
        // at fill 0.1 round to 0 and become 1.
        src.w = std::max(1, int(std::lround(float(texW) * fill)));
        if (q.flipX) src.x = texW - src.w;  // the mirrored picture's left part is the file's right part
    }
    const SDL_FRect dst{q.cx - q.w * 0.5f, q.cy - q.h * 0.5f, q.w * fill, q.h};
    // The pivot is relative to dst's corner and may lie outside it. A 200 wide quad at fill 0.25
    // has a dst 50 wide but still turns about x = 100, so a part-filled bar lines up with its full
    // one.
    const SDL_FPoint pivot{q.w * 0.5f, q.h * 0.5f};  // turn about the whole rectangle's centre
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(context_->renderer(), texture, &src, &dst, double(q.angle), &pivot, SDL_RendererFlip(flip));
}

// An empty path means a plain coloured rectangle. Otherwise a loaded texture wins over a look, and
// the placeholder is the last resort.
void SdlRenderer::drawSprite(const DrawRequest& req, const Quad& quad) {
    if (req.sprite.empty()) {
        blit(cache_.white(), 4, 4, quad, req.color, req.fillAmount);
        return;
    }
    const TextureCache::Picture& pic = cache_.picture(req.sprite);
    if (pic.texture)
        blit(pic.texture, pic.width, pic.height, quad, req.color, req.fillAmount);
    else if (pic.look)
        drawLook(*pic.look, req, quad);
    else
        drawPlaceholder(pic, req, quad);
}

void SdlRenderer::drawPlaceholder(const TextureCache::Picture& pic, const DrawRequest& req, const Quad& quad) {
    const Color fill = tint(pic.placeholder, req.color);
    blit(cache_.white(), 4, 4, quad, fill, req.fillAmount);
    // The frame goes round the whole quad even when the fill is cut, so a half-filled placeholder
    // still shows its full extent.
    drawFrame(quad, PlaceholderArt::frameColor(fill));
}

void SdlRenderer::drawFrame(const Quad& q, Color color) {
    // Four thin strips turned with the picture; they batch with the fill.
    const float t = (q.w > 8 && q.h > 8) ? 2.0f : 1.0f;
    // Without this, the side strips would get no height or a negative one, as they are 2 * t
    // shorter than the quad.
    if (q.w <= 2 * t || q.h <= 2 * t) return;
    const float rad = q.angle * kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // The side strips stop short of the top and bottom ones, so no corner is painted twice, which
    // would show with a translucent colour.
    const struct { float dx, dy, w, h; } strips[4] = {
        {0, -(q.h - t) * 0.5f, q.w, t},
        {0, (q.h - t) * 0.5f, q.w, t},
        {-(q.w - t) * 0.5f, 0, t, q.h - 2 * t},
        {(q.w - t) * 0.5f, 0, t, q.h - 2 * t},
    };
    for (const auto& s : strips) {
        Quad edge;
        // Each strip's centre is turned about the quad's centre. With y growing downwards this is
        // clockwise: at 90 degrees the top strip lands on the right.
        edge.cx = q.cx + s.dx * cs - s.dy * sn;
        edge.cy = q.cy + s.dx * sn + s.dy * cs;
        edge.w = s.w;
        edge.h = s.h;
        edge.angle = q.angle;
        blit(cache_.white(), 4, 4, edge, color, 1);
    }
}

// The text is first rendered unwrapped to learn its natural width, then wrapped, then shrunk if
// need be, and only then placed by its alignment.
void SdlRenderer::drawText(const DrawRequest& req, const Quad& quad, float fontScale) {
    if (req.text.empty()) return;
    int size = std::clamp(int(std::lround(float(req.fontSize) * fontScale)), FontSet::kMinSize,
                          FontSet::kMaxSize);
    const TextureCache::TextImage* img = cache_.text(req.text, size, 0, req.align);
    // Too wide for its box: wrap at the box width.
    const bool wrap = img && float(img->width) > quad.w + 1 && quad.w >= float(size);
    if (wrap) img = cache_.text(req.text, size, int(quad.w), req.align);
    // Lines that run past the bottom of their box: smaller type until they fit.
    if (img && float(img->height) > quad.h + 1 && size > kMinFitSize &&
        (wrap || req.text.find('\n') != std::string::npos)) {
        const int wrapAt = wrap ? int(quad.w) : 0;
        // The key holds each input the search depends on. The separators keep the numbers apart,
        // and the free text comes last so it can't be mistaken for one of them.
        std::string key = std::to_string(size) + '/' + std::to_string(wrapAt) + '/' + std::to_string(int(quad.h)) +
                          '/' + char('0' + int(req.align)) + req.text;
        if (auto known = fitSizes_.find(key); known != fitSizes_.end()) {
            if (const TextureCache::TextImage* fitted = cache_.text(req.text, known->second, wrapAt, req.align))
                img = fitted;
        } else {
            while (float(img->height) > quad.h + 1 && size > kMinFitSize) {
                // Smaller type both lowers the lines and fits more on each, so wrapped height goes
                // roughly with the square of the size. Size 40 at height 200 in a box of 100 tries
                // 28 next. The step of at least 1 makes the loop end, at kMinFitSize if nothing
                // fits.
                const float shrink = std::sqrt(quad.h / float(img->height));
                size = std::max(kMinFitSize, std::min(size - 1, int(float(size) * shrink)));
                const TextureCache::TextImage* smaller = cache_.text(req.text, size, wrapAt, req.align);
                if (!smaller) break;
                img = smaller;
            }
            // Dropping the entries costs only a new search for texts still in use.
            if (fitSizes_.size() >= 256) fitSizes_.clear();  // texts change; keep the memory small
            fitSizes_.emplace(std::move(key), size);
        }
    }
    if (!img) return;
    const float tw = float(img->width), th = float(img->height);
    float left = quad.cx - tw * 0.5f;
    if (req.align == TextAlign::Left) left = quad.cx - quad.w * 0.5f;
    if (req.align == TextAlign::Right) left = quad.cx + quad.w * 0.5f - tw;
    float top = quad.cy - th * 0.5f;
    if (quad.angle == 0) {  // whole pixels keep the glyphs sharp
        left = std::round(left);
        top = std::round(top);
    }
    if (left > float(width_) || left + tw < 0 || top > float(height_) || top + th < 0) return;

    SDL_Texture* tex = img->texture;
    SDL_SetTextureColorMod(tex, channel(req.color.r), channel(req.color.g), channel(req.color.b));
    SDL_SetTextureAlphaMod(tex, channel(req.color.a));
    const SDL_FRect dst{left, top, tw, th};
    // The box's centre seen from the image's corner, so left or right aligned text turns with its
    // box and not about its own middle. Flips are not applied, which keeps words readable in
    // mirrored quads.
    const SDL_FPoint pivot{quad.cx - left, quad.cy - top};
    SDL_RenderCopyExF(context_->renderer(), tex, nullptr, &dst, double(quad.angle), &pivot, SDL_FLIP_NONE);
}

}  // namespace engine::sdl
