// Placeholder pictures, tones and the camera mapping: plain functions, no display needed.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/sdl/CameraMapping.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/PlaceholderTone.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::sdl::CameraMapping;
using engine::sdl::PlaceholderArt;
using engine::sdl::PlaceholderTone;

TEST(PlaceholderArt, ColourIsStablePerPathAndVariesAcrossPaths) {
    const char* paths[] = {"选关界面/紫水晶", "选关界面/紫水晶_已过关", "图标/数据图标/金币", "图标/数据图标/红钻",
                           "英雄/骑士", "英雄/法师"};
    std::set<std::tuple<int, int, int>> seen;
    for (const char* p : paths) {
        const Color c = PlaceholderArt::colorFor(p);
        // The second call passes a std::string, so the colour must depend on the path's characters
        // and not on the pointer.
        EXPECT_EQ(c, PlaceholderArt::colorFor(std::string(p)));
        EXPECT_EQ(c.a, 1.0f);
        for (float v : {c.r, c.g, c.b}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
        // Colours are compared in steps of 1/255, so two paths whose colours differ by less than a
        // step can count as the same and fail the size check below.
        seen.emplace(int(c.r * 255), int(c.g * 255), int(c.b * 255));
    }
    EXPECT_EQ(seen.size(), std::size(paths));
}

TEST(PlaceholderArt, LabelContrastsWithItsFill) {
    EXPECT_EQ(PlaceholderArt::labelColor(Color{0.9f, 0.9f, 0.6f, 1}), Color::black());
    EXPECT_EQ(PlaceholderArt::labelColor(Color{0.2f, 0.1f, 0.5f, 1}), Color::white());
    // The frame must come out darker than its fill; red and green are compared, blue is not.
    const Color frame = PlaceholderArt::frameColor(Color{0.8f, 0.6f, 0.4f, 1});
    EXPECT_LT(frame.r, 0.8f);
    EXPECT_LT(frame.g, 0.6f);
}

// Reads four bytes, lowest first: 24 01 00 00 gives 0x124, or 292. Each byte is widened before its
// shift so that the top one cannot run into an int's sign bit. The caller must make sure that at +
// 3 is inside the buffer.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

TEST(PlaceholderTone, IsAWellFormedWaveFile) {
    const auto wav = PlaceholderTone::wavFor("音效/按钮");
    // Fatal, since the header checks below read bytes up to 43 directly.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together; the data size
    // at byte 40 leaves out the whole 44-byte header.
    EXPECT_EQ(read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(read32(wav, 24), std::uint32_t(PlaceholderTone::kSampleRate));
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    const std::uint32_t data = read32(wav, 40);
    EXPECT_EQ(data, wav.size() - 44);
    // Rate times milliseconds over 1000 is the number of samples, and each takes two bytes: 1000 a
    // second for 250 ms would be 250 samples, 500 bytes.
    EXPECT_EQ(data, std::uint32_t(PlaceholderTone::kSampleRate * PlaceholderTone::kDurationMs / 1000 * 2));
    // Not silent, and it fades in from zero.
    int peak = 0;
    // Steps by whole samples; the i + 1 test keeps a lone last byte from being read as half of
    // one. Widening to int lets abs take -32768.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
        peak = std::max(peak, std::abs(int(std::int16_t(wav[i] | wav[i + 1] << 8))));
    EXPECT_GT(peak, 4000);
    EXPECT_EQ(std::int16_t(wav[44] | wav[45] << 8), 0);
}

TEST(PlaceholderTone, SameClipSameNotesOtherClipsOtherNotes) {
    EXPECT_EQ(PlaceholderTone::notesFor("音效/按钮"), PlaceholderTone::notesFor("音效/按钮"));
    EXPECT_EQ(PlaceholderTone::wavFor("音效/按钮"), PlaceholderTone::wavFor("音效/按钮"));
    std::set<std::pair<float, float>> seen;
    const char* clips[] = {"音效/按钮", "音效/命中", "音效/胜利", "音效/失败", "音效/金币"};
    for (const char* c : clips) {
        const auto n = PlaceholderTone::notesFor(c);
        EXPECT_GE(n.first, 220.0f);
        // The upper limit is 1760, three octaves above 220.
        EXPECT_LE(n.second, 220.0f * 8);
        seen.emplace(n.first, n.second);
    }
    EXPECT_EQ(seen.size(), std::size(clips));
}

// One row of the table below: a camera and the pixel its world point must land on. The size is
// half the view's height in world units, the viewport is in fractions of the window, and ppu is
// pixels per world unit.
struct MapCase {
    Vec2 camera;
    float size;
    Rect viewport;
    Vec2 world;
    Vec2 screen;
    float ppu;
};

// A size of 5 shows 10 units over 200 pixels, so 20 pixels a unit. World (5,-5) is then 100 right
// of and 100 below the middle (200,100), at (300,0), as screen y counts upwards. In the last row
// the viewport is half as high: 100 pixels for 10 units give 10 a unit, around a middle at
// (200,50).
TEST(CameraMapping, WorldPointsLandInTheViewport) {
    // A 400 x 200 window.
    const MapCase cases[] = {
        {{0, 0}, 5, {0, 0, 1, 1}, {0, 0}, {200, 100}, 20},
        {{0, 0}, 5, {0, 0, 1, 1}, {5, -5}, {300, 0}, 20},
        {{2, 1}, 5, {0, 0, 1, 1}, {2, 1}, {200, 100}, 20},
        {{0, 0}, 10, {0, 0, 1, 1}, {-10, 10}, {100, 200}, 10},
        {{0, 0}, 5, {0.5f, 0, 0.5f, 1}, {0, 0}, {300, 100}, 20},
        {{0, 0}, 5, {0.01f, -0.02f, 1, 1}, {0, 0}, {204, 96}, 20},  // a shaken camera
        {{0, 0}, 5, {0, 0, 1, 0.5f}, {1, 0}, {210, 50}, 10},
    };
    for (const MapCase& c : cases) {
        engine::CameraView view;
        view.position = c.camera;
        view.orthographicSize = c.size;
        view.viewport = c.viewport;
        // The expected pixels were worked out for this window size and change with it.
        const CameraMapping m(view, 400, 200);
        EXPECT_FLOAT_EQ(m.pixelsPerUnit(), c.ppu);
        const Vec2 s = m.worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
    }
}

// A size of zero would mean dividing by zero, so the scale must come out as 0. The second case has
// a full-height viewport with no width: a scale taken from the height alone would be 20, yet it
// must be 0 too.
TEST(CameraMapping, DegenerateCameraShowsNothing) {
    engine::CameraView view;
    view.orthographicSize = 0;
    EXPECT_EQ(CameraMapping(view, 400, 200).pixelsPerUnit(), 0.0f);
    view.orthographicSize = 5;
    view.viewport = {0, 0, 0, 1};
    EXPECT_EQ(CameraMapping(view, 400, 200).pixelsPerUnit(), 0.0f);
}

}  // namespace
