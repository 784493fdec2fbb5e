// The tap catcher.
#include "tutorial/HerBaseNoSee.h"

#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

// Turns a press into the effect that pam selects, then hides the parent overlay.
void HerBaseNoSee::onPointerDown(engine::PointerEventData& /*e*/) { doByPam(); }

void HerBaseNoSee::doByPam() {
    if (pam < 0 || pam > 2) return;
    SingtonData* sd = SingtonData::getInstance();
    if (pam == 2) {
        sd->mysaveData.haveTchSped = true;
        sd->SaveMyData();
    } else if (pam == 1) {
        engine().time().setTimeScale(sd->timescal);
    }
    // Hiding the parent hides this catcher with it; without a parent nothing closes.
    if (engine::Transform* p = transform()->parent()) p->gameObject()->setActive(false);
}
