/*
 * Time runs through the base class's tick and pulse; hits are measured from skPos, fixed at start,
 * not from the current position.
 */
#include "combat/csk_jianci.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"

void csk_jianci::start() {
    findManagers();
    skPos = transform()->position();
    timer = timer2 = 0;
    args = CommonSet::GetCardEvent(16, 1, 30, 1, skPos);
}

void csk_jianci::update() {
    if (gameObject()->destroyRequested()) return;
    tick(30);
    if (pulse(1)) booom();
}

void csk_jianci::booom() { hitWithin(skPos, 2.5f, "尖刺"); }
