/*
 * Builds each texture on first request, keeps it in a map by key, and hands out references or
 * pointers into that map. Failed loads and renders are stored too, with a null texture, so a bad
 * file or text is not tried again on each frame. Text runs are stamped with the frame counter that
 * endFrame advances, and only they are released before the destructor runs; pictures, shapes and
 * glyphs stay. The renderer and the font set are borrowed and must outlive the cache.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <string_view>
#include <system_error>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/ShapeArt.h"
#include "engine/Log.h"
#include "engine/ResourceError.h"
#include "engine/Resources.h"
#include "engine/TextWrap.h"

namespace engine::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, FontSet& fonts, std::filesystem::path assetsDir)
    : renderer_(renderer), fonts_(fonts), assetsDir_(std::move(assetsDir)) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (white_) {
        Uint32 pixels[16];
        for (auto& p : pixels) p = 0xffffffffu;
        // The pitch is in bytes: 4 pixels of 4 bytes make 16 per row.
        SDL_UpdateTexture(white_, nullptr, pixels, 4 * sizeof(Uint32));
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    loadLooks();
}

void TextureCache::loadLooks() {
    // Resources is rooted one level above the assets folder, so kPath is resolved from there. When
    // no text comes back, looks_ stays empty and nothing is logged here.
    if (auto text = Resources(assetsDir_.parent_path()).loadText(LookTable::kPath)) {
        try {
            // If parse throws, the assignment never happens and looks_ stays empty, so the game
            // still starts.
            looks_ = LookTable::parse(*text, LookTable::kPath);
        } catch (const ResourceError& e) {
            engine::log::warning(std::string("looks: ") + e.what() + "; pictures draw as plain boxes");
        }
    }
    if (!fonts_.colour() && !looks_.empty())
        engine::log::warning("no colour emoji font found (install fonts-noto-color-emoji); pictures draw without glyphs");
}

TextureCache::~TextureCache() {
    for (auto& [key, pic] : pictures_)
        if (pic.texture) SDL_DestroyTexture(pic.texture);
    for (auto* map : {&texts_, &glyphs_})
        for (auto& [key, img] : *map)
            if (img.texture) SDL_DestroyTexture(img.texture);
    for (auto& [key, sh] : shapes_)
        if (sh.texture) SDL_DestroyTexture(sh.texture);
    if (white_) SDL_DestroyTexture(white_);
}

const TextureCache::Picture& TextureCache::picture(const std::string& path) {
    auto it = pictures_.find(path);
    // The entry is kept whatever loadPicture found, which is why its warnings come once per path.
    // Entries are never erased and unordered_map does not move them on a rehash, so the returned
    // reference lasts as long as the cache.
    if (it == pictures_.end()) it = pictures_.emplace(path, loadPicture(path)).first;
    return it->second;
}

TextureCache::Picture TextureCache::loadPicture(const std::string& path) {
    Picture pic;
    pic.placeholder = PlaceholderArt::colorFor(path);
    // Set before the file is tried, so each early return below still carries the look and the
    // placeholder colour.
    pic.look = looks_.find(path);
    const std::filesystem::path file = assetsDir_ / std::filesystem::path(path + ".png");
    std::error_code ec;
    // With the error code overload a file system error counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return pic;
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        engine::log::warning("cannot read picture " + file.string() + " (" + IMG_GetError() + "); drawing a placeholder");
        return pic;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size must be read before the surface is freed. Freeing comes before the texture check so
    // that the failure path releases the surface too.
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        engine::log::warning("cannot upload picture " + file.string() + " (" + SDL_GetError() + "); drawing a placeholder");
        return pic;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pic.texture = texture;
    pic.width = w;
    pic.height = h;
    return pic;
}

const TextureCache::TextImage* TextureCache::text(const std::string& utf8, int pixelSize, int wrapWidth,
                                                  TextAlign align) {
    if (utf8.empty()) return nullptr;
    if (wrapWidth < 0) wrapWidth = 0;
    std::string key;
    key.reserve(utf8.size() + 24);
    // Size 24, wrap 300 and an alignment of value 1 make "24/300/1/Hello". The text goes last, so
    // slashes inside it cannot make two different requests share a key.
    key.append(std::to_string(pixelSize)).push_back('/');
    key.append(std::to_string(wrapWidth)).push_back('/');
    key.push_back(char('0' + int(align)));
    key.push_back('/');
    key.append(utf8);

    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextImage img;
        TTF_Font* font = fonts_.at(pixelSize);
        const int wrapAlign = align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                              : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER;
        // The alignment is a setting of the font object, which other runs of the same size may
        // share, so it is set again before each render.
        TTF_SetFontWrappedAlign(font, wrapAlign);
        // Our own line breaks (punctuation rules), then the font only breaks at them.
        const std::string lines = TextWrap::breakLines(utf8, wrapWidth, [font](std::string_view piece) {
            // A piece that cannot be measured counts as width 0.
            int w = 0, h = 0;
            return TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) == 0 ? w : 0;
        });
        // Wrap width 0 makes SDL_ttf break only at newlines, which keeps the breaks chosen above.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (surface) {
            img.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            img.width = surface->w;
            img.height = surface->h;
            SDL_FreeSurface(surface);
            if (img.texture) SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
        }
        it = texts_.emplace(std::move(key), img).first;
    }
    // Every request renews the stamp, also for a run whose render failed. The returned pointer
    // holds only until endFrame drops the entry, so ask again each frame instead of storing it.
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

const TextureCache::ShapeImage& TextureCache::shape(LookTable::Shape s) {
    auto it = shapes_.find(int(s));
    if (it != shapes_.end()) return it->second;
    ShapeImage img;
    const ShapeArt::Pixels px = ShapeArt::make(s);
    if (!px.argb.empty()) {
        img.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
        if (img.texture) {
            SDL_UpdateTexture(img.texture, nullptr, px.argb.data(), px.width * int(sizeof(Uint32)));
            SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
        }
        img.width = px.width;
        img.height = px.height;
        img.border = px.border;
    }
    return shapes_.emplace(int(s), img).first->second;
}

const TextureCache::TextImage* TextureCache::glyph(const std::string& utf8) {
    if (utf8.empty() || !fonts_.colour()) return nullptr;
    auto it = glyphs_.find(utf8);
    if (it == glyphs_.end()) {
        TextImage img;
        // Asked first because SDL_ttf would otherwise draw the font's missing-glyph box. An absent
        // glyph is stored with a null texture and gives null from then on.
        if (fonts_.colourHas(utf8)) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.colour(), utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
                img.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                img.width = surface->w;
                img.height = surface->h;
                SDL_FreeSurface(surface);
                if (img.texture) {
                    SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
                }
            }
        }
        it = glyphs_.emplace(utf8, img).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Sweeps come every 120 frames, so a run goes 601 to 720 frames after its last use. One
        // last used in frame 100 survives the sweep at 600 (age 500) and goes at 720 (age 620).
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
