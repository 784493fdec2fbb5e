#pragma once
// A required content file is missing, unreadable or damaged.
#include <stdexcept>
#include <string>

namespace engine {

class ResourceError : public std::runtime_error {
public:
    // `problem` empty: the file is missing. Otherwise why an existing file
    // could not be read or used ("Permission denied", "line 3 ...").
    ResourceError(std::string path, std::string askedBy, std::string problem = {});

    const std::string& path() const { return path_; }
    const std::string& askedBy() const { return askedBy_; }
    const std::string& problem() const { return problem_; }
    bool missing() const { return problem_.empty(); }

    // The same fault, now naming who asked.
    ResourceError withAsker(std::string askedBy) const { return ResourceError(path_, std::move(askedBy), problem_); }

private:
    std::string path_;
    std::string askedBy_;
    std::string problem_;
};

}  // namespace engine
