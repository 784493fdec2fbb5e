#include "engine/ResourceError.h"

namespace engine {

ResourceError::ResourceError(std::string path, std::string askedBy)
    : std::runtime_error("missing resource \"" + path + "\" (asked by " + askedBy + ")"),
      path_(std::move(path)),
      askedBy_(std::move(askedBy)) {}

}  // namespace engine
