/*
 * Copies attack records to a new skill id and point, and applies a record to the monsters near a
 * point. copyAt leaves its source unchanged, while hitNear hands the same shared record to each
 * monster it hits.
 */
#include "heroes/SkillHits.h"

#include <vector>

#include "battle/SpawnManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "engine/GameObject.h"

namespace skillhits {

std::shared_ptr<AttackEventArgs> copyAt(const AttackEventArgs& a, int skillId, engine::Vec3 point) {
    return CommonSet::getNowArgs(skillId, a.hType, a.heorData, a.skill_range, a.skill_damage, point,
                                 a.skill_ToRight, a.message, a.target.get());
}

int hitNear(SpawnManager* spm, engine::GameObject* sender, engine::Vec3 point, float radius,
            const std::shared_ptr<AttackEventArgs>& record, int limit) {
    if (!spm || !record) return 0;
    // A hit may change the list: walk a copy.
    std::vector<engine::Ref<engine::GameObject>> guai;
    for (const auto& g : spm->guaiStructList) guai.push_back(g.obj);
    int hits = 0;
    for (const auto& ref : guai) {
        engine::GameObject* go = ref.get();
        if (!go || CommonSet::GetDistance(point, go->transform()->position()) >= radius) continue;
        if (auto* d = go->getComponent<EneBeDam>()) d->eneBeDam(sender, record);
        // With limit 0 this never matches, as hits is at least 1 here; with limit 2 the walk stops
        // after the second monster.
        if (++hits == limit) break;
    }
    return hits;
}

}  // namespace skillhits
