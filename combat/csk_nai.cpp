/*
 * On each pulse, units in reach that carry a HeroHandlMSG get message type 2 with the card level
 * read at start. Reach is measured from the present position, not from skPos.
 */
#include "combat/csk_nai.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "heroes/HeroHandlMSG.h"

void csk_nai::start() {
    findManagers();
    skPos = transform()->position();
    lv = cardLevel(11);
    timer = timer2 = 0;
}

void csk_nai::update() {
    if (gameObject()->destroyRequested()) return;
    tick(10);
    if (pulse(1)) nai();
}

void csk_nai::nai() {
    const engine::Vec3 me = transform()->position();
    for (engine::GameObject* u : ShotKit::onlineUnits(spm.get())) {
        if (CommonSet::GetDistance(u->transform()->position(), me) >= 4) continue;
        if (auto* r = u->getComponent<HeroHandlMSG>()) r->todoByType(2, lv);
    }
}
