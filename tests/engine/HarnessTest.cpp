// The null back end and the test fixture's helpers.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Storage.h"
#include "engine/null/NullAudio.h"
#include "engine/null/NullBackend.h"
#include "engine/null/NullRenderer.h"
#include "engine/null/NullWindow.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Checks the tools that engine tests lean on: the null window, renderer and audio, and the
// fixture's helpers for stepping, tapping and loading scenes. Input takes the real path, from an
// event queued in the window through a frame step into the Input service. Output is read back from
// the last frame kept by the renderer and from the audio log. The helpers throw when a name is
// unknown, so a typing mistake in a test shows up at once.
class HarnessTest : public TestEngine {};

TEST_F(HarnessTest, FreshEngineWithNullBackendAndTemporaryDataFolder) {
    EXPECT_EQ(engine().screenWidth(), kScreenWidth);
    EXPECT_EQ(engine().screenHeight(), kScreenHeight);
    EXPECT_EQ(engine().config().seed, kSeed);
    EXPECT_EQ(engine().storage().dir(), dataDir());
    EXPECT_TRUE(std::filesystem::is_directory(dataDir()));
    EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(HarnessTest, DataFileReadsWhatStorageWrote) {
    // A file that does not exist gives an empty optional, not an empty string.
    EXPECT_FALSE(dataFile("save.json"));
    ASSERT_TRUE(engine().storage().writeTextAtomic("save.json", "{\"gold\":5}"));
    EXPECT_EQ(dataFile("save.json"), std::optional<std::string>("{\"gold\":5}"));
}

TEST_F(HarnessTest, RendererKeepsTheLastFrame) {
    GameObject* go = engine().createObject("hero");
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite("图片/英雄/骑士");
    stepFrames(2);
    EXPECT_EQ(renderer().framesPresented(), 2u);
    // Two frames were presented but one sprite is listed: each frame replaces the one before. The
    // ASSERT guards the indexing below.
    ASSERT_EQ(lastFrame().world.size(), 1u);
    EXPECT_EQ(lastFrame().world[0].objectName, "hero");
    EXPECT_EQ(lastFrame().world[0].sprite, "图片/英雄/骑士");
    go->setActive(false);
    stepFrames(1);
    EXPECT_TRUE(lastFrame().world.empty()) << "inactive objects are not drawn";
}

TEST_F(HarnessTest, AudioLogRecordsCommandsInOrder) {
    engine::AudioCommand a;
    a.action = engine::AudioCommand::Action::PlayOneShot;
    a.clip = "sound/hit";
    // A copy, so the Stop command carries the same clip. The count of 2 below shows that action
    // and clip must both match.
    engine::AudioCommand b = a;
    b.action = engine::AudioCommand::Action::Stop;
    engine().backend().audio->submit(a);
    engine().backend().audio->submit(b);
    engine().backend().audio->submit(a);
    ASSERT_EQ(audioLog().size(), 3u);
    EXPECT_EQ(audioLog()[1].action, engine::AudioCommand::Action::Stop);
    EXPECT_EQ(audio().count(engine::AudioCommand::Action::PlayOneShot, "sound/hit"), 2u);
    EXPECT_EQ(audio().count(engine::AudioCommand::Action::PlayOneShot, "sound/other"), 0u);
    audio().clear();
    EXPECT_TRUE(audioLog().empty());
}

// A long headless run plays sounds all the time: the log keeps the latest only.
TEST_F(HarnessTest, AudioLogStaysBounded) {
    engine::AudioCommand a;
    a.action = engine::AudioCommand::Action::PlayOneShot;
    constexpr int kSent = 50000;
    std::size_t most = 0;
    for (int i = 0; i < kSent; ++i) {
        a.clip = "sound/" + std::to_string(i);
        engine().backend().audio->submit(a);
        // Measured after each submit, because a look at the final size alone would miss a peak in
        // between.
        most = std::max(most, audioLog().size());
    }
    // The log may swell to twice kKept before it is cut back, but must never fall below kKept at
    // the end.
    EXPECT_LE(most, 2 * engine::null::NullAudio::kKept);
    ASSERT_GE(audioLog().size(), engine::null::NullAudio::kKept);
    // The newest commands, in order.
    EXPECT_EQ(audioLog().back().clip, "sound/" + std::to_string(kSent - 1));
    const std::size_t n = audioLog().size();
    // With n entries left and kSent - 1 as the last, the first must be kSent - n if none is
    // missing. For n = 3 that would be 49997, followed by 49998 and 49999.
    EXPECT_EQ(audioLog().front().clip, "sound/" + std::to_string(kSent - static_cast<int>(n)));
}

TEST_F(HarnessTest, WindowEventsReachInputOnTheNextFrame) {
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::PointerDown;
    down.position = {100, 50};
    window().pushEvent(down);
    auto& input = engine().service<engine::Input>();
    // The event is still in the window's queue; Input sees it only once a frame runs.
    EXPECT_FALSE(input.getMouseButtonDown(0));
    stepFrames(1);
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), Vec2(100, 50));
    // The frame has drained the queue, so the press cannot be delivered again.
    EXPECT_EQ(window().pendingEvents(), 0u);
}

TEST_F(HarnessTest, WindowQuitEventEndsTheGame) {
    engine::InputEvent quit;
    quit.type = engine::InputEvent::Type::Quit;
    window().pushEvent(quit);
    stepFrames(1);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(HarnessTest, WindowResizeAndSafeArea) {
    window().resize(1280, 720);
    EXPECT_EQ(engine().screenWidth(), 1280);
    // No frame is stepped: a resize counts at once, and until a safe area is set the whole window
    // is safe.
    EXPECT_EQ(engine().safeArea(), (engine::Rect{0, 0, 1280, 720}));
    window().setSafeArea({40, 0, 1200, 720});
    EXPECT_EQ(engine().safeArea(), (engine::Rect{40, 0, 1200, 720}));
}

TEST_F(HarnessTest, PressTapAndTapUi) {
    auto& input = engine().service<engine::Input>();
    pressAt({10, 20});
    // No stepFrames is needed, as the press is visible to Input by the time the helper returns.
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));
    releaseAt({10, 20});
    EXPECT_TRUE(input.getMouseButtonUp(0));
    EXPECT_FALSE(input.getMouseButton(0));

    GameObject* canvas = engine().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    GameObject* panel = engine().createObject("Panel", canvas->transform());
    engine::RectTransform::of(panel)->setSizeDelta({600, 400});
    GameObject* btn = engine().createObject("Button", panel->transform());
    auto* rt = engine::RectTransform::of(btn);
    rt->setSizeDelta({120, 60});
    // The offset is larger than the button on both axes, 150 against 120 and 100 against 60, so a
    // tap aimed at the anchor point would miss. tapUi has to work out the real position.
    rt->setAnchoredPosition({150, -100});
    btn->addComponent<engine::Image>();
    int clicks = 0;
    btn->addComponent<engine::Button>()->onClick.addListener([&] { ++clicks; });
    stepFrames(1);
    tapUi("Canvas/Panel/Button");
    EXPECT_EQ(clicks, 1);
    tapAt({5, 5});  // outside the button
    EXPECT_EQ(clicks, 1);
    // An exception rather than a silent miss, so a wrong path cannot pass for a tap that had no
    // effect.
    EXPECT_THROW(tapUi("Canvas/Panel/Missing"), std::runtime_error);
    btn->setActive(false);
    EXPECT_THROW(tapUi("Canvas/Panel/Button"), std::runtime_error) << "inactive elements cannot be tapped";
}

TEST_F(HarnessTest, StepSecondsCountsScaledTime) {
    engine().time().setTimeScale(2);
    const long long before = engine().time().frameCount();
    stepSeconds(1);
    // At scale 2 each 1/60 s frame moves game time by 2/60 s, so one scaled second takes 30
    // frames, not 60.
    EXPECT_EQ(engine().time().frameCount() - before, 30);
    EXPECT_NEAR(engine().time().timeExact(), 1.0, 1e-9);
}

TEST_F(HarnessTest, LoadSceneStepsUntilBuiltAndRejectsUnknownNames) {
    int built = 0;
    engine().scenes().registerScene("Lobby", [&](engine::Engine& e) {
        ++built;
        e.createObject("lobbyRoot");
    });
    loadScene("Lobby");
    // The builder has run by the time loadScene returns, and it ran once.
    EXPECT_EQ(built, 1);
    EXPECT_NE(object("lobbyRoot"), nullptr);
    // object throws where the engine's find would return null, so tests can use its result
    // directly.
    EXPECT_THROW(object("nothing"), std::runtime_error);
    EXPECT_THROW(loadScene("Nowhere"), std::runtime_error);
}

}  // namespace
