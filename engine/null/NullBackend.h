#pragma once
// The headless back end: a NullWindow, a NullRenderer and a NullAudio.
#include "engine/Backend.h"

namespace engine::null {

class NullWindow;
class NullRenderer;
class NullAudio;

Backend createBackend(int width = 1600, int height = 720);

// The null parts of a back end, or nullptr when it has other parts.
NullWindow* windowOf(Backend& backend);
NullRenderer* rendererOf(Backend& backend);
NullAudio* audioOf(Backend& backend);

}  // namespace engine::null
