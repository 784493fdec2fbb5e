#pragma once
// Object templates of the monster kinds.
#include <string>

#include "core/GameEnums.h"

namespace engine {
class Engine;
}

// Registers one template per monster kind, named monsterTemplateName(kind).
void registerMonsterTemplates(engine::Engine& e);
// The kind's enumeration name, e.g. "SlameHg"; "" for a value outside the kinds.
const char* guaiKindName(GameData::GuaiType kind);
// "guai_" followed by the kind's name, e.g. "guai_SlameHg".
std::string monsterTemplateName(GameData::GuaiType kind);
