/*
 * Composes the text of a ResourceError, with one wording for a missing file and another for an
 * existing file that could not be read.
 */
#include "engine/ResourceError.h"

namespace engine {
namespace {

std::string describe(const std::string& path, const std::string& askedBy, const std::string& problem) {
    std::string text = problem.empty() ? "missing resource \"" + path + "\""
                                       : "resource \"" + path + "\" could not be read: " + problem;
    if (!askedBy.empty()) text += " (asked by " + askedBy + ")";
    return text;
}

}  // namespace

// The base class is initialised first, so describe() reads the strings before the members move
// them away.
ResourceError::ResourceError(std::string path, std::string askedBy, std::string problem)
    : std::runtime_error(describe(path, askedBy, problem)),
      path_(std::move(path)),
      askedBy_(std::move(askedBy)),
      problem_(std::move(problem)) {}

}  // namespace engine
