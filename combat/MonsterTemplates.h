#pragma once
// Object templates of the monster kinds.
#include <string>

#include "core/GameData.h"

namespace engine {
class Engine;
}

// Registers one template per monster kind, named monsterTemplateName(kind).
void registerMonsterTemplates(engine::Engine& e);
// "guai_" followed by the kind's name, e.g. "guai_SlameHg".
std::string monsterTemplateName(GameData::GuaiType kind);
