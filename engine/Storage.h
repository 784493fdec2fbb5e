#pragma once
// The game's private data folder: whole-file text reads and atomic writes.
// Every name is a plain file name inside the folder; absolute paths, "..",
// "." and path separators are refused (logged, nullopt / false).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage {
public:
    // The folder is created on the first write.
    explicit Storage(std::filesystem::path dataDir);

    // $XDG_DATA_HOME/crystal-lanes when XDG_DATA_HOME is an absolute path,
    // else $HOME/.local/share/crystal-lanes, else ./crystal-lanes.
    static std::filesystem::path defaultDataDir();
    // True for a name Storage accepts.
    static bool isPlainName(std::string_view name);

    const std::filesystem::path& dir() const { return dir_; }

    // nullopt when missing, unreadable or refused.
    std::optional<std::string> readText(std::string_view name) const;
    // Writes a temporary file in the same folder, flushes it to disk and
    // renames it over `name`. On any failure: false, logged, the old file intact.
    bool writeTextAtomic(std::string_view name, std::string_view text);
    // The same, keeping what `name` holds as `backup`: once the new text is on
    // disk under the temporary name, `name` is hard-linked (or, where the file
    // system has no links, copied) to a temporary file renamed over `backup`,
    // then the new text is renamed over `name`. `name` is there at every
    // instant. A backup that cannot be made is logged; the write goes on.
    bool writeTextKeepingBackup(std::string_view name, std::string_view backup, std::string_view text);
    bool exists(std::string_view name) const;
    // True when the file was there and is gone.
    bool remove(std::string_view name);
    // Replaces `to` if it exists.
    bool rename(std::string_view from, std::string_view to);
    // Atomic copy; replaces `to` if it exists.
    bool copy(std::string_view from, std::string_view to);

    // Test hook: makes the next write stop at the given point, as if the
    // process died there (the temporary file stays behind), and return false.
    enum class FailPoint { None, BeforeRename, DuringWrite };
    void setFailPoint(FailPoint point) { failPoint_ = point; }

    // Test hook: reads of `name` fail as if the disk could not be read (the
    // file stays where it is); an empty name ends it.
    void setReadFailure(std::string name) { readFailure_ = std::move(name); }

    // Test hook: called after every change this storage makes in the folder
    // (a file written, linked, renamed or removed), with the name it changed.
    void setChangeHook(std::function<void(std::string_view)> hook) { changeHook_ = std::move(hook); }

    // Name of the temporary file used while writing `name`.
    static std::string tempNameFor(std::string_view name);

private:
    bool checkName(std::string_view name, std::string_view action) const;
    bool writeReplacing(std::string_view name, std::string_view text, std::string_view backup);
    // `to` becomes what `from` holds now, replaced atomically.
    bool keepAs(std::string_view from, std::string_view to);
    void changed(std::string_view name) const {
        if (changeHook_) changeHook_(name);
    }

    std::filesystem::path dir_;
    FailPoint failPoint_ = FailPoint::None;
    std::string readFailure_;
    std::function<void(std::string_view)> changeHook_;
};

}  // namespace engine
