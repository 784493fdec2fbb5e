/*
 * Formats a source location as base name, line and function.
 */
#include "engine/CallSite.h"

#include <string_view>

namespace engine {

std::string describeCallSite(const SourceLocation& where) {
    std::string_view file = where.file_name();
    // Searches for both separators; a path without either is kept whole.
    if (const auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    std::string out(file);
    out += ':';
    out += std::to_string(where.line());
    if (const std::string_view fn = where.function_name(); !fn.empty()) {
        out += " (";
        out += fn;
        out += ')';
    }
    return out;
}

}  // namespace engine
