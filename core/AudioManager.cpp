/*
 * Plays numbered one-shot effects through one source and looped music through the sources on its
 * own object. Each play call first checks the matching saved switch; effects then pass a number
 * check and a clip lookup, while music goes through chooseTrack, which starts one track and stops
 * the rest. The stopping and pausing calls ignore the switches. Objects made by create carry menu
 * music on the effect source, so the UI music calls act on that source and not on the tracks.
 */
#include "core/AudioManager.h"

#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

const SaveData& saved() { return SingtonData::getInstance()->mysaveData; }

}  // namespace

// Also the bounds check for the slot lookup: 0 would become index -1. Numbers 47 to 50 are silent
// although slots 47, 48 and 50 are filled.
bool AudioManager::bank1Sounds(int number) { return (number >= 1 && number <= 46) || (number >= 51 && number <= 73); }

// Narrower than the bank: slots 36 to 39 hold clips that playEff2 does not play.
bool AudioManager::bank2Sounds(int number) { return number >= 1 && number <= 35; }

std::string AudioManager::bank1Clip(int number) { return "Sound/eff_" + std::to_string(number); }

std::string AudioManager::bank2Clip(int number) { return "Sound/eff2_" + std::to_string(number); }

std::string AudioManager::musicClip(int index) { return "Sound/bgm" + std::to_string(index); }

void AudioManager::awake() {
    audio = getComponent<engine::AudioSource>();
    // The static reference follows the player that woke last.
    audiomanger = this;
}

engine::AudioSource* AudioManager::effectSource() {
    engine::AudioSource* src = effectmusic.get();
    if (!src) return nullptr;
    // One-shots go through the first source of the effect source's object.
    if (engine::AudioSource* first = src->gameObject()->getComponent<engine::AudioSource>()) return first;
    return src;
}

void AudioManager::playEffct(int number) {
    if (!saved().canPlayEffect) return;
    if (!bank1Sounds(number)) return;
    // Slots count from 0, so number 51 reads index 50. This must stay after the range check.
    const std::string& clip = effect_audio[std::size_t(number - 1)];
    engine::AudioSource* src = effectSource();
    if (clip.empty() || !src) return;
    audio = src;
    src->playOneShot(clip);
}

void AudioManager::playEff2(int number) {
    if (!saved().canPlayEffect) return;
    if (!bank2Sounds(number)) return;
    const std::string& clip = effAud[std::size_t(number - 1)];
    engine::AudioSource* src = effectSource();
    if (clip.empty() || !src) return;
    audio = src;
    src->playOneShot(clip);
}

// Collected anew before each use, so sources added to or removed from the object are taken into
// account and no old pointers are used.
void AudioManager::refreshSources() { audioSources = gameObject()->getComponents<engine::AudioSource>(); }

// An index that matches no source stops every track and starts none.
void AudioManager::chooseTrack(int index, bool resume) {
    refreshSources();
    for (std::size_t k = 0; k < audioSources.size(); ++k) {
        engine::AudioSource* s = audioSources[k];
        if (int(k) == index) {
            s->setPlayOnAwake(true);
            s->setLoop(true);
            if (resume) {
                // Unpausing continues a paused track from where it was; if it is still silent
                // afterwards it was not paused, so it is started.
                if (!s->isPlaying()) s->unPause();
                if (!s->isPlaying()) s->play();
            } else {
                // Stopping first makes the track begin again even if it is already playing.
                s->stop();
                s->play();
            }
        } else {
            s->setPlayOnAwake(false);
            s->setLoop(false);
            s->stop();
        }
    }
}

void AudioManager::playBgm(int index) {
    if (!saved().canPlayBGM) return;
    chooseTrack(index, false);
}

void AudioManager::resumeBgm(int index) {
    if (!saved().canPlayBGM) return;
    chooseTrack(index, true);
}

void AudioManager::stopAll() {
    refreshSources();
    // Paused rather than stopped, so that resumeBgm can carry on from the same position.
    for (engine::AudioSource* s : audioSources) s->pause();
}

void AudioManager::pauseAll() { stopAll(); }

void AudioManager::playUisBgm() {
    if (!saved().canPlayBGM) return;
    engine::AudioSource* src = effectmusic.get();
    if (!src) return;
    src->setPlayOnAwake(true);
    src->setLoop(true);
    src->play();
}

void AudioManager::StopBgm() {
    if (engine::AudioSource* src = effectmusic.get()) src->stop();
}

void AudioManager::playBGM1() {
    if (!saved().canPlayBGM) return;
    if (engine::AudioSource* src = effectmusic.get()) src->play();
}

AudioManager* AudioManager::create(engine::Engine& e, int tracks) {
    engine::Engine::BuildScope scope(e);
    engine::GameObject* go = e.createObject("AudioManager");
    go->setTag(GameData::tagAudio);
    for (int i = 0; i < tracks; ++i) {
        auto* s = go->addComponent<engine::AudioSource>();
        s->setClip(musicClip(i));
        s->setPlayOnAwake(false);
    }
    // The effect source sits on its own child so the music calls leave it alone;
    // its clip is the lobby's menu music.
    engine::GameObject* fx = e.createObject("effect", go->transform());
    auto* eff = fx->addComponent<engine::AudioSource>();
    eff->setClip("Sound/bgm_ui");
    eff->setPlayOnAwake(false);
    auto* m = go->addComponent<AudioManager>();
    m->effectmusic = eff;
    // The tracks are the only sources on this object, so the lookup yields a music track and not
    // the effect source.
    if (tracks > 0) m->backgroundmusic = go->getComponent<engine::AudioSource>();
    m->bgm1 = musicClip(0);
    m->bgm2 = musicClip(1);
    m->bgmBoss = musicClip(2);
    // Slot 49 stays empty, in line with the gap in bank1Sounds.
    for (int n = 1; n <= kBank1Slots; ++n)
        if (n != 49) m->effect_audio[std::size_t(n - 1)] = bank1Clip(n);
    for (int n = 1; n <= kBank2Slots; ++n) m->effAud[std::size_t(n - 1)] = bank2Clip(n);
    return m;
}
