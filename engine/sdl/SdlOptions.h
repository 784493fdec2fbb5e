#pragma once
// Start-up settings of the SDL front end.
#include <filesystem>
#include <string>

namespace engine::sdl {

struct SdlOptions {
    int width = 1600;
    int height = 720;
    std::string title = "Crystal Lanes";
    // TTF/TTC file with Chinese glyphs; empty = ask fontconfig for a CJK font.
    std::string fontPath;
    // Folder holding assets/ (pictures as <path>.png, sounds as <clip>.ogg or .wav).
    std::filesystem::path contentDir;
    bool audio = true;
    // Wait for the display's refresh on present (off for timing runs).
    bool vsync = true;
};

}  // namespace engine::sdl
