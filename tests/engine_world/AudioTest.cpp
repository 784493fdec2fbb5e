/*
 * Checks that audio sources turn calls such as play, pause and mute into commands, and that
 * isPlaying() follows elapsed frames even with no device. source() builds a configured component,
 * a test then drives it, and frames() moves the clock on by 1/60 s per frame. Commands pile up in
 * audio->commands in the order they were submitted, so the tests pick them by index or take the
 * last one.
 */
#include "engine/AudioSource.h"

#include "WorldTest.h"

namespace {

using engine::AudioCommand;
using engine::AudioSource;
using Action = engine::AudioCommand::Action;
using world_test::WorldTest;

class AudioTest : public WorldTest {
protected:
    AudioSource* source(const std::string& name, const std::string& clip, bool loop, bool playOnAwake) {
        // Keeps the build open until the return, so play-on-awake is decided with clip, loop and
        // flag already set. Without it the source could be enabled by addComponent() before the
        // setters had run.
        engine::Engine::BuildScope build(eng());
        auto* go = eng().createObject(name);
        auto* s = go->addComponent<AudioSource>();
        s->setClip(clip);
        s->setLoop(loop);
        s->setPlayOnAwake(playOnAwake);
        return s;
    }
    std::vector<Action> actions() const {
        std::vector<Action> out;
        for (const auto& c : audio->commands) out.push_back(c.action);
        return out;
    }
};

TEST_F(AudioTest, ActionsAreSubmittedWithSourceAndVoice) {
    AudioSource* s = source("AudioManager", "Sound/bgm0", true, false);
    s->setVolume(0.5f);
    s->play();
    s->pause();
    s->unPause();
    s->playOneShot("Sound/hit", 0.5f);
    s->stop();
    const std::vector<Action> expected{Action::Play, Action::Pause, Action::Resume, Action::PlayOneShot, Action::Stop};
    EXPECT_EQ(actions(), expected);
    const AudioCommand& play = audio->commands[0];
    EXPECT_EQ(play.clip, "Sound/bgm0");
    EXPECT_EQ(play.source, "AudioManager");
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    // The main clip has a nonzero voice, which its later pause command repeats; a one-shot is sent
    // with voice 0.
    EXPECT_NE(play.voice, 0u);
    EXPECT_EQ(audio->commands[1].voice, play.voice);
    const AudioCommand& shot = audio->commands[3];
    EXPECT_EQ(shot.clip, "Sound/hit");
    // The scale passed to the call multiplies the source volume: 0.5 × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(shot.volume, 0.25f);
    EXPECT_EQ(shot.voice, 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    AudioSource* on = source("Music", "Sound/bgm1", true, true);
    source("Silent", "Sound/bgm2", true, false);
    ASSERT_EQ(audio->commands.size(), 1u);
    EXPECT_EQ(audio->commands[0].source, "Music");
    EXPECT_TRUE(on->isPlaying());
    on->gameObject()->setActive(false);
    EXPECT_EQ(audio->commands.back().action, Action::Stop);
    EXPECT_FALSE(on->isPlaying());
    on->gameObject()->setActive(true);
    EXPECT_EQ(audio->commands.back().action, Action::Play);
}

TEST_F(AudioTest, MuteSendsSilence) {
    AudioSource* s = source("Fx", "Sound/a", false, false);
    s->setMute(true);
    s->play();
    EXPECT_FLOAT_EQ(audio->commands.back().volume, 0);
    // Unmuting during playback sends the real volume again instead of restarting the clip.
    s->setMute(false);
    EXPECT_EQ(audio->commands.back().action, Action::SetVolume);
    EXPECT_FLOAT_EQ(audio->commands.back().volume, 1);
}

TEST_F(AudioTest, PlayingTimeComesFromLengthTableOrOneSecond) {
    writeContent("assets/audio/lengths.csv", "Sound/long,2.5\nSound/short,0.2\n");
    AudioSource* s = source("Fx", "Sound/long", false, false);
    s->play();
    // 140 frames are 2.33 s, short of the listed 2.5 s; 20 more make 2.67 s.
    frames(140);
    EXPECT_TRUE(s->isPlaying());
    frames(20);
    EXPECT_FALSE(s->isPlaying());

    s->playOneShot("Sound/unlisted");
    // An unlisted clip counts as 1 s: 59 frames are 0.98 s, 61 are 1.02 s.
    frames(59);
    EXPECT_TRUE(s->isPlaying());
    frames(2);
    EXPECT_FALSE(s->isPlaying());

    AudioSource* loop = source("Loop", "Sound/short", true, false);
    loop->play();
    // 2 s is ten times the clip's length, so only looping keeps it playing.
    frames(120);
    EXPECT_TRUE(loop->isPlaying());
    loop->pause();
    EXPECT_FALSE(loop->isPlaying());
    loop->unPause();
    EXPECT_TRUE(loop->isPlaying());
}

TEST_F(AudioTest, PausedOneOffKeepsWhatWasLeft) {
    AudioSource* s = source("Fx", "Sound/x", false, false);  // 1 s
    s->play();
    frames(30);
    s->pause();
    // Paused frames do not count: 30 + 25 played frames are 0.92 s of the 1 s clip, and 10 more
    // pass its end.
    frames(120);
    s->unPause();
    frames(25);
    EXPECT_TRUE(s->isPlaying());
    frames(10);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, NoDeviceIsFine) {
    // Set before source(), which makes the first use of eng() here.
    withAudio = false;
    AudioSource* s = source("Fx", "Sound/x", true, true);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
