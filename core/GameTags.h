#pragma once
// Object tags of the scene's fixed objects (exact case matters).
#include <string>

namespace GameData {

inline const std::string tagGromo = "GroMo";
inline const std::string tagMainCamera = "MainCamera";
inline const std::string tagShuij = "shuijing";
inline const std::string tagFushui = "Fushui";
inline const std::string tagSpwan = "SpawnManager";
inline const std::string tagUi = "UI";
inline const std::string tagEff = "EffectManager";
inline const std::string tagAudio = "Audio";
inline const std::string tagComm = "CommonSet";

}  // namespace GameData
