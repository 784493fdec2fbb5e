#pragma once
// A small SDL back end per test, a temporary content folder and a PNG reader for screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/sdl/SdlOptions.h"

namespace sdltest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A PNG loaded whole; coordinates are screen pixels with the origin bottom-left.
class Shot {
public:
    bool load(const std::filesystem::path& png);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    // Pixels of the rectangle (lower-left corner x, y) that differ from `bg` by more than a little.
    int countDiffering(int x, int y, int w, int h, Rgb bg) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> argb_;  // rows from the top
};

bool near(Rgb a, Rgb b, int tolerance = 12);

class SdlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    static constexpr engine::Color kBackground{0, 0, 0, 1};

    void SetUp() override;
    void TearDown() override;

    // Opens the back end over `dir_` (window kWidth x kHeight, no vsync, no sound).
    void open(engine::sdl::SdlOptions options = {});
    // A frame with the test's camera (size 5 at the origin) and background.
    engine::DrawList frame() const;
    // Presents `list` and reads it back through saveScreenshot.
    Shot shoot(const engine::DrawList& list);
    // Writes a width x height PNG of one colour (or two halves: left `a`, right `b`) under assets/.
    void writePicture(const std::string& path, int width, int height, Rgb a, Rgb b);

    std::filesystem::path dir_;
    engine::Backend backend_;
    std::vector<std::string> warnings_;
};

engine::DrawRequest sprite(engine::Vec2 center, engine::Vec2 size, std::string path = {},
                           engine::Color color = engine::Color::white());
engine::DrawRequest label(std::string text, engine::Vec2 center, engine::Vec2 size, int fontSize,
                          engine::TextAlign align = engine::TextAlign::Center);

}  // namespace sdltest
