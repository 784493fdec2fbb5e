/*
 * Looks up the body and the wave director at start, and remembers struck monsters by instance id.
 */
#include "combat/HitOnce.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void HitOnce::awake() {
    guaiIDList.clear();
    touchDis = 0.5f;
}

void HitOnce::start() {
    body = getComponent<engine::Rigidbody2D>();
    spawn = engine().findWithTag(GameData::tagSpwan);
    sm = spawn ? spawn->getComponent<SpawnManager>() : nullptr;
}

bool HitOnce::firstHit(const engine::GameObject* guai) {
    // Ids are compared instead of pointers, so the list never refers to a monster that is gone.
    const int id = guai->instanceId();
    if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) return false;
    guaiIDList.push_back(id);
    return true;
}
