/*
 * Counts its own lifetime and, in each update, walks the shot list shared through SingtonData,
 * destroying the shots inside its strip.
 */
#include "combat/csk_qiang.h"

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void csk_qiang::start() {
    sington = SingtonData::getInstance();
    goTime = 5;
    const SavedCardMsg* c = sington->sCardObj(15);
    // Without a saved card the level counts as 1, which gives 5 s; level 3 gives 7 s.
    goTime = static_cast<float>((c ? c->lv : 1) + 4);
}

void csk_qiang::update() {
    if (gameObject()->destroyRequested()) return;
    timer += static_cast<float>(engine().time().deltaTime());
    if (timer > goTime) engine().destroy(gameObject());
    const engine::Vec3 me = transform()->position();
    // Safe references: a shot already gone reads empty and is skipped.
    for (const engine::Ref<engine::GameObject>& r : sington->lsDanG) {
        engine::GameObject* shot = r.get();
        // A shot marked for destruction may still be reachable, so it is tested apart from an
        // empty reference.
        if (!shot || shot->destroyRequested()) continue;
        if (CommonSet::ifInRange(shot->transform()->position(), me, true, GameData::RangeType::juxing, 1, 3))
            engine().destroy(shot);
    }
}
