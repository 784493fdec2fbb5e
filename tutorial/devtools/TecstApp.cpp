/*
 * Fires a series of shots by starting one routine per shot, each with its own delay. A routine
 * reads the start object's position only after its wait, so the shots follow an object that moves.
 */
#include "tutorial/devtools/TecstApp.h"

#include "combat/zd_zhui.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

void TecstApp::castSk() {
    // The delays run from 0 to 1.8 s.
    for (int k = 0; k < 7; ++k) startRoutine(shot(0.3 * k));
}

engine::Routine TecstApp::shot(double delay) {
    co_await engine::wait::seconds(delay);
    // Looked up after the wait, as the object may have gone in the meantime; the shot is then
    // dropped.
    engine::GameObject* from = start.get();
    if (!from || !engine().templates().has(zidan)) co_return;
    const engine::Vec3 at = from->transform()->position();
    // Up by 0.3 or down by 0.2.
    const float dy = static_cast<float>(CommonSet::getRandIntOrfu(2, 4)) * 0.1f;
    engine::GameObject* s = engine().templates().instantiate(zidan, at + engine::Vec3{0, dy, 0});
    s->setName("zidan");
    // The shot gets the start position without the vertical offset it was placed with.
    if (auto* z = s->getComponent<zd_zhui>()) z->playPos = at;
}
