// The mixer device: voices, placeholder tones and the silent fallback.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/sdl/SdlFixture.h"

namespace sdltest {
namespace {

using engine::AudioCommand;
using engine::sdl::SdlAudio;
using A = AudioCommand::Action;

// Picks SDL's audio driver for one test and restores the environment after it.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The optional keeps "was not set" apart from "was set to an empty string", so TearDown
        // can unset the variable or put its old text back. The text is copied because a later
        // setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) oldDriver_ = old;
        // The process id keeps test programs running side by side apart. Tests within one process
        // reuse the path, so TearDown has to empty it between them.
        dir_ = std::filesystem::temp_directory_path() / ("cl-sdl-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "音效");
        // The lambda holds `this`, so TearDown must replace the sink before the fixture object is
        // destroyed.
        engine::log::setSink([this](engine::log::Level level, std::string_view msg) {
            if (level == engine::log::Level::Warning) warnings_.emplace_back(msg);
        });
    }
    void TearDown() override {
        if (oldDriver_) setenv("SDL_AUDIODRIVER", oldDriver_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        engine::log::setSink({});
        // With an error_code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static AudioCommand cmd(A action, std::uint64_t voice, std::string clip = "音效/按钮", bool loop = false) {
        AudioCommand c;
        c.action = action;
        c.voice = voice;
        c.clip = std::move(clip);
        c.loop = loop;
        return c;
    }

    std::optional<std::string> oldDriver_;
    std::filesystem::path dir_;
    std::vector<std::string> warnings_;
};

TEST_F(AudioTest, NoDeviceMeansSilenceAndOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio(dir_);
    EXPECT_FALSE(audio.open());
    // A failed open() must leave an object that still accepts commands, so every action the tests
    // use is sent to it.
    for (A a : {A::Play, A::PlayOneShot, A::Pause, A::Resume, A::SetVolume, A::Stop}) audio.submit(cmd(a, 3));
    EXPECT_EQ(audio.channelOf(3), -1);
    // The count covers open() and the six commands together: the failure is reported once, not per
    // sound. It is an ASSERT because the next line indexes the first warning.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("sound is off"), std::string::npos);
}

TEST_F(AudioTest, VoicesPlayPauseResumeAndStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(dir_);
    if (!audio.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    audio.submit(cmd(A::Play, 5, "音效/背景", true));
    const int ch = audio.channelOf(5);
    // -1 means the voice has no channel. Stopping here keeps the later comparisons with `ch` from
    // passing on -1 == -1.
    ASSERT_GE(ch, 0);
    audio.submit(cmd(A::Pause, 5));
    EXPECT_EQ(audio.channelOf(5), ch) << "a paused voice keeps its channel";
    audio.submit(cmd(A::Resume, 5));
    audio.submit(cmd(A::SetVolume, 5));
    EXPECT_EQ(audio.channelOf(5), ch);
    // Playing again restarts the voice rather than stacking a second copy.
    audio.submit(cmd(A::Play, 5, "音效/背景", true));
    // The restarted voice may land on another channel, so its number is not compared with `ch`.
    EXPECT_GE(audio.channelOf(5), 0);
    audio.submit(cmd(A::PlayOneShot, 0, "音效/命中"));
    audio.submit(cmd(A::Stop, 5));
    EXPECT_EQ(audio.channelOf(5), -1);
    audio.submit(cmd(A::Pause, 5));  // nothing to pause: ignored
    EXPECT_EQ(audio.channelOf(5), -1);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(AudioTest, UnreadableSoundFileFallsBackToItsTone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The temporary stream closes at the end of this statement, so the bad file is complete before
    // the device opens.
    std::ofstream(dir_ / "音效" / "坏.ogg") << "not a sound";
    SdlAudio audio(dir_);
    if (!audio.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    audio.submit(cmd(A::Play, 9, "音效/坏", true));
    // The second Play of the same bad clip checks that the failure is not reported again: one
    // warning is still expected below.
    audio.submit(cmd(A::Play, 9, "音效/坏", true));
    EXPECT_GE(audio.channelOf(9), 0);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("坏.ogg"), std::string::npos);
}

TEST_F(AudioTest, EveryChannelBusyDropsTheSoundQuietly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(dir_);
    if (!audio.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Looping clips do not run out, so no channel frees itself while the rest are being filled.
    for (std::uint64_t v = 1; v <= SdlAudio::kChannels; ++v) audio.submit(cmd(A::Play, v, "音效/背景", true));
    audio.submit(cmd(A::Play, 1000, "音效/背景", true));
    EXPECT_EQ(audio.channelOf(1000), -1);
    // The first and the last voice still hold channels: the extra sound is dropped and does not
    // push out a playing one.
    EXPECT_GE(audio.channelOf(1), 0);
    EXPECT_GE(audio.channelOf(SdlAudio::kChannels), 0);
}

}  // namespace
}  // namespace sdltest
