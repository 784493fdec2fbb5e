/*
 * Assembles a backend from the null window, renderer and audio device, and gives typed access to
 * them again. The backend owns all three, so the returned pointers last only as long as its
 * devices.
 */
#include "engine/null/NullBackend.h"

#include <memory>

#include "engine/null/NullAudio.h"
#include "engine/null/NullRenderer.h"
#include "engine/null/NullWindow.h"

namespace engine::null {

Backend createBackend(int width, int height) {
    Backend b;
    b.window = std::make_unique<NullWindow>(width, height);
    b.renderer = std::make_unique<NullRenderer>();
    b.audio = std::make_unique<NullAudio>();
    return b;
}

// Null when the backend holds another kind of device.
NullWindow* windowOf(Backend& backend) { return dynamic_cast<NullWindow*>(backend.window.get()); }
NullRenderer* rendererOf(Backend& backend) { return dynamic_cast<NullRenderer*>(backend.renderer.get()); }
NullAudio* audioOf(Backend& backend) { return dynamic_cast<NullAudio*>(backend.audio.get()); }

}  // namespace engine::null
