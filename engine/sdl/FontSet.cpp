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

FontSet::FontFile FontSet::findCjkFont() {
    FontFile found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (!pattern) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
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
            found.path = reinterpret_cast<const char*>(file);
            found.index = index;
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    FcFini();  // the lookup is done once; nothing else here keeps fontconfig data
    return found;
}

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
    sizes_[24] = probe;
}

FontSet::~FontSet() {
    for (auto& [size, font] : sizes_) TTF_CloseFont(font);
    if (ttfUp_) TTF_Quit();
}

TTF_Font* FontSet::at(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index);
    if (!font) return sizes_.begin()->second;  // the file opened before; fall back to a size we have
    sizes_[pixelSize] = font;
    return font;
}

}  // namespace engine::sdl
