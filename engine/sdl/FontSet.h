#pragma once
// The CJK font opened once per pixel size.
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

    static constexpr int kMinSize = 6;
    static constexpr int kMaxSize = 160;

    // A font file holding simplified Chinese glyphs, as fontconfig knows it; empty path if none.
    static FontFile findCjkFont();

private:
    FontFile file_;
    bool ttfUp_ = false;
    std::map<int, TTF_Font*> sizes_;
};

}  // namespace engine::sdl
