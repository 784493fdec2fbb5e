#pragma once
// Sound through SDL2_mixer: shipped files, else sounds made from assets/sounds.csv, else
// placeholder blips; one channel per voice.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/SoundTable.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudio : public AudioDevice {
public:
    // Opens the default audio device; without one it stays silent (one log line).
    explicit SdlAudio(std::filesystem::path assetsDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void submit(const AudioCommand& cmd) override;

    bool open() const { return open_; }
    // Channel a voice plays on now, -1 when it plays nowhere.
    int channelOf(std::uint64_t voice) const;

    static constexpr int kChannels = 32;
    const SoundTable& sounds() const { return sounds_; }

private:
    Mix_Chunk* chunk(const std::string& clip);
    Mix_Chunk* loadChunk(const std::string& clip);
    void play(const AudioCommand& cmd);

    std::filesystem::path assetsDir_;
    SoundTable sounds_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::uint64_t, int> voices_;   // voice -> channel
    std::vector<std::uint64_t> owners_;               // channel -> voice (0 = one-shot or free)
};

}  // namespace engine::sdl
