/*
 * Reads and replaces whole text files in one folder, with names checked before they are joined to
 * its path. Both write calls meet in writeReplacing, which fills a temporary file, flushes it,
 * makes a backup if asked and renames the result over the target, so a reader finds the old text
 * or the new, not a mixture. copy is a read followed by such a write, and also serves keepAs when
 * a hard link cannot be made.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Later calls can overwrite errno, so this must run before any cleanup.
std::string errnoText() { return std::strerror(errno); }

// Writes all of `data`, retrying on short writes and interrupts.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write drops only the bytes taken: after 4 of 10, the next pass sends the
        // remaining 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a finished rename durable.
void syncDir(const fs::path& dir) {
    // The new name is recorded in the folder, so the folder is flushed as well as the file.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(fs::path dataDir) : dir_(std::move(dataDir)) {}

fs::path Storage::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return fs::path(xdg) / "crystal-lanes";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "crystal-lanes";
    return fs::current_path() / "crystal-lanes";
}

bool Storage::isPlainName(std::string_view name) {
    // Dots are refused only as the whole name, so a..b passes. A NUL is refused because the C
    // calls would cut the path there.
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name)
        if (ch == '/' || ch == '\\' || ch == '\0') return false;
    return true;
}

std::string Storage::tempNameFor(std::string_view name) { return "." + std::string(name) + ".tmp"; }

bool Storage::checkName(std::string_view name, std::string_view action) const {
    if (isPlainName(name)) return true;
    log::error("Storage: refused to " + std::string(action) + " a file not plainly inside the data folder");
    return false;
}

std::optional<std::string> Storage::readText(std::string_view name) const {
    if (!checkName(name, "read")) return std::nullopt;
    const fs::path path = dir_ / fs::path(std::string(name));
    std::error_code ec;
    // A missing file is an ordinary nullopt and is not logged, unlike one that is there but cannot
    // be opened.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in || (!readFailure_.empty() && name == readFailure_)) {
        log::error("Storage: cannot open " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        log::error("Storage: cannot read " + path.string());
        return std::nullopt;
    }
    // An empty file gives an empty string, which differs from nullopt.
    return std::move(text).str();
}

bool Storage::writeTextAtomic(std::string_view name, std::string_view text) { return writeReplacing(name, text, {}); }

bool Storage::writeTextKeepingBackup(std::string_view name, std::string_view backup, std::string_view text) {
    // An empty backup name fails here, since writeReplacing takes empty to mean no backup.
    if (!checkName(backup, "write")) return false;
    return writeReplacing(name, text, backup);
}

// Expects names already checked by the caller. The link is built under a temporary name because
// making a hard link cannot replace an existing file.
bool Storage::keepAs(std::string_view from, std::string_view to) {
    std::error_code ec;
    const fs::path src = dir_ / fs::path(std::string(from));
    const fs::path temp = dir_ / fs::path(tempNameFor(to));
    // A leftover from an interrupted run would make the link fail.
    fs::remove(temp, ec);
    fs::create_hard_link(src, temp, ec);
    // Files here are only ever replaced whole, never written in place, so the
    // link keeps the old text. Without links: a copy.
    if (ec) return copy(from, to);
    changed(tempNameFor(to));
    fs::rename(temp, dir_ / fs::path(std::string(to)), ec);
    if (ec) {
        log::error("Storage: cannot replace " + std::string(to) + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    changed(to);
    return true;
}

bool Storage::writeReplacing(std::string_view name, std::string_view text, std::string_view backup) {
    const FailPoint fail = failPoint_;
    // Cleared before the first return so it affects one write only, and so the write that keepAs
    // may make through copy runs normally.
    failPoint_ = FailPoint::None;
    if (!checkName(name, "write")) return false;

    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        log::error("Storage: cannot create " + dir_.string() + ": " + ec.message());
        return false;
    }
    const fs::path target = dir_ / fs::path(std::string(name));
    const fs::path temp = dir_ / fs::path(tempNameFor(name));

    // O_TRUNC empties a leftover temporary file, and 0600 limits a newly created one to its owner.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log::error("Storage: cannot create " + temp.string() + ": " + errnoText());
        return false;
    }
    if (fail == FailPoint::DuringWrite) {
        writeAll(fd, text.substr(0, text.size() / 2));
        ::close(fd);
        log::error("Storage: write of " + target.string() + " stopped (test fail point)");
        return false;
    }
    // The flush comes before the rename; otherwise a crash could leave the target name on text not
    // yet on disk.
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        log::error("Storage: cannot write " + temp.string() + ": " + errnoText());
        ::close(fd);
        fs::remove(temp, ec);
        return false;
    }
    // close can report a late write error, so the rename waits for it too.
    if (::close(fd) != 0) {
        log::error("Storage: cannot finish " + temp.string() + ": " + errnoText());
        fs::remove(temp, ec);
        return false;
    }
    changed(tempNameFor(name));
    if (fail == FailPoint::BeforeRename) {
        log::error("Storage: write of " + target.string() + " stopped before rename (test fail point)");
        return false;
    }
    // A first write has no old file to keep, so it skips the backup.
    if (!backup.empty() && fs::is_regular_file(target, ec) && !keepAs(name, backup))
        log::error("Storage: the backup " + std::string(backup) + " could not be made");
    fs::rename(temp, target, ec);
    if (ec) {
        log::error("Storage: cannot replace " + target.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    syncDir(dir_);
    changed(name);
    return true;
}

bool Storage::exists(std::string_view name) const {
    if (!checkName(name, "look up")) return false;
    std::error_code ec;
    return fs::is_regular_file(dir_ / fs::path(std::string(name)), ec);
}

bool Storage::remove(std::string_view name) {
    if (!checkName(name, "remove")) return false;
    std::error_code ec;
    // Removing a missing file sets no error, so it returns false without a log line.
    const bool removed = fs::remove(dir_ / fs::path(std::string(name)), ec);
    if (ec) log::error("Storage: cannot remove " + std::string(name) + ": " + ec.message());
    if (removed) changed(name);
    return removed && !ec;
}

bool Storage::rename(std::string_view from, std::string_view to) {
    if (!checkName(from, "rename") || !checkName(to, "rename")) return false;
    std::error_code ec;
    const fs::path src = dir_ / fs::path(std::string(from));
    if (!fs::is_regular_file(src, ec)) return false;
    fs::rename(src, dir_ / fs::path(std::string(to)), ec);
    if (ec) {
        log::error("Storage: cannot rename " + std::string(from) + ": " + ec.message());
        return false;
    }
    syncDir(dir_);
    changed(from);
    return true;
}

bool Storage::copy(std::string_view from, std::string_view to) {
    if (!checkName(from, "copy") || !checkName(to, "copy")) return false;
    const auto text = readText(from);
    if (!text) return false;
    // The source has been read and closed by now, so both names may be the same.
    return writeTextAtomic(to, *text);
}

}  // namespace engine
