#pragma once
// Names the code that asked for something, for error messages:
// "UIManager.cpp:120 (void UIManager::clRetry())".
#include <string>

#include "engine/SourceLocation.h"

namespace engine {

std::string describeCallSite(const SourceLocation& where);

}  // namespace engine
