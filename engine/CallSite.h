#pragma once
// Names the code that asked for something, for error messages:
// "UIManager.cpp:120 (void UIManager::clRetry())".
#include <source_location>
#include <string>

namespace engine {

std::string describeCallSite(const std::source_location& where);

}  // namespace engine
