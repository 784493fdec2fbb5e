#pragma once
// The scene's sound player, on the object "AudioManager" tagged "Audio".
// One-shots of two numbered banks go through the effect source; the music
// tracks are the audio sources on the player's own object, by index. The
// saved sound switches are read afresh at every call.
#include <array>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Engine;
class GameObject;
}

class AudioManager : public engine::Behaviour {
public:
    // Slots of the banks: bank 1 numbers 1..73 (no 49), bank 2 numbers 1..39.
    static constexpr int kBank1Slots = 73;
    static constexpr int kBank2Slots = 39;

    static inline engine::Ref<AudioManager> audiomanger;

    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::AudioSource> backgroundmusic;
    engine::Ref<engine::AudioSource> effectmusic;
    std::string bgm1, bgm2, bgmBoss;
    // effect_N_audio is effect_audio[N - 1]; effAudN is effAud[N - 1]. An
    // empty clip plays nothing.
    std::array<std::string, kBank1Slots> effect_audio{};
    std::array<std::string, kBank2Slots> effAud{};
    std::vector<engine::AudioSource*> audioSources;

    void playEffct(int number);
    void playEff2(int number);
    void playBgm(int index);
    void resumeBgm(int index);
    void stopAll();
    void pauseAll();
    void playUisBgm();
    void StopBgm();
    void playBGM1();
    void stopBGM1() {}
    void JudgeBackGroundMusic() {}

    // Numbers that sound (others play nothing even when a slot holds a clip).
    static bool bank1Sounds(int number);
    static bool bank2Sounds(int number);
    // Resource path of the shipped clip of a number: "Sound/eff_<n>", "Sound/eff2_<n>".
    static std::string bank1Clip(int number);
    static std::string bank2Clip(int number);
    static std::string musicClip(int index);  // "Sound/bgm<i>"

    // Builds the object "AudioManager" (tag "Audio") with an effect source and
    // `tracks` music sources carrying musicClip(0..tracks-1), every bank slot
    // filled with its clip. Lobby and battle scenes call it.
    static AudioManager* create(engine::Engine& e, int tracks = 5);

protected:
    void awake() override;

private:
    void refreshSources();
    void chooseTrack(int index, bool resume);
    engine::AudioSource* effectSource();
};
