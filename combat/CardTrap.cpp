/*
 * Arms a trap where it stands and bursts it when a pulse finds a monster near; the derived class
 * supplies the numbers through Kind.
 */
#include "combat/CardTrap.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"

void CardTrap::start() {
    findManagers();
    skPos = transform()->position();
    timer = timer2 = 0;
    args = CommonSet::GetCardEvent(kind_.card, 1, 100, 1, skPos);
}

void CardTrap::update() {
    // Stops a trap already marked for removal from bursting again.
    if (gameObject()->destroyRequested()) return;
    tick(10);
    if (pulse(0.4f) && anyGuaiWithin(transform()->position(), kind_.trigger)) booom();
}

void CardTrap::booom() {
    hitWithin(skPos, kind_.blast, kind_.logWord);
    effectAt(kind_.burstEffect, transform()->position());
    engine().destroy(gameObject());
}
