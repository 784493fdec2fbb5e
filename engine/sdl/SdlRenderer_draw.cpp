// Drawing of single requests: pictures, placeholders, text and clip names.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(math::clamp01(v) * 255.0f)); }

Color tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr int kClipFontSize = 13;

}  // namespace

bool SdlRenderer::offScreen(const Quad& q) const {
    const float r = 0.5f * std::sqrt(q.w * q.w + q.h * q.h) + 2.0f;
    return q.cx + r < 0 || q.cx - r > float(width_) || q.cy + r < 0 || q.cy - r > float(height_);
}

void SdlRenderer::drawRequest(const DrawRequest& req, Quad quad, float fontScale) {
    if (req.color.a <= 0) return;
    // Negative sizes come from mirrored scales.
    if (quad.w < 0) { quad.w = -quad.w; quad.flipX = true; }
    if (quad.h < 0) { quad.h = -quad.h; quad.flipY = true; }
    if (req.flipX) quad.flipX = !quad.flipX;
    quad.angle = -req.rotation;
    switch (req.kind) {
        case DrawKind::Sprite:
        case DrawKind::Image:
            if (!offScreen(quad)) drawSprite(req, quad);
            if (!req.clip.empty()) drawClipLabel(req.clip, quad);
            break;
        case DrawKind::Text:
            drawText(req, quad, fontScale);
            break;
    }
}

void SdlRenderer::blit(SDL_Texture* texture, int texW, int texH, const Quad& q, Color color, float fill) {
    fill = math::clamp01(fill);
    if (!texture || fill <= 0 || q.w <= 0 || q.h <= 0) return;
    SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(texture, channel(color.a));
    SDL_Rect src{0, 0, texW, texH};
    if (fill < 1) {
        src.w = std::max(1, int(std::lround(float(texW) * fill)));
        if (q.flipX) src.x = texW - src.w;  // the mirrored picture's left part is the file's right part
    }
    const SDL_FRect dst{q.cx - q.w * 0.5f, q.cy - q.h * 0.5f, q.w * fill, q.h};
    const SDL_FPoint pivot{q.w * 0.5f, q.h * 0.5f};  // turn about the whole rectangle's centre
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(context_->renderer(), texture, &src, &dst, double(q.angle), &pivot, SDL_RendererFlip(flip));
}

void SdlRenderer::drawSprite(const DrawRequest& req, const Quad& quad) {
    if (req.sprite.empty()) {
        blit(cache_.white(), 4, 4, quad, req.color, req.fillAmount);
        return;
    }
    const TextureCache::Picture& pic = cache_.picture(req.sprite);
    if (pic.texture)
        blit(pic.texture, pic.width, pic.height, quad, req.color, req.fillAmount);
    else
        drawPlaceholder(pic, req, quad);
}

void SdlRenderer::drawPlaceholder(const TextureCache::Picture& pic, const DrawRequest& req, const Quad& quad) {
    const Color fill = tint(pic.placeholder, req.color);
    blit(cache_.white(), 4, 4, quad, fill, req.fillAmount);
    drawFrame(quad, PlaceholderArt::frameColor(fill));
    if (quad.w < 12 || quad.h < 10 || pic.label.empty()) return;
    // Small and faint in the top-left corner, so a label drawn over the picture still reads.
    const int size = std::clamp(int(quad.h * 0.25f), 9, 14);
    const TextureCache::TextImage* label = cache_.text(pic.label, size, 0, TextAlign::Center);
    if (!label) return;
    const float room = quad.w - 6;
    const float scale = std::min(1.0f, room / float(label->width));
    if (scale < 0.3f) return;
    Quad lq = quad;
    lq.w = float(label->width) * scale;
    lq.h = float(label->height) * scale;
    lq.flipX = lq.flipY = false;
    if (quad.angle == 0) {
        lq.cx = quad.cx - quad.w * 0.5f + 3 + lq.w * 0.5f;
        lq.cy = quad.cy - quad.h * 0.5f + 2 + lq.h * 0.5f;
        if (scale == 1) {  // whole pixels keep the glyphs sharp
            lq.cx = std::round(lq.cx - lq.w * 0.5f) + lq.w * 0.5f;
            lq.cy = std::round(lq.cy - lq.h * 0.5f) + lq.h * 0.5f;
        }
    }
    Color ink = PlaceholderArt::labelColor(fill);
    ink.a = req.color.a * 0.6f;
    blit(label->texture, label->width, label->height, lq, ink, 1);
}

void SdlRenderer::drawFrame(const Quad& q, Color color) {
    // Four thin strips turned with the picture; they batch with the fill.
    const float t = (q.w > 8 && q.h > 8) ? 2.0f : 1.0f;
    if (q.w <= 2 * t || q.h <= 2 * t) return;
    const float rad = q.angle * kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const struct { float dx, dy, w, h; } strips[4] = {
        {0, -(q.h - t) * 0.5f, q.w, t},
        {0, (q.h - t) * 0.5f, q.w, t},
        {-(q.w - t) * 0.5f, 0, t, q.h - 2 * t},
        {(q.w - t) * 0.5f, 0, t, q.h - 2 * t},
    };
    for (const auto& s : strips) {
        Quad edge;
        edge.cx = q.cx + s.dx * cs - s.dy * sn;
        edge.cy = q.cy + s.dx * sn + s.dy * cs;
        edge.w = s.w;
        edge.h = s.h;
        edge.angle = q.angle;
        blit(cache_.white(), 4, 4, edge, color, 1);
    }
}

void SdlRenderer::drawText(const DrawRequest& req, const Quad& quad, float fontScale) {
    if (req.text.empty()) return;
    const int size = std::clamp(int(std::lround(float(req.fontSize) * fontScale)), FontSet::kMinSize,
                                FontSet::kMaxSize);
    const TextureCache::TextImage* img = cache_.text(req.text, size, 0, req.align);
    // Too wide for its box: wrap at the box width.
    if (img && float(img->width) > quad.w + 1 && quad.w >= float(size))
        img = cache_.text(req.text, size, int(quad.w), req.align);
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
    const SDL_FPoint pivot{quad.cx - left, quad.cy - top};
    SDL_RenderCopyExF(context_->renderer(), tex, nullptr, &dst, double(quad.angle), &pivot, SDL_FLIP_NONE);
}

void SdlRenderer::drawClipLabel(const std::string& clip, const Quad& quad) {
    const TextureCache::TextImage* img = cache_.text(clip, kClipFontSize, 0, TextAlign::Center);
    if (!img) return;
    const float tw = float(img->width), th = float(img->height);
    const SDL_FRect dst{std::round(quad.cx - tw * 0.5f), std::round(quad.cy - quad.h * 0.5f - th - 1), tw, th};
    if (dst.x > float(width_) || dst.x + tw < 0 || dst.y > float(height_) || dst.y + th < 0) return;
    SDL_Renderer* r = context_->renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 150);
    const SDL_FRect back{dst.x - 2, dst.y, tw + 4, th};
    SDL_RenderFillRectF(r, &back);
    SDL_SetTextureColorMod(img->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(img->texture, 255);
    SDL_RenderCopyF(r, img->texture, nullptr, &dst);
}

}  // namespace engine::sdl
