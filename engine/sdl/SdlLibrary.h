#pragma once
// Counts the users of SDL in this process; the last one to leave shuts SDL down.

namespace engine::sdl {

class SdlLibrary {
public:
    static void acquire();
    static void release();
};

}  // namespace engine::sdl
