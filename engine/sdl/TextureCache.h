#pragma once
// Every texture a frame needs, made once: pictures, placeholder parts and text runs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class FontSet;

class TextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: draw the placeholder
        int width = 0, height = 0;
        Color placeholder;               // fill colour of the placeholder
        std::string label;               // last path element, shown on the placeholder
    };
    struct TextImage {
        SDL_Texture* texture = nullptr;  // white glyphs; tinted when drawn
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextureCache(SDL_Renderer* renderer, FontSet& fonts, std::filesystem::path assetsDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture at <assets>/<path>.png; a missing or unreadable file logs once and
    // yields a placeholder entry.
    const Picture& picture(const std::string& path);
    // A text run at a pixel size, wrapped at `wrapWidth` pixels (0 = only at line breaks);
    // null for empty text or text the font cannot render.
    const TextImage* text(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align);
    // A small opaque white texture for plain colour quads.
    SDL_Texture* white() const { return white_; }

    // Ends a frame: text runs unused for a while are released.
    void endFrame();

    std::size_t pictureCount() const { return pictures_.size(); }
    std::size_t textCount() const { return texts_.size(); }

    static constexpr std::uint64_t kTextKeepFrames = 600;

private:
    Picture loadPicture(const std::string& path);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::filesystem::path assetsDir_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, TextImage> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
