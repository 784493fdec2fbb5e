#pragma once
// The crystal's part of the battle scene and its object templates.
namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

class SingtonData;

// Creates the crystal tagged "shuijing" with its models, upgrade ring, summon
// circles, colliders, muzzle and skill visuals, laid out for the battle-field
// rectangles of the singleton, and returns it. Call inside the scene's build.
engine::GameObject* buildCrystal(engine::Engine& e, const SingtonData& sd, engine::Transform* parent = nullptr);

// Registers the templates of the crystal: life pips, circle towers, lightning
// and fire-lightning strikes with their bolt pieces, fireball and kill shot.
void registerCrystalTemplates(engine::Engine& e);
