// The colour font, the look shapes and the made sounds: no display needed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/LookTable.h"
#include "engine/Resources.h"
#include "engine/SoundTable.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/ShapeArt.h"
#include "engine/sdl/SoundSynth.h"

namespace {

using engine::LookTable;
using engine::SoundTable;
using engine::sdl::FontSet;
using engine::sdl::ShapeArt;
using engine::sdl::SoundSynth;

// An unset CL_CONTENT_DIR makes getenv return null, which must not be turned into a string, so an
// empty string goes to locateContentDir instead.
LookTable shippedLooks() {
    const char* dir = std::getenv("CL_CONTENT_DIR");
    const engine::Resources res(engine::Resources::locateContentDir(dir ? dir : ""));
    return LookTable::parse(res.requireText(LookTable::kPath, "LookArtTest"), LookTable::kPath);
}

TEST(ColourFont, EveryGlyphOfTheLookTableIsInIt) {
    FontSet fonts("");
    ASSERT_NE(fonts.colour(), nullptr) << "no colour emoji font: install fonts-noto-color-emoji";
    const LookTable looks = shippedLooks();
    std::string missing;
    int glyphs = 0;
    // Missing glyphs are gathered in one string, so a single run names every line that needs
    // another glyph instead of stopping at the first. Looks without a glyph are not counted.
    for (const auto& look : looks.looks()) {
        if (look.glyph.empty()) continue;
        ++glyphs;
        if (!fonts.colourHas(look.glyph)) missing += "  line " + std::to_string(look.line) + " " + look.path + " " + look.glyph + "\n";
    }
    // Without this count an empty or misread table would pass, as nothing would be missing from
    // it.
    EXPECT_GT(glyphs, 100);
    EXPECT_TRUE(missing.empty()) << "glyphs the colour font lacks:\n" << missing;
    // The font must also be able to say no; a colourHas that accepted everything would make the
    // loop above worthless.
    EXPECT_FALSE(fonts.colourHas("水")) << "a Chinese character is not a colour glyph";
    EXPECT_FALSE(fonts.colourHas(""));
}

TEST(ShapeArt, ShapesAreOpaqueInsideAndClearAtTheCorners) {
    using S = LookTable::Shape;
    for (S s : {S::Round, S::Ring, S::Glow, S::Panel, S::Button, S::Tile, S::Bar, S::Ground}) {
        const ShapeArt::Pixels p = ShapeArt::make(s);
        ASSERT_GT(p.width, 0) << LookTable::shapeName(s);
        // Fatal, because alpha() below indexes the pixels by width and height.
        ASSERT_EQ(p.argb.size(), std::size_t(p.width * p.height));
        // The left and right borders must leave at least one column between them: at width 64 a
        // border of 31 passes and 32 fails.
        EXPECT_LT(2 * p.border, p.width) << LookTable::shapeName(s);
        // Rows lie one after another, and the alpha is the top byte of each pixel, so the shift
        // gives 0 to 255.
        const auto alpha = [&](int x, int y) { return p.argb[std::size_t(y * p.width + x)] >> 24; };
        if (s != S::Ground && s != S::Bar) {  // a bar is square but for a pixel
            EXPECT_LT(alpha(0, 0), 40u) << LookTable::shapeName(s) << " corner";
        }
        if (s != S::Ring && s != S::Glow) {
            EXPECT_GT(alpha(p.width / 2, p.height / 2), 200u) << LookTable::shapeName(s) << " middle";
        }
    }
    // The index is the middle of a picture 128 pixels wide, 64 rows down and 64 across. It must
    // change if the ring's size does.
    EXPECT_LT(ShapeArt::make(S::Ring).argb[std::size_t(64 * 128 + 64)] >> 24, 10u) << "a ring is open in the middle";
    EXPECT_TRUE(ShapeArt::make(S::None).argb.empty());
}

TEST(SoundSynth, EveryKindSoundsAndKindsDiffer) {
    std::set<std::vector<float>> seen;
    // Music is the upper end of the loop, so a new kind is covered only if its number is below
    // Music's.
    for (int k = 0; k <= int(SoundTable::Kind::Music); ++k) {
        const auto kind = SoundTable::Kind(k);
        const std::vector<float> s = SoundSynth::samples(kind, 1);
        ASSERT_FALSE(s.empty()) << SoundTable::kindName(kind);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << SoundTable::kindName(kind) << " is silent";
        EXPECT_LE(peak, 1.0f);
        const double seconds = double(s.size()) / SoundSynth::kSampleRate;
        if (kind == SoundTable::Kind::Music) {
            EXPECT_GE(seconds, 4.0);
        } else {
            EXPECT_LE(seconds, 1.5) << SoundTable::kindName(kind) << " is not short";
        }
        // The set compares whole sample vectors, so insert reports false only when an earlier kind
        // made exactly the same samples.
        EXPECT_TRUE(seen.insert(s).second) << SoundTable::kindName(kind) << " sounds like another kind";
    }
    // The same kind and second argument must give the same samples on each call, and a changed
    // argument must change them.
    EXPECT_EQ(SoundSynth::samples(SoundTable::Kind::Coin, 1.2f), SoundSynth::samples(SoundTable::Kind::Coin, 1.2f));
    EXPECT_NE(SoundSynth::samples(SoundTable::Kind::Coin, 1.2f), SoundSynth::samples(SoundTable::Kind::Coin, 1.0f));
}

TEST(SoundSynth, WaveFileHoldsTheSamples) {
    const std::vector<float> mono = {0, 0.5f, -0.5f, 1.5f};
    const auto wav = SoundSynth::wavFile(mono);
    // Four samples of two bytes each follow a 44-byte header.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // The low byte comes first. The cast brings back the sign: bytes 00 C0 make 49152, which as 16
    // bits is -16384.
    const auto sample = [&](std::size_t i) { return std::int16_t(wav[44 + 2 * i] | wav[45 + 2 * i] << 8); };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), -16384);
    // 1.5 lies beyond full scale and must stop at the largest 16-bit value, not wrap round to a
    // negative one.
    EXPECT_EQ(sample(3), 32767) << "clipped";
}

}  // namespace
