#include "engine/sdl/SdlLibrary.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

namespace {
int users = 0;  // SDL is driven from the main thread only
}  // namespace

void SdlLibrary::acquire() { ++users; }

void SdlLibrary::release() {
    if (users > 0 && --users == 0) SDL_Quit();
}

}  // namespace engine::sdl
