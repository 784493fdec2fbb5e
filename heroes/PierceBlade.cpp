#include "heroes/PierceBlade.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "core/GameData.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void PierceBlade::awake() {
    guaiIDList.clear();
    touchDis = 0.5f;
}

void PierceBlade::start() {
    body = getComponent<engine::Rigidbody2D>();
    spawn = engine().findWithTag(GameData::tagSpwan);
    sm = spawn ? spawn->getComponent<SpawnManager>() : nullptr;
}

void PierceBlade::hitNewGuai() {
    SpawnManager* s = sm.get();
    if (!s) return;
    std::vector<engine::Ref<engine::GameObject>> guai;
    for (const auto& g : s->guaiStructList) guai.push_back(g.obj);
    const engine::Vec3 me = transform()->position();
    for (const auto& ref : guai) {
        engine::GameObject* go = ref.get();
        if (!go || CommonSet::GetDistance(me, go->transform()->position()) >= touchDis) continue;
        const int id = go->instanceId();
        if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) continue;
        if (auto* d = go->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), args);
        guaiIDList.push_back(id);
    }
}
