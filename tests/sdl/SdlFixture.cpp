/*
 * Gives each test a temporary folder, a log sink that collects warnings, and helpers that turn a
 * list of draw requests into pixels to check. A test writes its pictures into the folder, opens
 * the back end over it, fills a frame with requests, and gets back a Shot that was presented,
 * saved as PNG and decoded again. Requests and Shot both count y upwards, while the stored pixel
 * rows run from the top. Teardown releases the back end before the sink and the folder it relies
 * on.
 */
#include "tests/sdl/SdlFixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <random>

#include "engine/sdl/SdlBackend.h"

namespace sdltest {

// Returns false if the file cannot be decoded or converted, and then leaves the previous contents
// as they were. Converting to ARGB8888 lets at() use fixed shifts whatever format the PNG had.
bool Shot::load(const std::filesystem::path& png) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    width_ = s->w;
    height_ = s->h;
    argb_.resize(std::size_t(width_) * std::size_t(height_));
    for (int row = 0; row < height_; ++row) {
        // The pitch is counted in bytes and may be larger than width * 4, so the row start is
        // found through a byte pointer before the cast to pixels.
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 std::ptrdiff_t(row) * s->pitch);
        std::copy(src, src + width_, argb_.begin() + std::ptrdiff_t(row) * width_);
    }
    SDL_FreeSurface(s);
    return true;
}

// Turns the bottom-left origin into a row index: at height 240, y 0 reads row 239 and y 239 reads
// row 0. Points outside the picture give -1 in each channel, which no real pixel has.
Rgb Shot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
    const std::uint32_t p = argb_[std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)];
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

int Shot::countDiffering(int x, int y, int w, int h, Rgb bg) const {
    int n = 0;
    // The far edges are excluded: x 10 with w 100 covers columns 10 to 109.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (!near(at(xx, yy), bg)) ++n;
    return n;
}

// The channels are compared one by one, not as a sum. With tolerance 12, 200 against 212 passes
// and 200 against 213 fails, whatever the other two are.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

void SdlTest::SetUp() {
    // GTEST_SKIP returns from this function alone, so a derived SetUp has to test IsSkipped()
    // before going on. `dir_` is still empty at this point.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run this program under xvfb-run -a";
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("cl-sdl-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_ / "assets");
    engine::log::setSink([this](engine::log::Level level, std::string_view msg) {
        if (level == engine::log::Level::Warning) warnings_.emplace_back(msg);
    });
}

void SdlTest::TearDown() {
    // The back end goes first, while the sink and the content folder it was opened with still
    // exist.
    backend_ = {};
    engine::log::setSink({});
    // An empty path means SetUp skipped before making a folder, so there is nothing to remove.
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

// These five fields override whatever the caller passed; the other options go through unchanged.
void SdlTest::open(engine::sdl::SdlOptions options) {
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.contentDir = dir_;
    options.audio = false;
    backend_ = engine::sdl::createBackend(options);
}

engine::DrawList SdlTest::frame() const {
    engine::DrawList list;
    list.camera.position = {0, 0};
    list.camera.orthographicSize = 5;
    list.camera.background = kBackground;
    list.screenWidth = kWidth;
    list.screenHeight = kHeight;
    return list;
}

Shot SdlTest::shoot(const engine::DrawList& list) {
    backend_.renderer->present(list);
    const auto png = dir_ / "shot.png";
    Shot shot;
    // EXPECT is used because gtest's ASSERT macros need a void function. After a failed load the
    // returned Shot is 0 x 0 and at() answers -1 for each point.
    EXPECT_TRUE(backend_.renderer->saveScreenshot(png.string()));
    EXPECT_TRUE(shot.load(png));
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_EQ(shot.height(), kHeight);
    return shot;
}

void SdlTest::writePicture(const std::string& path, int width, int height, Rgb a, Rgb b) {
    const auto file = dir_ / "assets" / std::filesystem::path(path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // The right half takes the remainder, so an odd width is covered too: 9 splits into 4 and 5.
    const SDL_Rect left{0, 0, width / 2, height}, right{width / 2, 0, width - width / 2, height};
    SDL_FillRect(s, &left, SDL_MapRGB(s->format, Uint8(a.r), Uint8(a.g), Uint8(a.b)));
    SDL_FillRect(s, &right, SDL_MapRGB(s->format, Uint8(b.r), Uint8(b.g), Uint8(b.b)));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

engine::DrawRequest sprite(engine::Vec2 center, engine::Vec2 size, std::string path, engine::Color color) {
    engine::DrawRequest r;
    r.kind = engine::DrawKind::Sprite;
    r.center = center;
    r.size = size;
    r.sprite = std::move(path);
    r.color = color;
    return r;
}

engine::DrawRequest label(std::string text, engine::Vec2 center, engine::Vec2 size, int fontSize,
                          engine::TextAlign align) {
    engine::DrawRequest r;
    r.kind = engine::DrawKind::Text;
    r.screenSpace = true;
    r.text = std::move(text);
    r.center = center;
    r.size = size;
    r.fontSize = fontSize;
    r.align = align;
    return r;
}

}  // namespace sdltest
