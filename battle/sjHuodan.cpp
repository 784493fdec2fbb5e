// Fireball of the crystal's fire skill.
#include "battle/sjHuodan.h"

#include "battle/SpawnManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"

void sjHuodan::start() {
    touchDis = 0.5f;
    sm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    xuanzh = CommonSet::VectorAngle360(engine::Vec3(_dir.x, _dir.y, 0));
    transform()->setRotationZ(xuanzh);
}

void sjHuodan::update() {
    // A fireball already marked for destruction must neither move on nor hit a second monster.
    if (gameObject()->destroyRequested()) return;
    // With a _dir of length 1 this is 9.9 units a second, about 0.165 in a 1/60 s frame, well
    // below touchDis. _dir is not normalised here, so a longer vector flies faster.
    const float step = 4.5f * engine().time().deltaTime() * 2.2f;
    const engine::Vec3 p = transform()->position() + engine::Vec3(_dir.x * step, _dir.y * step, 0);
    transform()->setPosition(p);
    if (!CommonSet::allInScene(p)) {
        engine().destroy(gameObject());
        return;
    }
    auto* director = sm.get();
    if (!director) return;
    for (const auto& g : director->guaiStructList) {
        auto* go = g.obj.get();
        // The first monster in list order within reach is hit, not the nearest. Returning at once
        // keeps it to one hit.
        if (go && CommonSet::GetDistance(go->transform()->position(), p) < touchDis) {
            hit(go);
            engine().destroy(gameObject());
            return;
        }
    }
}

void sjHuodan::hit(engine::GameObject* guai) {
    if (auto* d = guai->getComponent<EneBeDam>(); d && args) d->eneBeDam(gameObject(), args);
}
