#pragma once
// Every texture a frame needs, made once: pictures, look shapes and glyphs, placeholder parts
// and text runs. A path with no picture file is drawn from its look in assets/looks.csv.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/LookTable.h"
#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class FontSet;

class TextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // the picture file; null: draw the look or the placeholder
        int width = 0, height = 0;
        const LookTable::Look* look = nullptr;
        Color placeholder;               // fill colour of a path with neither file nor look
    };
    struct ShapeImage {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int border = 0;                  // corner size for nine-part stretching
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

    // The picture at <assets>/<path>.png, else the path's look; an unreadable file logs once.
    // A path with neither draws a plain placeholder (the content test lists such paths).
    const Picture& picture(const std::string& path);
    // The master picture of a look shape (null texture for Shape::None).
    const ShapeImage& shape(LookTable::Shape s);
    // A colour glyph at the colour font's size; null when there is no colour font or glyph.
    const TextImage* glyph(const std::string& utf8);
    const LookTable& looks() const { return looks_; }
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
    void loadLooks();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::filesystem::path assetsDir_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, TextImage> texts_;
    std::unordered_map<std::string, TextImage> glyphs_;
    std::unordered_map<int, ShapeImage> shapes_;
    LookTable looks_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
