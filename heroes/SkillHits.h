#pragma once
// Pieces shared by the hero skill objects: a record copied to a new point and
// the hit of the listed monsters near a point.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class SpawnManager;

namespace skillhits {

// The record's values with another skill id and point; the skill level is not copied.
std::shared_ptr<AttackEventArgs> copyAt(const AttackEventArgs& a, int skillId, engine::Vec3 point);

// Hits the live-list monsters closer than `radius` to `point` (plane distance),
// in list order, at most `limit` of them (0: all); returns how many were hit.
int hitNear(SpawnManager* spm, engine::GameObject* sender, engine::Vec3 point, float radius,
            const std::shared_ptr<AttackEventArgs>& record, int limit = 0);

}  // namespace skillhits
