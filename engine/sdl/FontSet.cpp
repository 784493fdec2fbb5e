/*
 * Finds, opens and keeps the fonts that text is drawn with. The constructor settles on one file,
 * from the caller or from fontconfig, and proves it by opening it and testing a few Chinese
 * characters. After that, at() opens further sizes of the same file on first use and keeps them in
 * sizes_ until the destructor. The colour font is optional, and callers can ask colourHas whether
 * it covers a text.
 */
#include "engine/sdl/FontSet.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

namespace engine::sdl {

namespace {

// Glyphs every screen of the game needs: 水 晶 开 始.
constexpr FcChar32 kProbe[] = {0x6C34, 0x6676, 0x5F00, 0x59CB};

bool hasChineseGlyphs(TTF_Font* font) {
    return std::all_of(std::begin(kProbe), std::end(kProbe),
                       [font](FcChar32 c) { return TTF_GlyphIsProvided32(font, Uint32(c)) != 0; });
}

std::runtime_error fontError(const std::string& what) {
    return std::runtime_error(what +
                              "; pass --font FILE with a TTF/TTC font with simplified Chinese glyphs"
                              " (for example /usr/share/fonts/truetype/wqy/wqy-microhei.ttc from fonts-wqy-microhei)");
}

}  // namespace

// Walks fontconfig's candidates from best match to worst and takes the first whose character set
// holds all the probe characters. The language in the pattern only affects the order, so coverage
// is tested separately.
FontSet::FontFile FontSet::findCjkFont() {
    FontFile found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (!pattern) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, so a font stays in the list even when earlier ones already cover
    // its characters.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    if (fonts) {
        for (int i = 0; i < fonts->nfont && found.path.empty(); ++i) {
            FcPattern* font = fonts->fonts[i];
            FcCharSet* chars = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
                FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            const bool covers = std::all_of(std::begin(kProbe), std::end(kProbe),
                                            [chars](FcChar32 c) { return FcCharSetHasChar(chars, c) != 0; });
            if (!covers) continue;
            int index = 0;
            if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            // file points into memory owned by the font set, so the path is copied before the set
            // is destroyed below.
            found.path = reinterpret_cast<const char*>(file);
            found.index = index;
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    FcFini();  // the lookup is done once; nothing else here keeps fontconfig data
    return found;
}

std::string FontSet::findColourFont() {
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Color Emoji:color=true"));
    if (!pattern) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontMatch returns the closest font even when it is not a colour one, hence the FC_COLOR
    // test before its path is accepted.
    if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
        FcBool colour = FcFalse;
        FcChar8* file = nullptr;
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour &&
            FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    FcFini();
    return found;
}

bool FontSet::colourHas(const std::string& utf8) const {
    if (!colour_ || utf8.empty()) return false;
    // Decode UTF-8; joiners and variation selectors need no glyph of their own.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length, and 0 marks a byte that cannot start a
        // character. For E6 B0 B4 the length is 3, the lead byte contributes 6, and the two later
        // bytes extend it to 0x1B0 and then 0x6C34.
        const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Rejecting a sequence cut off by the end of the text keeps the loop below within the
        // string.
        if (len == 0 || i + std::size_t(len) > utf8.size()) return false;
        Uint32 cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + std::size_t(k)]) & 0x3Fu);
        i += std::size_t(len);
        if (cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) continue;
        if (TTF_GlyphIsProvided32(colour_, cp) == 0) return false;
    }
    return true;
}

// The destructor does not run when a constructor throws, so each failure after TTF_Init closes
// what was opened and calls TTF_Quit itself.
FontSet::FontSet(const std::string& fontPath) {
    if (fontPath.empty()) {
        file_ = findCjkFont();
        if (file_.path.empty())
            throw fontError("no font with Chinese glyphs found through fontconfig");
    } else {
        file_.path = fontPath;
    }
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    ttfUp_ = true;
    TTF_Font* probe = TTF_OpenFontIndex(file_.path.c_str(), 24, file_.index);
    if (!probe) {
        // The message is copied before TTF_Quit and the string building below can disturb it.
        const std::string why = TTF_GetError();
        TTF_Quit();
        ttfUp_ = false;
        throw fontError("cannot open the font '" + file_.path + "' (" + why + ")");
    }
    if (!hasChineseGlyphs(probe)) {
        TTF_CloseFont(probe);
        TTF_Quit();
        ttfUp_ = false;
        throw fontError("the font '" + file_.path + "' has no Chinese glyphs");
    }
    // Keeping the probe means sizes_ is never empty, which the fallback in at() relies on.
    sizes_[24] = probe;
    colourPath_ = findColourFont();
    if (!colourPath_.empty()) colour_ = TTF_OpenFont(colourPath_.c_str(), kColourSize);
}

FontSet::~FontSet() {
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [size, font] : sizes_) TTF_CloseFont(font);
    if (colour_) TTF_CloseFont(colour_);
    if (ttfUp_) TTF_Quit();
}

TTF_Font* FontSet::at(int pixelSize) {
    // Clamping comes before the lookup, so requests for 200 and 160 share one entry.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index);
    if (!font) return sizes_.begin()->second;  // the file opened before; fall back to a size we have
    sizes_[pixelSize] = font;
    return font;
}

}  // namespace engine::sdl
