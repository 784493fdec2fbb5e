/*
 * Turns resource paths into files and reads them as text. Both loaders go through findFile(),
 * which refuses unsafe paths before it touches the disk, and then through readFile(). They differ
 * in failure: loadText() returns nullopt and logs a read error, while requireText() throws.
 * locateContentDir() picks the folder that the constructor is given and needs no instance.
 */
#include "engine/Resources.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool holdsText(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "Text", ec);
}

// The file's text; nullopt with the reason in `why` when it cannot be read.
std::optional<std::string> readFile(const fs::path& path, std::string& why) {
    // Cleared first, so that a value left by an earlier call is not reported as the reason.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = errno != 0 ? std::generic_category().message(errno) : "cannot open";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is checked: an empty file sets the failbit of `text`, yet still yields
    // an empty string instead of nullopt.
    if (in.bad()) {
        why = errno != 0 ? std::generic_category().message(errno) : "read error";
        return std::nullopt;
    }
    std::string s = std::move(text).str();
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return s;
}

fs::path fromUtf8(std::string_view s) { return fs::path(std::u8string(s.begin(), s.end())); }

}  // namespace

Resources::Resources(fs::path contentDir) : contentDir_(std::move(contentDir)) {}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "a/" the second turn starts at
    // 2, the size, finds an empty part and refuses the path.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char ch : part)
            if (ch == '\\' || ch == '\0') return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::findFile(std::string_view path,
                                            std::initializer_list<std::string_view> extensions) const {
    if (!isSafePath(path)) {
        log::error("Resources: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // The folder is the outer loop, so a match in the content folder beats a better-placed
    // extension under assets/: "x.txt" there wins over "assets/x.csv".
    const std::array<fs::path, 2> roots = {contentDir_, contentDir_ / "assets"};
    std::vector<std::string_view> exts(extensions);
    if (exts.empty()) exts.push_back("");
    for (const auto& root : roots) {
        for (std::string_view ext : exts) {
            std::string name(path);
            name += ext;
            const fs::path candidate = root / fromUtf8(name);
            // With an error code, an unreadable candidate counts as not found and the search goes
            // on, instead of throwing.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    const auto file = findFile(path, {".csv", ".txt", ""});
    if (!file) return std::nullopt;
    std::string why;
    auto text = readFile(*file, why);
    if (!text) log::error("Resources: cannot read \"" + std::string(path) + "\": " + why);
    return text;
}

std::string Resources::requireText(std::string_view path, std::string_view askedBy) const {
    const auto file = findFile(path, {".csv", ".txt", ""});
    if (!file) throw ResourceError(std::string(path), std::string(askedBy));
    std::string why;
    auto text = readFile(*file, why);
    if (!text) throw ResourceError(std::string(path), std::string(askedBy), why);
    return std::move(*text);
}

// A folder from the setting or the environment is taken as it is, without looking for Text/; the
// guesses after them must hold it, except the final current folder.
fs::path Resources::locateContentDir(const std::string& fromSetting, const fs::path& lastResort) {
    if (!fromSetting.empty()) return fromUtf8(fromSetting);
    if (const char* env = std::getenv("CL_CONTENT_DIR"); env != nullptr && *env != '\0') return fs::path(env);

    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) {
        const fs::path exeDir = exe.parent_path();
        // A program at /opt/x/bin/game looks in /opt/x/share/crystal-lanes.
        const fs::path shared = exeDir.parent_path() / "share" / "crystal-lanes";
        if (holdsText(shared)) return shared;
        // The nearest folder above the program that holds Text/, however deep the build folder.
        for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
            if (holdsText(dir)) return dir;
            // The root folder is its own parent, so without this test the climb would never end.
            if (dir == dir.parent_path()) break;
        }
    }
    if (!lastResort.empty() && holdsText(lastResort)) return lastResort;
    return fs::current_path(ec);
}

}  // namespace engine
