/*
 * Adds up frame time while updating and deactivates its own object once the sum passes timeOn;
 * start, enable and disable each write a time-stamped debug line.
 */
#include "combat/HideAfterTime.h"

#include <string>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
void stamp(const char* what) {
    engine::log::debug(std::string(what) + engine::DateTime::now().toString("M/d/yyyy h:mm:ss tt"));
}
}  // namespace

void HideAfterTime::start() { stamp("Start: "); }
void HideAfterTime::onEnable() { stamp("Enable: "); }
void HideAfterTime::onDisable() { stamp("Disable: "); }

void HideAfterTime::update() {
    timer += float(engine().time().deltaTime());
    if (timer > timeOn) {
        // Cleared before hiding, so the next showing counts from zero.
        timer = 0;
        gameObject()->setActive(false);
    }
}
