#include <string>

#include "core/AudioManager.h"
#include "core/SingtonData.h"
#include "engine/AudioSource.h"
#include "engine/null/NullAudio.h"
#include "tests/core_services/ServicesFixture.h"

using Action = engine::AudioCommand::Action;

class AudioTest : public ServicesTest {
protected:
    AudioManager* am = nullptr;
    SaveData* save = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        save = &SingtonData::getInstance()->mysaveData;
        save->canPlayEffect = true;
        save->canPlayBGM = true;
        am = AudioManager::create(engine());
        stepFrames(1);
        audio().clear();
    }
    std::size_t oneShots(const std::string& clip = {}) { return audio().count(Action::PlayOneShot, clip); }
};

TEST_F(AudioTest, TheFirstBankSoundsOnlyItsListedNumbers) {
    const struct {
        int number;
        bool sounds;
    } cases[] = {{1, true},   {25, true},  {46, true},  {47, false}, {48, false}, {49, false}, {50, false},
                 {51, true},  {73, true},  {74, false}, {0, false},  {-3, false}, {1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        audio().clear();
        am->playEffct(c.number);
        EXPECT_EQ(oneShots(), c.sounds ? 1u : 0u);
        if (c.sounds) {
            EXPECT_EQ(audioLog().back().clip, AudioManager::bank1Clip(c.number));
            EXPECT_EQ(audioLog().back().source, "effect");
        }
    }
}

TEST_F(AudioTest, TheSecondBankSoundsOneToThirtyFive) {
    const struct {
        int number;
        bool sounds;
    } cases[] = {{1, true}, {20, true}, {35, true}, {36, false}, {39, false}, {40, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        audio().clear();
        am->playEff2(c.number);
        EXPECT_EQ(oneShots(AudioManager::bank2Clip(c.number)), c.sounds ? 1u : 0u);
    }
}

TEST_F(AudioTest, TheEffectSwitchSilencesOneShots) {
    save->canPlayEffect = false;
    am->playEffct(26);
    am->playEff2(2);
    EXPECT_EQ(oneShots(), 0u);
    save->canPlayEffect = true;
    am->playEffct(26);
    EXPECT_EQ(oneShots(), 1u);
}

TEST_F(AudioTest, OneShotsLayerWithoutStoppingTheMusic) {
    am->playBgm(1);
    audio().clear();
    am->playEffct(13);
    am->playEffct(13);
    EXPECT_EQ(oneShots(), 2u);
    EXPECT_EQ(audio().count(Action::Stop), 0u);
    EXPECT_EQ(audio().count(Action::Pause), 0u);
    EXPECT_TRUE(am->audioSources[1]->isPlaying());
}

TEST_F(AudioTest, PlayBgmLoopsOneTrackAndStopsTheOthers) {
    am->playBgm(2);
    ASSERT_EQ(am->audioSources.size(), 5u);
    for (std::size_t i = 0; i < am->audioSources.size(); ++i) {
        SCOPED_TRACE(i);
        engine::AudioSource* s = am->audioSources[i];
        EXPECT_EQ(s->isPlaying(), i == 2);
        EXPECT_EQ(s->loop(), i == 2);
        EXPECT_EQ(s->playOnAwake(), i == 2);
    }
    EXPECT_EQ(audio().count(Action::Play, AudioManager::musicClip(2)), 1u);
    am->playBgm(7);  // beyond the tracks: all stop
    for (engine::AudioSource* s : am->audioSources) EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ResumeContinuesWherePlayRestarts) {
    am->playBgm(0);
    am->stopAll();
    EXPECT_FALSE(am->audioSources[0]->isPlaying());
    audio().clear();
    am->resumeBgm(0);
    EXPECT_TRUE(am->audioSources[0]->isPlaying());
    EXPECT_EQ(audio().count(Action::Resume, AudioManager::musicClip(0)), 1u);
    EXPECT_EQ(audio().count(Action::Play, AudioManager::musicClip(0)), 0u);
    am->stopAll();
    audio().clear();
    am->playBgm(0);
    EXPECT_EQ(audio().count(Action::Play, AudioManager::musicClip(0)), 1u);
    EXPECT_EQ(audio().count(Action::Resume), 0u);
}

TEST_F(AudioTest, TheMusicSwitchGatesStartsButNotStops) {
    am->playBgm(0);
    am->playUisBgm();
    save->canPlayBGM = false;
    audio().clear();
    am->playBgm(1);
    am->resumeBgm(1);
    am->playUisBgm();
    am->playBGM1();
    EXPECT_EQ(audio().count(Action::Play), 0u);
    EXPECT_EQ(audio().count(Action::Resume), 0u);
    am->stopAll();
    am->StopBgm();
    EXPECT_GE(audio().count(Action::Pause), 1u);
    EXPECT_EQ(audio().count(Action::Stop, "Sound/bgm_ui"), 1u);
    EXPECT_FALSE(am->effectmusic->isPlaying());
}

TEST_F(AudioTest, TheLobbyMusicLoopsOnTheEffectSource) {
    am->playUisBgm();
    EXPECT_TRUE(am->effectmusic->loop());
    EXPECT_TRUE(am->effectmusic->isPlaying());
    am->playEffct(43);  // a tap sound over the menu music
    EXPECT_TRUE(am->effectmusic->isPlaying());
    am->StopBgm();
    EXPECT_FALSE(am->effectmusic->isPlaying());
}

TEST_F(AudioTest, TheObjectIsFoundByTagAndName) {
    engine::GameObject* go = engine().findWithTag("Audio");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "AudioManager");
    EXPECT_EQ(go->getComponent<AudioManager>(), am);
    EXPECT_EQ(AudioManager::audiomanger.get(), am);
    // Before any one-shot the working source is the player's own first one; after, the effect source.
    EXPECT_EQ(am->audio.get(), go->getComponent<engine::AudioSource>());
    am->playEffct(17);
    EXPECT_EQ(am->audio.get(), am->effectmusic.get());
}
