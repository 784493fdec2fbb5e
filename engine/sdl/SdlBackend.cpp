/*
 * Assembles the back end around one SdlContext, which the window and the renderer share. The
 * context is built first, so a missing display or font throws before the other parts exist. The
 * audio slot is filled either way, with sound or with silence.
 */
#include "engine/sdl/SdlBackend.h"

#include <memory>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {

namespace {

// Stands in for the audio device when sound is switched off.
class SilentAudio : public AudioDevice {
public:
    void submit(const AudioCommand&) override {}
};

}  // namespace

Backend createBackend(const SdlOptions& options) {
    auto context = std::make_shared<SdlContext>(options);
    Backend backend;
    backend.window = std::make_unique<SdlWindow>(context);
    backend.renderer = std::make_unique<SdlRenderer>(context);
    if (options.audio)
        backend.audio = std::make_unique<SdlAudio>(options.contentDir / "assets");
    else
        backend.audio = std::make_unique<SilentAudio>();
    return backend;
}

}  // namespace engine::sdl
