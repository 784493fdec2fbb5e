#pragma once
// The CJK font opened once per pixel size, and the colour font for picture glyphs.
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class FontSet {
public:
    struct FontFile {
        std::string path;
        int index = 0;  // face inside a .ttc collection
    };

    // Opens `fontPath`, or the CJK font fontconfig finds when it is empty.
    // Throws std::runtime_error naming the fontPath setting when no usable font is there.
    explicit FontSet(const std::string& fontPath);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font at a pixel size (clamped to a sane range); never null.
    TTF_Font* at(int pixelSize);
    const FontFile& file() const { return file_; }
    // The colour font at its own pixel size; null when none was found (pictures then draw without glyphs).
    TTF_Font* colour() const { return colour_; }
    const std::string& colourPath() const { return colourPath_; }
    // Whether the colour font has a glyph for every character of the UTF-8 text.
    bool colourHas(const std::string& utf8) const;

    static constexpr int kMinSize = 6;
    static constexpr int kMaxSize = 160;

    // A font file holding simplified Chinese glyphs, as fontconfig knows it; empty path if none.
    static FontFile findCjkFont();
    // A colour emoji font file as fontconfig knows it (Noto Color Emoji from fonts-noto-color-emoji); "" if none.
    static std::string findColourFont();
    // The one size the colour font's bitmaps come in.
    static constexpr int kColourSize = 109;

private:
    FontFile file_;
    bool ttfUp_ = false;
    std::map<int, TTF_Font*> sizes_;
    TTF_Font* colour_ = nullptr;
    std::string colourPath_;
};

}  // namespace engine::sdl
