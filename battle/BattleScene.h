#pragma once
// The battle scene "Battle2", built in code.
namespace engine {
class Engine;
}

// Registers the scene "Battle2": camera, wave director, crystal, battle
// canvas with its perk and reward panels, field collider "diban", tower
// seats, scenery and the sound player.
void registerBattleScene(engine::Engine& engine);

// Registers the templates of the battle scene's small widgets (the kill coin
// "sprite_zhao" with its hop and flight, the red floating text).
void registerBattleTemplates(engine::Engine& engine);
