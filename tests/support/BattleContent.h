#pragma once
// Everything a real battle scene needs registered: the effect, monster,
// crystal, battle and hero templates, and the battle scene itself.
#include "battle/BattleScene.h"
#include "battle/CrystalBuild.h"
#include "combat/EffectTemplates.h"
#include "combat/MonsterTemplates.h"
#include "engine/Engine.h"
#include "heroes/HeroTemplates.h"

inline void registerBattleContent(engine::Engine& e) {
    registerMonsterTemplates(e);
    registerEffectTemplates(e);
    registerCrystalTemplates(e);
    registerHeroTemplates(e);
    registerBattleTemplates(e);
    registerBattleScene(e);
}
