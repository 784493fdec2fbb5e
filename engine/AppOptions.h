#pragma once
// Command line of the game:
//   crystal-lanes [--headless] [--frames N] [--seed N] [--data-dir DIR]
//                 [--content-dir DIR] [--font FILE] [--screenshot FILE]
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;   // none: run until the game quits
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    std::string dataDir;                // empty: the default private folder
    std::string contentDir;             // empty: found beside the program
    std::string font;                   // CJK font file for the window (empty: fontconfig)
    std::string screenshot;             // PNG written after `frames` frames (window only)
    bool debugLog = false;              // --debug-log: developer detail in the log
    bool help = false;                  // --help: print the usage and stop

    // Parses the arguments after the program name. Throws std::invalid_argument
    // with a one-line reason for an unknown option, a missing value (also when
    // the next word is an option: "--content-dir --headless"), a bad number or
    // an option given twice.
    static AppOptions parse(const std::vector<std::string_view>& args);
    static AppOptions parse(int argc, const char* const* argv);
    static std::string usage(std::string_view program);
};

}  // namespace engine
