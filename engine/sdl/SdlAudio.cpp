/*
 * Plays audio commands on a fixed set of mixer channels. submit sends play commands through the
 * chunk cache to a free channel, and applies the others to the channel that channelOf finds for
 * the voice. voices_ and owners_ record the link in both directions, and a voice counts as playing
 * only while they agree. When no device opens, open_ stays false and submit ignores commands.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <system_error>

#include "engine/Math.h"
#include "engine/ResourceError.h"
#include "engine/Resources.h"
#include "engine/sdl/PlaceholderTone.h"
#include "engine/sdl/SoundSynth.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/Log.h"

namespace engine::sdl {

namespace {

// Half volume, 0.5, becomes 64 of the mixer's 128 steps.
int mixVolume(float v) { return int(std::lround(math::clamp01(v) * float(MIX_MAX_VOLUME))); }

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
    if (auto text = Resources(assetsDir_.parent_path()).loadText(SoundTable::kPath)) {
        try {
            sounds_ = SoundTable::parse(*text, SoundTable::kPath);
        } catch (const ResourceError& e) {
            engine::log::warning(std::string("sounds: ") + e.what() + "; playing placeholder tones");
        }
    }
    // Taken before the early returns below, because the destructor releases it whether or not a
    // device opened.
    SdlLibrary::acquire();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::warning(std::string("no audio device (") + SDL_GetError() + "); sound is off");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log::warning(std::string("no audio device (") + Mix_GetError() + "); sound is off");
        // open_ is still false here, so the destructor will not give the audio subsystem back; it
        // is done now.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    // Indexed by channel number, so it needs one entry for each allocated channel.
    owners_.assign(kChannels, 0);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Channels stop before their chunks are freed, and the chunks are freed before the mixer
        // closes.
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlLibrary::release();
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    // A null result is cached too, so a clip that cannot be loaded is not tried again on each
    // play.
    if (it == chunks_.end()) it = chunks_.emplace(clip, loadChunk(clip)).first;
    return it->second;
}

Mix_Chunk* SdlAudio::loadChunk(const std::string& clip) {
    std::error_code ec;
    // An .ogg is preferred to a .wav. The first file that exists ends the search, even if it
    // cannot be decoded, and a generated sound is used instead.
    for (const char* ext : {".ogg", ".wav"}) {
        const std::filesystem::path file = assetsDir_ / std::filesystem::path(clip + ext);
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // The stream is closed here: the mixer does not close it when decoding fails.
        Mix_Chunk* c = nullptr;
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            c = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (c) return c;
        engine::log::warning("cannot read sound " + file.string() + " (" + Mix_GetError() + "); playing a placeholder tone");
        break;
    }
    const SoundTable::Sound* made = sounds_.find(clip);
    const std::vector<std::uint8_t> wav = made ? SoundSynth::wavFile(SoundSynth::samples(made->kind, made->pitch))
                                               : PlaceholderTone::wavFor(clip);
    // The stream reads straight from wav, which stays alive until loading is done. The 1 below
    // makes the mixer close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

int SdlAudio::channelOf(std::uint64_t voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int ch = it->second;
    // Entries in voices_ outlive their sound. If voice 7 ended on channel 3 and a one-shot took
    // that channel, owners_[3] is 0 and voice 7 gets -1. A paused channel still counts as playing.
    if (owners_[std::size_t(ch)] != voice || !Mix_Playing(ch)) return -1;
    return ch;
}

void SdlAudio::play(const AudioCommand& cmd) {
    Mix_Chunk* c = chunk(cmd.clip);
    if (!c) return;
    const bool tracked = cmd.voice != 0 && cmd.action == AudioCommand::Action::Play;
    if (tracked) {
        // A voice plays one clip at a time: playing again restarts it.
        const int old = channelOf(cmd.voice);
        if (old >= 0) Mix_HaltChannel(old);
    }
    // The first -1 asks for any free channel; a loop count of -1 repeats until halted, which only
    // a tracked voice can do.
    const int ch = Mix_PlayChannel(-1, c, tracked && cmd.loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return;  // every channel busy: the sound is dropped
    // Volume belongs to the channel and outlasts the sound, so it is set on each play.
    Mix_Volume(ch, mixVolume(cmd.volume));
    // Writing 0 for a one-shot also cuts the link to the voice that used the channel before.
    owners_[std::size_t(ch)] = tracked ? cmd.voice : 0;
    if (tracked) voices_[cmd.voice] = ch;
}

void SdlAudio::submit(const AudioCommand& cmd) {
    if (!open_) return;
    using A = AudioCommand::Action;
    if (cmd.action == A::PlayOneShot || cmd.action == A::Play) {
        play(cmd);
        return;
    }
    const int ch = channelOf(cmd.voice);
    // Commands for a voice that has finished or never started are ignored.
    if (ch < 0) return;
    switch (cmd.action) {
        case A::Pause: Mix_Pause(ch); break;
        case A::Resume: Mix_Resume(ch); break;
        case A::Stop:
            Mix_HaltChannel(ch);
            owners_[std::size_t(ch)] = 0;
            voices_.erase(cmd.voice);
            break;
        case A::SetVolume: Mix_Volume(ch, mixVolume(cmd.volume)); break;
        default: break;
    }
}

}  // namespace engine::sdl
