// Frames drawn by the SDL renderer, read back from its screenshots.
#include <SDL2/SDL.h>

#include <fstream>

#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/CaseName.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::DrawKind;
using engine::DrawList;
using engine::DrawRequest;
using engine::TextAlign;
using engine::Vec2;

// The Rgb constants are colours read back from a Shot, 0 to 255; the Color ones go into requests,
// 0 to 1.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Color kRedC{1, 0, 0, 1};
constexpr Color kGreenC{0, 1, 0, 1};

// Camera size 5 over 240 pixels: 24 pixels per world unit, world origin at (160, 120).

int countWarnings(const std::vector<std::string>& warnings, const std::string& part) {
    // Counts by a part of the message, so unrelated warnings do not disturb the result.
    return int(std::count_if(warnings.begin(), warnings.end(),
                             [&](const std::string& w) { return w.find(part) != std::string::npos; }));
}

class RendererTest : public SdlTest {};

TEST_F(RendererTest, WorldSpriteAndChineseLabelAreBothDrawn) {
    open();
    DrawList list = frame();
    // The centre falls at x 160 - 3 * 24 = 88 and y 120 + 24 = 144, with 24 pixels to each side.
    list.world.push_back(sprite({-3, 1}, {2, 2}, "", kRedC));  // pixels x 64..112, y 120..168
    list.interface.push_back(label("开始游戏", {230, 50}, {140, 40}, 28));  // x 160..300, y 30..70
    const Shot shot = shoot(list);

    // The checked square starts 2 pixels inside the sprite, so its edges may be off by a pixel
    // without failing the test.
    EXPECT_EQ(shot.countDiffering(66, 122, 44, 44, kRed), 0) << "sprite not filled in red";
    const int ink = shot.countDiffering(160, 30, 140, 40, kBlack);
    EXPECT_GT(ink, 300) << "the label left too few pixels";
    // Smoothed glyph edges are darker than the text colour, so the brightest pixel is the one that
    // tells whether the text is white.
    int brightest = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 160; x < 300; ++x) brightest = std::max(brightest, shot.at(x, y).g);
    EXPECT_GT(brightest, 200) << "white text expected";
    // Background everywhere else.
    EXPECT_EQ(shot.countDiffering(0, 0, 60, 240, kBlack), 0);
    EXPECT_EQ(shot.countDiffering(116, 80, 40, 160, kBlack), 0);
    EXPECT_EQ(shot.countDiffering(160, 75, 160, 165, kBlack), 0);
    EXPECT_EQ(shot.countDiffering(300, 0, 20, 75, kBlack), 0);
}

TEST_F(RendererTest, MissingPictureDrawsAPlainPlaceholderWithoutLogging) {
    open();
    DrawList list = frame();
    list.world.push_back(sprite({0, 0}, {4, 2}, "测试/不存在的图"));  // x 112..208, y 96..144
    // One more frame before the checked one: the placeholder has to look right and stay out of the
    // log on a repeated draw too.
    backend_.renderer->present(list);
    const Shot shot = shoot(list);

    // Each of the 96 * 48 = 4608 pixels must differ from the background, the placeholder's frame
    // included.
    EXPECT_EQ(shot.countDiffering(112, 96, 96, 48, kBlack), 96 * 48);
    const Color c = engine::sdl::PlaceholderArt::colorFor("测试/不存在的图");
    // Adding 0.5 rounds to the nearest step: a channel of 0.5 gives 127.5 + 0.5 = 128.
    const Rgb expected{int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
    // This point lies 6 pixels in from the left edge and 4 up from the bottom, inside the frame;
    // the next one is in the leftmost column, on the frame itself.
    EXPECT_TRUE(near(shot.at(118, 100), expected, 3));
    EXPECT_FALSE(near(shot.at(112, 100), expected, 3)) << "no frame around the placeholder";
    EXPECT_EQ(shot.countDiffering(0, 0, 110, 240, kBlack), 0);
    EXPECT_TRUE(warnings_.empty()) << "the content test reports pictures without a look, not the log";
}

TEST_F(RendererTest, UnreadablePictureFallsBackToPlaceholder) {
    std::filesystem::create_directories(dir_ / "assets" / "坏");
    std::ofstream(dir_ / "assets" / "坏" / "图.png") << "not a png at all";
    open();
    DrawList list = frame();
    list.world.push_back(sprite({0, 0}, {4, 2}, "坏/图"));
    const Shot shot = shoot(list);
    EXPECT_EQ(shot.countDiffering(112, 96, 96, 48, kBlack), 96 * 48);
    // The file exists but cannot be decoded, which is logged, unlike a picture that is simply
    // absent.
    EXPECT_EQ(countWarnings(warnings_, "cannot read picture"), 1);
}

// Either a flip or a negative width mirrors the picture; both together cancel out, so the last
// case expects the file's own order again.
struct FlipCase {
    bool flipX;
    float scaleX;
    Rgb left, right;
};

class ShippedPictureTest : public SdlTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(ShippedPictureTest, DrawsTheFileMirroredAsAsked) {
    const FlipCase& c = GetParam();
    writePicture("测试/双色", 8, 8, kRed, kBlue);
    open();
    DrawList list = frame();
    // A scaleX of -1 makes the width -4. The rectangle still covers the same pixels, and just the
    // picture inside it is mirrored.
    DrawRequest r = sprite({0, 0}, {4 * c.scaleX, 2}, "测试/双色");  // x 112..208
    r.flipX = c.flipX;
    list.world.push_back(r);
    const Shot shot = shoot(list);
    // Both points lie 8 pixels in from the sides, far from x 160, where the two colours meet and
    // enlarging the 8-pixel picture could blend them.
    EXPECT_TRUE(near(shot.at(120, 120), c.left));
    EXPECT_TRUE(near(shot.at(200, 120), c.right));
    EXPECT_TRUE(warnings_.empty());
}

INSTANTIATE_TEST_SUITE_P(Flips, ShippedPictureTest,
                         ::testing::Values(FlipCase{false, 1, kRed, kBlue}, FlipCase{true, 1, kBlue, kRed},
                                           FlipCase{false, -1, kBlue, kRed}, FlipCase{true, -1, kRed, kBlue}),
                         CaseName{});

class FillTest : public SdlTest, public ::testing::WithParamInterface<float> {};

TEST_P(FillTest, ImageFillsFromTheLeft) {
    const float fill = GetParam();
    open();
    DrawList list = frame();
    DrawRequest r = sprite({160, 120}, {200, 40}, "", kGreenC);  // x 60..260
    r.kind = DrawKind::Image;
    r.screenSpace = true;
    r.fillAmount = fill;
    list.interface.push_back(r);
    const Shot shot = shoot(list);
    // A fill of 0.25 covers 50 of the 200 pixels, which puts the edge at x 110.
    const int edge = 60 + int(200 * fill);
    // The points sit 3 pixels to either side of the edge. An empty bar has no filled side to look
    // at and a full one no empty side, hence the two conditions.
    if (fill > 0) { EXPECT_TRUE(near(shot.at(edge - 3, 120), kGreen)); }
    if (fill < 1) { EXPECT_TRUE(near(shot.at(edge + 3, 120), kBlack)); }
    // 38 of the 40 rows are counted, leaving out the top and bottom ones. At 0.25 that makes 50 *
    // 38 = 1900 pixels.
    EXPECT_EQ(shot.countDiffering(60, 101, 200, 38, kBlack), int(200 * fill) * 38);
}

// These amounts are exact in binary, so 200 * fill is a whole number and the exact pixel count
// holds.
INSTANTIATE_TEST_SUITE_P(Amounts, FillTest, ::testing::Values(0.0f, 0.25f, 0.5f, 1.0f));

TEST_F(RendererTest, ColourAndAlphaTintThePicture) {
    open();
    DrawList list = frame();
    list.world.push_back(sprite({0, 0}, {2, 2}, "", Color{0, 1, 1, 0.5f}));
    const Shot shot = shoot(list);
    // Half of 255 over black is about 128 in green and blue, while red stays 0. The tolerance of 4
    // leaves room for rounding in the blend.
    EXPECT_TRUE(near(shot.at(160, 120), Rgb{0, 128, 128}, 4));
}

TEST_F(RendererTest, RotationTurnsCounterClockwiseAboutTheCentre) {
    open();
    DrawList list = frame();
    DrawRequest bar = sprite({0, 0}, {4, 1}, "", kRedC);  // 96 x 24 pixels
    // The bar turns from x 112..208, y 108..132 into x 148..172, y 72..168. The first two points
    // are now inside it and the third, at x 200, has been left by it.
    bar.rotation = 90;
    list.world.push_back(bar);
    const Shot shot = shoot(list);
    EXPECT_TRUE(near(shot.at(160, 120 + 40), kRed));
    EXPECT_TRUE(near(shot.at(160, 120 - 40), kRed));
    EXPECT_TRUE(near(shot.at(160 + 40, 120), kBlack));
}

TEST_F(RendererTest, LaterRequestsAndTheInterfaceDrawOnTop) {
    open();
    DrawList list = frame();
    list.world.push_back(sprite({0, 0}, {4, 4}, "", kRedC));    // behind (listed first)
    list.world.push_back(sprite({1, 0}, {2, 2}, "", kGreenC));  // in front
    // The blue square covers x 102..122 and so overlaps the red one, which starts at x 112. The
    // point checked at x 112 belongs to both, and the interface must win.
    DrawRequest ui = sprite({160 - 48, 120}, {20, 20}, "", Color{0, 0, 1, 1});
    ui.kind = DrawKind::Image;
    list.interface.push_back(ui);
    const Shot shot = shoot(list);
    // x 184 is the green sprite's centre and also lies within the red one, so the order in the
    // list decides the colour.
    EXPECT_TRUE(near(shot.at(160 + 24, 120), kGreen));
    EXPECT_TRUE(near(shot.at(160 - 24, 120 + 30), kRed));
    EXPECT_TRUE(near(shot.at(160 - 48, 120), kBlue));
}

TEST_F(RendererTest, WorldGoesThroughTheViewportAndIsCutToIt) {
    open();
    DrawList list = frame();
    list.camera.viewport = {0.5f, 0, 0.5f, 1};  // right half of the window, origin now at x 240
    // World x 1 now falls on pixel 240. The red sprite at -3 is centred at 240 - 4 * 24 = 144 and
    // ends at 168, while the viewport starts at 160, so a strip 8 pixels wide is left and x 164 is
    // its middle.
    list.camera.position = {1, 0};
    list.world.push_back(sprite({1, 0}, {1, 1}, "", kGreenC));
    list.world.push_back(sprite({-3, 0}, {2, 2}, "", kRedC));  // x 120..168: its left part lies outside
    const Shot shot = shoot(list);
    EXPECT_TRUE(near(shot.at(240, 120), kGreen));
    EXPECT_TRUE(near(shot.at(164, 120), kRed));
    EXPECT_EQ(shot.countDiffering(0, 0, 160, 240, kBlack), 0) << "world drawn outside its viewport";
}

class ClipLabelTest : public SdlTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ClipLabelTest, SkeletalObjectsShowNoClipName) {
    open();
    DrawList list = frame();
    DrawRequest r = sprite({0, 0}, {2, 2}, "", kRedC);  // top edge at y 144
    r.clip = GetParam();
    list.world.push_back(r);
    const Shot shot = shoot(list);
    // Looks at a band just above the sprite's top edge, y 146 to 166, where no text may appear.
    EXPECT_EQ(shot.countDiffering(130, 146, 60, 20, kBlack), 0);
    EXPECT_EQ(shot.countDiffering(140, 100, 40, 40, kBlack), 40 * 40) << "the sprite itself is drawn";
}

// The empty name is the plain case: an object with a clip must look the same above its sprite as
// one without.
INSTANTIATE_TEST_SUITE_P(Clips, ClipLabelTest, ::testing::Values("待机", ""));

struct AlignCase {
    TextAlign align;
    int inkedThird;  // 0 left, 1 middle, 2 right
};

class AlignTest : public SdlTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, TextSitsWhereItsAlignmentSays) {
    open();
    DrawList list = frame();
    list.interface.push_back(label("水晶", {160, 120}, {300, 40}, 24, GetParam().align));  // x 10..310
    const Shot shot = shoot(list);
    // The box is cut into thirds at x 10, 110 and 210. Two glyphs of size 24 take about 48 pixels,
    // so they fit within one third and the other two must stay black.
    for (int third = 0; third < 3; ++third) {
        const int ink = shot.countDiffering(10 + third * 100, 100, 100, 40, kBlack);
        if (third == GetParam().inkedThird)
            EXPECT_GT(ink, 40) << "third " << third;
        else
            EXPECT_EQ(ink, 0) << "third " << third;
    }
}

INSTANTIATE_TEST_SUITE_P(Aligns, AlignTest,
                         ::testing::Values(AlignCase{TextAlign::Left, 0}, AlignCase{TextAlign::Center, 1},
                                           AlignCase{TextAlign::Right, 2}),
                         CaseName{});

TEST_F(RendererTest, LongTextWrapsInsideItsBox) {
    open();
    DrawList list = frame();
    list.interface.push_back(
        label("击杀敌人可以获取召唤币，使用召唤币可以升级水晶", {160, 120}, {120, 200}, 20, TextAlign::Left));
    const Shot shot = shoot(list);
    // The box spans x 100..220. Both side strips stop 2 pixels short of it, which allows for
    // smoothed glyph edges.
    EXPECT_EQ(shot.countDiffering(0, 0, 98, 240, kBlack), 0);
    EXPECT_EQ(shot.countDiffering(222, 0, 98, 240, kBlack), 0);
    // Ink on both sides of y 120 shows that the text broke into several lines and that the block
    // is centred in its box.
    EXPECT_GT(shot.countDiffering(100, 150, 120, 40, kBlack), 40);  // first lines above the centre
    EXPECT_GT(shot.countDiffering(100, 80, 120, 40, kBlack), 40);   // more lines below it
}

// Lines that would run past their box (box y 90..150) are drawn in smaller type, inside it.
class FitTest : public RendererTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FitTest, TooManyLinesShrinkIntoTheirBox) {
    open();
    DrawList list = frame();
    // Four lines of size 20 need at least 80 pixels and the box has 60, so the type must get
    // smaller. One text reaches its lines by wrapping, the other by its own line breaks.
    list.interface.push_back(label(GetParam(), {160, 120}, {120, 60}, 20, TextAlign::Left));
    const Shot shot = shoot(list);
    EXPECT_EQ(shot.countDiffering(0, 0, 320, 88, kBlack), 0) << "nothing below the box";
    EXPECT_EQ(shot.countDiffering(0, 152, 320, 88, kBlack), 0) << "nothing above the box";
    // Shrinking must not make the text vanish: a fair amount of ink has to remain in the box.
    EXPECT_GT(shot.countDiffering(100, 90, 120, 60, kBlack), 80);
}

INSTANTIATE_TEST_SUITE_P(Texts, FitTest,
                         ::testing::Values("击杀敌人可以获取召唤币，使用召唤币可以升级水晶", "第一行\n第二行\n第三行\n第四行"));

TEST_F(RendererTest, OneLineKeepsItsSizeInALowBox) {
    open();
    DrawList list = frame();
    // Type of size 28 is taller than this 12-pixel box, yet a single line is not shrunk as several
    // lines are.
    list.interface.push_back(label("开始游戏", {160, 120}, {200, 12}, 28));  // box y 114..126
    const Shot shot = shoot(list);
    // The bands above and below the box are added together, so it does not matter to which side
    // the glyphs stick out more.
    EXPECT_GT(shot.countDiffering(60, 126, 200, 20, kBlack) + shot.countDiffering(60, 94, 200, 20, kBlack), 20)
        << "the glyphs stand out of the low box at their own size";
}

TEST_F(RendererTest, MaskedInterfaceIsDrawnOnlyInsideItsMask) {
    open();
    DrawList list = frame();
    engine::DrawRequest r;
    r.kind = engine::DrawKind::Image;
    r.screenSpace = true;
    r.center = {160, 120};
    r.size = {100, 100};  // x 110..210, y 70..170
    r.color = kRedC;
    r.masked = true;
    // The mask is given as lower-left corner, width and height in layout pixels, so it covers x
    // 110..160.
    r.mask = {110, 70, 50, 100};  // the left half
    list.interface.push_back(r);
    // Placed after the masked request to show that the cut ends with it and does not carry over to
    // the next one.
    list.interface.push_back(label("水晶", {160, 40}, {100, 30}, 20));  // after it, unmasked
    const Shot shot = shoot(list);
    // Of 46 * 96 = 4416 pixels, up to 9 may be missing. This area and the one below keep 2 pixels
    // away from the cut at x 160.
    EXPECT_GT(shot.countDiffering(112, 72, 46, 96, kBlack), 46 * 96 - 10);
    EXPECT_EQ(shot.countDiffering(162, 72, 46, 96, kBlack), 0) << "the right half is cut away";
    EXPECT_GT(shot.countDiffering(110, 25, 100, 30, kBlack), 20) << "later requests are not cut";
}

TEST_F(RendererTest, InterfaceIsScaledFromItsLayoutSize) {
    open();
    DrawList list = frame();
    // A layout of 640 x 480 on a 320 x 240 window halves everything: the square's centre lands on
    // (160, 120) and its side becomes 50, x 135..185. So x 180 is inside and x 190 outside.
    list.screenWidth = kWidth * 2;
    list.screenHeight = kHeight * 2;
    DrawRequest ui = sprite({320, 240}, {100, 100}, "", kGreenC);
    ui.kind = DrawKind::Image;
    list.interface.push_back(ui);
    const Shot shot = shoot(list);
    EXPECT_TRUE(near(shot.at(160 + 20, 120 + 20), kGreen));
    EXPECT_TRUE(near(shot.at(160 + 30, 120), kBlack));
}

TEST_F(RendererTest, RepeatedFramesMakeNoNewTextures) {
    open();
    // The cache counters belong to the concrete renderer, not to the interface the back end hands
    // out. `backend_` keeps the ownership.
    auto* renderer = dynamic_cast<engine::sdl::SdlRenderer*>(backend_.renderer.get());
    ASSERT_NE(renderer, nullptr);
    DrawList list = frame();
    for (int i = 0; i < 20; ++i) {
        // Twenty different paths with no file behind them, so placeholders must be cached per path
        // as well.
        list.world.push_back(sprite({float(i % 5) - 2, float(i / 5) - 2}, {1, 1}, "单位/兵" + std::to_string(i)));
        list.interface.push_back(label("等级 " + std::to_string(i), {20.0f + float(i) * 14, 20}, {40, 20}, 14));
    }
    // Set before the first frame, so that anything a clip might add is already part of the counts
    // taken below.
    list.world[3].clip = "攻击";
    backend_.renderer->present(list);
    const auto pictures = renderer->cache().pictureCount();
    const auto texts = renderer->cache().textCount();
    EXPECT_EQ(pictures, 20u);
    for (int i = 0; i < 5; ++i) backend_.renderer->present(list);
    EXPECT_EQ(renderer->cache().pictureCount(), pictures);
    EXPECT_EQ(renderer->cache().textCount(), texts);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(RendererTest, UnusedTextIsReleasedAfterAWhile) {
    open();
    auto* renderer = dynamic_cast<engine::sdl::SdlRenderer*>(backend_.renderer.get());
    ASSERT_NE(renderer, nullptr);
    DrawList list = frame();
    list.interface.push_back(label("倒计时 59", {100, 100}, {100, 30}, 20));
    backend_.renderer->present(list);
    ASSERT_EQ(renderer->cache().textCount(), 1u);
    // From here on the first text is no longer drawn, and the new one takes an entry of its own.
    list.interface[0].text = "倒计时 58";
    // Runs 130 frames past the keeping time, so the test asks that the old text be gone by then,
    // not at one exact frame.
    const auto frames = engine::sdl::TextureCache::kTextKeepFrames + 130;
    for (std::uint64_t i = 0; i < frames; ++i) backend_.renderer->present(list);
    // One entry means the old text was released and the one still drawn was kept.
    EXPECT_EQ(renderer->cache().textCount(), 1u);
}

TEST_F(RendererTest, ScreenshotNeedsAPresentedFrameAndAWritablePath) {
    open();
    // Nothing has been presented yet, so there is no frame to save and the call must fail.
    EXPECT_FALSE(backend_.renderer->saveScreenshot((dir_ / "early.png").string()));
    backend_.renderer->present(frame());
    EXPECT_FALSE(backend_.renderer->saveScreenshot((dir_ / "no" / "such" / "dir.png").string()));
    // The two failed saves together leave one warning that mentions the screenshot.
    EXPECT_EQ(countWarnings(warnings_, "screenshot"), 1);
    // A failed save must not use up the frame: the same one is saved here without presenting
    // again.
    EXPECT_TRUE(backend_.renderer->saveScreenshot((dir_ / "ok.png").string()));
}

}  // namespace
}  // namespace sdltest
