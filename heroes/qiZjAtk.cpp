// Angled blade of the heavy slash.
#include "heroes/qiZjAtk.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void qiZjAtk::awake() {
    guaiIDList.clear();
    touchDis = 0.5f;
}

void qiZjAtk::start() {
    body = getComponent<engine::Rigidbody2D>();
    spawn = engine().findWithTag(GameData::tagSpwan);
    sm = spawn ? spawn->getComponent<SpawnManager>() : nullptr;
    xuanzh = CommonSet::VectorAngle360(engine::Vec3(1, 0, 0), engine::Vec3(_dir.x, _dir.y, 0));
    transform()->setRotationZ(xuanzh);
}

void qiZjAtk::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    const engine::Vec3 step{_dir.x * 3 * dt * 2.2f, _dir.y * 3 * dt * 2.2f, 0};
    transform()->setPosition(transform()->position() + step);
    if (SpawnManager* s = sm.get()) {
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
    if (!CommonSet::allInScene(transform()->position())) engine().destroy(gameObject());
}
