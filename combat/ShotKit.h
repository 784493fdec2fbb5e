#pragma once
// What the projectiles share: the live lists, hit delivery to monsters, units
// and the crystal, steering and straight motion, and the small calls into the
// camera and sound.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/EnemyAttackEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

class SpawnManager;
class GuaiBase;
class EffectManager;

class ShotKit {
public:
    static SpawnManager* spawnManager(engine::Engine& e);
    static EffectManager* effects(engine::Engine& e);
    static engine::GameObject* crystal(engine::Engine& e);
    // Live monsters in list order (empty without a wave director).
    static std::vector<engine::GameObject*> liveGuai(SpawnManager* sm);
    // Heroes and soldiers on the field in list order.
    static std::vector<engine::GameObject*> onlineUnits(SpawnManager* sm);
    static GuaiBase* guai(engine::GameObject* go);
    // Monster life, 0 for an object that is not a monster.
    static double guaiLife(engine::GameObject* go);
    // Target search of the towers: among the live monsters within `range` of
    // `me` and inside the battle field, the nearest one no unit has locked
    // yet, else the nearest locked one (the first in list order on a tie); it
    // is locked for good. The three lists are the search's working lists.
    using ObjList = std::vector<engine::Ref<engine::GameObject>>;
    static engine::GameObject* pickUnlocked(SpawnManager* sm, engine::Vec3 me, float range, ObjList& inEye,
                                            ObjList& noLock, ObjList& locked);

    // Friendly hit on a monster through its damage entry.
    static void hitGuai(engine::GameObject* guaiObj, engine::GameObject* sender,
                        const std::shared_ptr<AttackEventArgs>& record);
    // Monster hit on a unit or the crystal through its message router.
    static void hitUnit(engine::GameObject* unit, engine::GameObject* sender,
                        const std::shared_ptr<EnemyAttackEventArgs>& record);
    // Every live monster within `radius` of `center`.
    static void blast(engine::Engine& e, engine::Vec3 center, float radius, engine::GameObject* sender,
                      const std::shared_ptr<AttackEventArgs>& record);

    // Steering: points the object's x axis at `destination`, turns it further by
    // `circleAngle` and moves it along its x axis by moveSpeed × dt.
    static void steer(engine::Transform* t, engine::Vec3 destination, float circleAngle, float moveSpeed, float dt,
                      engine::Vec3& moveDir, float& targetAngle);
    // Straight motion: `dir` × speed × dt × 2.2 in world space.
    static void moveStraight(engine::Transform* t, float speed, engine::Vec2 dir, float dt);
    // Turns the picture once from its art axis to `dir`; returns the angle.
    static float faceOnce(engine::Transform* t, engine::Vec2 artAxis, engine::Vec2 dir);
    // A random sign: negative on a 51 in 100 chance.
    static int randSign();

    static void shakeSmall(engine::Engine& e);
    static void shakeStrong(engine::Engine& e);
    static void playEff2(engine::Engine& e, int n);
};
