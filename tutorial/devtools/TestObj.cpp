/*
 * Two manual checks that report through the debug log: one measures a distance and launches a
 * Dandao hop, the other reads a row of card data.
 */
#include "tutorial/devtools/TestObj.h"

#include <exception>
#include <string>

#include "core/SingtonData.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "tutorial/devtools/Dandao.h"

void TestObj::startPao() {
    engine::GameObject* a = startobj.get();
    engine::GameObject* b = endobj.get();
    if (!a) return;
    // The end object serves only the measurement; without it the hop still starts.
    if (b) {
        const float d = engine::Vec3::distance(a->transform()->position(), b->transform()->position());
        engine::log::debug("longth:  " + std::to_string(d));
    }
    if (auto* hop = a->getComponent<Dandao>()) hop->jitui_xt(true);
}

void TestObj::tst() {
    const SingtonData* s = SingtonData::getInstance();
    // One try surrounds the whole loop, so the first column that throws ends the listing and
    // leaves a single warning.
    try {
        for (int col = 1; col <= 24; ++col) engine::log::debug(">>>>>>>>>>>>>>>>>> " + s->getCardData(kCardRow, col));
    } catch (const std::exception& ex) {
        engine::log::warning(std::string("card row test: ") + ex.what());
    }
}
