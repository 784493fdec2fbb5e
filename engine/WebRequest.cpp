/*
 * Looks up a stored header by exact name, giving nullopt when it is absent.
 */
#include "engine/WebRequest.h"

namespace engine {

std::optional<std::string> WebRequest::header(std::string_view upperName) const {
    const auto it = headers_.find(upperName);
    if (it == headers_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
