#pragma once
// The loading scene, the first scene the game opens.
#include <string_view>

namespace engine {
class Engine;
}

inline constexpr std::string_view kLoadingSceneName = "Loading";

// The user agreement and the privacy policy, also shown by the lobby's settings.
const char* userAgreementText();
const char* privacyPolicyText();

// Registers the loading scene under kLoadingSceneName.
void registerLoadingScene(engine::Engine& e);
