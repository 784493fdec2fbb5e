// The shared targeting rule.
#include "combat/GuaiTarget.h"

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "core/CommonSet.h"

// Accepts null. A monster without a GuaiBase counts as dead, so a true result also promises that
// the component exists.
bool GuaiTarget::alive(const engine::GameObject* guai) {
    if (!guai || guai->destroyRequested()) return false;
    const GuaiBase* g = guai->getComponent<GuaiBase>();
    return g && g->_life_now > 0;
}

bool GuaiTarget::canTarget(const engine::GameObject* guai) {
    // alive() has to stay first: it rejects null and a missing GuaiBase, and both are dereferenced
    // right after it.
    return alive(guai) && !guai->getComponent<GuaiBase>()->ifDown &&
           CommonSet::inScene(guai->transform()->position());
}

std::vector<engine::GameObject*> GuaiTarget::within(const SpawnManager* s, engine::Vec3 from, float range) {
    std::vector<engine::GameObject*> out;
    if (!s) return out;
    for (const auto& g : s->guaiStructList) {
        engine::GameObject* go = g.obj.get();
        // The comparison is strict, so a monster standing exactly at `range` is left out.
        if (canTarget(go) && CommonSet::GetDistance(from, go->transform()->position()) < range) out.push_back(go);
    }
    return out;
}

engine::GameObject* GuaiTarget::firstWithin(const SpawnManager* s, engine::Vec3 from, float range) {
    if (!s) return nullptr;
    for (const auto& g : s->guaiStructList) {
        engine::GameObject* go = g.obj.get();
        if (canTarget(go) && CommonSet::GetDistance(from, go->transform()->position()) < range) return go;
    }
    return nullptr;
}

engine::GameObject* GuaiTarget::nearest(const SpawnManager* s, engine::Vec3 from, float range) {
    if (!s) return nullptr;
    engine::GameObject* best = nullptr;
    // Starting at `range` lets one comparison do both jobs, limiting the reach and keeping the
    // closest; as it is strict, a later monster at the same distance does not replace the first.
    float bestD = range;
    for (const auto& g : s->guaiStructList) {
        engine::GameObject* go = g.obj.get();
        if (!canTarget(go)) continue;
        const float d = CommonSet::GetDistance(from, go->transform()->position());
        if (d < bestD) {
            bestD = d;
            best = go;
        }
    }
    return best;
}

// Applies no targeting rule of its own: the entries must be non-null and already filtered by the
// caller.
engine::GameObject* GuaiTarget::nearestOf(const std::vector<engine::GameObject*>& list, engine::Vec3 from) {
    engine::GameObject* best = nullptr;
    float bestD = 0;
    for (engine::GameObject* go : list) {
        const float d = CommonSet::GetDistance(from, go->transform()->position());
        // The null test takes the first entry whatever its distance, since bestD starts at 0 and
        // nothing could beat that.
        if (!best || d < bestD) {
            best = go;
            bestD = d;
        }
    }
    return best;
}

engine::GameObject* GuaiTarget::spreadPick(const std::vector<engine::GameObject*>& candidates, engine::Vec3 from,
                                           std::vector<engine::GameObject*>& claimed,
                                           std::vector<engine::GameObject*>& free) {
    // Neither output list may be the `candidates` vector itself, or clearing it would empty the
    // input.
    claimed.clear();
    free.clear();
    // Each candidate must have a GuaiBase. The claim is only read here; ifBeLock is not set on the
    // monster returned.
    for (engine::GameObject* go : candidates) (go->getComponent<GuaiBase>()->ifBeLock ? claimed : free).push_back(go);
    // A free monster wins even when a claimed one is closer: claimed at 1 and free at 4 gives the
    // one at 4.
    return free.empty() ? nearestOf(claimed, from) : nearestOf(free, from);
}
