#pragma once
// A required content file is missing or unreadable.
#include <stdexcept>
#include <string>

namespace engine {

class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string path, std::string askedBy);

    const std::string& path() const { return path_; }
    const std::string& askedBy() const { return askedBy_; }

private:
    std::string path_;
    std::string askedBy_;
};

}  // namespace engine
