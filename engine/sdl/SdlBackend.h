#pragma once
// Entry point of the SDL2 front end: a real window, drawing, text, input and sound.
#include "engine/Backend.h"
#include "engine/sdl/SdlOptions.h"

namespace engine::sdl {

// Opens the window and its renderer, the CJK font and (when asked) the audio device.
// Throws std::runtime_error naming the setting to fix when there is no window or no font;
// a missing audio device only logs and plays nothing.
Backend createBackend(const SdlOptions& options);

}  // namespace engine::sdl
