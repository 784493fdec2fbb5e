/*
 * Deals one blade's damage to the listed monsters closer than touchDis, with firstHit keeping a
 * monster from being hit again on later calls.
 */
#include "heroes/PierceBlade.h"

#include "battle/SpawnManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"

void PierceBlade::hitNewGuai() {
    SpawnManager* s = sm.get();
    if (!s) return;
    std::vector<engine::Ref<engine::GameObject>> guai;
    // Copied first, because a hit may change the list.
    for (const auto& g : s->guaiStructList) guai.push_back(g.obj);
    const engine::Vec3 me = transform()->position();
    for (const auto& ref : guai) {
        engine::GameObject* go = ref.get();
        if (!go || CommonSet::GetDistance(me, go->transform()->position()) >= touchDis) continue;
        if (!firstHit(go)) continue;
        if (auto* d = go->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), args);
    }
}
