#pragma once
// Test fixture: a fresh engine on the null back end for every test, with a
// temporary data folder (removed afterwards), the content folder from
// CL_CONTENT_DIR and a fixed random seed.
//
//   class ShopTest : public TestEngine {};
//   TEST_F(ShopTest, BuysOnTap) {
//       loadScene("0508");
//       tapUi("Canvas/PanelTop/ButtonShop");
//       EXPECT_TRUE(dataFile("saveDat1020.json"));
//   }
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Tagged.h"

namespace engine::null {
class NullWindow;
class NullRenderer;
class NullAudio;
}  // namespace engine::null

class TestEngine : public ::testing::Test {
public:
    static constexpr std::uint64_t kSeed = 20240607;
    static constexpr int kScreenWidth = 1600;
    static constexpr int kScreenHeight = 720;
    static constexpr double kFrame = 1.0 / 60.0;

protected:
    void SetUp() override;
    void TearDown() override;
    // Change the set-up of the engine before it is made (screen size, seed, ...).
    virtual void configure(engine::EngineConfig& /*config*/) {}

    engine::Engine& engine() { return *engine_; }
    // The component T on the active object with the tag, or nullptr.
    template <class T> T* tagged(std::string_view tag) {
        return engine::tagged<T>(*engine_, tag);
    }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Loads a registered scene and steps until it has been built.
    void loadScene(std::string_view name);
    // Frames of 1/60 s real time.
    void stepFrames(int n);
    // Steps 1/60 s frames until `seconds` of scaled time have passed
    // (throws std::logic_error while the time scale is 0).
    void stepSeconds(double seconds);

    // Pointer input, in screen pixels (origin bottom-left). Each steps one frame.
    void pressAt(engine::Vec2 screen);    // down this frame
    void releaseAt(engine::Vec2 screen);  // up this frame
    void tapAt(engine::Vec2 screen);      // down this frame, up the next
    // Taps the centre of the interface element at the path (active objects only);
    // throws std::runtime_error when it is missing or has no RectTransform.
    void tapUi(std::string_view path);

    // The active object at a name or path; throws std::runtime_error naming it when absent.
    engine::GameObject* object(std::string_view path);

    const engine::DrawList& lastFrame();
    const std::vector<engine::AudioCommand>& audioLog();
    // Text of a file in the data folder, nullopt when it is not there.
    std::optional<std::string> dataFile(std::string_view name) const;

    engine::null::NullWindow& window();
    engine::null::NullRenderer& renderer();
    engine::null::NullAudio& audio();

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};
