#pragma once
// Temporary folders for tests: `TempDir::make` names a new empty folder under the
// system's temporary folder; a `TempDir` object owns one and removes it when it goes.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TempDir {
public:
    // A new folder "<stem>-XXXXXX"; throws std::runtime_error when none can be made.
    static std::filesystem::path make(const std::string& stem) {
        std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for " + stem);
        return pattern;
    }
    static void remove(const std::filesystem::path& dir) {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    explicit TempDir(const std::string& stem = "cl-data") : path_(make(stem)) {}
    ~TempDir() { remove(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
