#pragma once
// Read-only content files under a content folder holding Text/ and assets/.
// Resource paths are UTF-8 with '/' separators ("Text/heroData",
// "图片/英雄/骑士"); absolute paths, "." and ".." parts, backslashes and empty
// parts are refused.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ResourceError.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);

    const std::filesystem::path& contentDir() const { return contentDir_; }

    // Text of `path` + ".csv", + ".txt" or `path` itself (first found), under
    // the content folder or under its assets/ folder. A UTF-8 BOM is removed.
    std::optional<std::string> loadText(std::string_view path) const;
    // As loadText; throws ResourceError naming the path and the asker, and why
    // when the file exists but cannot be read.
    std::string requireText(std::string_view path, std::string_view askedBy) const;
    // First existing regular file `path` + extension (each extension in turn,
    // e.g. {".png", ".jpg"}; an empty list means the exact name), looked up
    // under the content folder, then under assets/.
    std::optional<std::filesystem::path> findFile(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) const;

    static bool isSafePath(std::string_view path);

    // The content folder to use: `fromSetting` when not empty, else the
    // environment's CL_CONTENT_DIR when set, else beside the executable
    // (<exe dir>/../share/crystal-lanes, or the executable's folder or one of
    // its parents, the nearest that holds Text/), else `lastResort` when it
    // holds Text/, else the current folder.
    static std::filesystem::path locateContentDir(const std::string& fromSetting,
                                                  const std::filesystem::path& lastResort = {});

private:
    std::filesystem::path contentDir_;
};

}  // namespace engine
