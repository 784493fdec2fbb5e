/*
 * Turns the command line into an AppOptions value, or throws std::invalid_argument at the first
 * problem. One pass over the words fills the options, with a local helper fetching each option's
 * value; rules that join several options are checked after the pass, so the order of the words
 * does not matter.
 */
#include "engine/AppOptions.h"

#include <charconv>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

template <class T>
T parseNumber(std::string_view option, std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The empty test comes first because front() needs a character. The '-' test is needed for
    // signed types, which from_chars would accept as negative. `ptr != end` refuses trailing text
    // such as "12x", and `ec` reports numbers too large for T.
    if (text.empty() || text.front() == '-' || ec != std::errc{} || ptr != end)
        throw std::invalid_argument(std::string(option) + " needs a whole number >= 0, not \"" + std::string(text) + "\"");
    return value;
}

// "--anything" or "-h": the value was left out and the next option taken for it.
bool looksLikeOption(std::string_view text) { return text.starts_with("--") || text == "-h"; }

}  // namespace

AppOptions AppOptions::parse(const std::vector<std::string_view>& args) {
    AppOptions o;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // "-h" is stored as "--help", so giving both counts as a repeat. Values never reach this
        // test, since value() has already stepped over them.
        if (looksLikeOption(a) && !seen.insert(a == "-h" ? "--help" : a).second)
            throw std::invalid_argument(std::string(a) + " given twice");
        // Moves the loop's own index onto the value. For "--frames 60 --headless", i goes from 0
        // to 1 here and the loop continues at 2 with "--headless". Call it once per option, as a
        // second call would swallow the next word.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= args.size()) throw std::invalid_argument(std::string(a) + " needs a value");
            const std::string_view v = args[++i];
            if (v.empty()) throw std::invalid_argument(std::string(a) + " needs a value");
            if (looksLikeOption(v))
                throw std::invalid_argument(std::string(a) + " needs a value, not the option \"" + std::string(v) + "\"");
            return v;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            o.frames = parseNumber<long long>(a, value());
        } else if (a == "--seed") {
            o.seed = parseNumber<std::uint64_t>(a, value());
        } else if (a == "--data-dir") {
            o.dataDir = std::string(value());
        } else if (a == "--content-dir") {
            o.contentDir = std::string(value());
        } else if (a == "--font") {
            o.font = std::string(value());
        } else if (a == "--screenshot") {
            o.screenshot = std::string(value());
        } else if (a == "--debug-log") {
            o.debugLog = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later on the line still throws.
            o.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + std::string(a) + "\"");
        }
    }
    // `frames` is tested for presence and not for its number, so the check cannot confuse a given
    // value with a missing one.
    if (!o.screenshot.empty() && !o.frames)
        throw std::invalid_argument("--screenshot needs --frames N (the frame to capture)");
    if (!o.screenshot.empty() && o.headless)
        throw std::invalid_argument("--screenshot needs the window (drop --headless)");
    return o;
}

// Starts at 1 to skip the program name. The views point into argv, but the text options are copied
// into strings, so the result does not depend on argv.
AppOptions AppOptions::parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

// An empty program name falls back to a fixed one, so the usage line stays readable.
std::string AppOptions::usage(std::string_view program) {
    std::string p(program.empty() ? "crystal-lanes" : program);
    return "usage: " + p +
           " [--headless] [--frames N] [--seed N] [--data-dir DIR] [--content-dir DIR]\n"
           "       [--font FILE] [--screenshot FILE] [--debug-log]\n"
           "  --headless         run without a window at a fixed 1/60 s per frame\n"
           "  --frames N         stop after N frames (default: run until the game quits)\n"
           "  --seed N           seed of the random source (default: from the clock)\n"
           "  --data-dir DIR     private data folder (default: $XDG_DATA_HOME/crystal-lanes)\n"
           "  --content-dir DIR  folder holding Text/ and assets/\n"
           "  --font FILE        CJK font for the window (default: found through fontconfig)\n"
           "  --screenshot FILE  with the window: save frame N as a PNG and exit\n"
           "  --debug-log        also log developer detail (off by default)\n"
           "Each option at most once; a value may not start with \"--\".\n";
}

}  // namespace engine
