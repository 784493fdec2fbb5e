#pragma once
// Monsters standing still on a resting wave director, with the effect factory
// and its templates, so card spells, traps and towers can be cast among them.
#include <string>
#include <vector>

#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "core/SavedCardMsg.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "tests/combat_monsters/MonstersFixture.h"

class CardsTest : public MonstersTest {
protected:
    void SetUp() override {
        MonstersTest::SetUp();
        sd->initDataStart();  // card statistics
        setTables(0, 100000, 0, 0);
        registerEffectTemplates(engine());
        factory = engine().templates().instantiate("EffectManager", {0, 0, 0})->getComponent<EffectManager>();
    }

    // A monster that does not move by itself.
    GuaiCtrl* still(G kind, engine::Vec3 at) {
        GuaiCtrl* g = spawn(kind, at);
        g->setEnabled(false);
        return g;
    }

    void setCardLevel(int id, int lv) { sd->sCardObj(id)->lv = lv; }

    double lost(GuaiCtrl* g) const { return g->_life_begin - g->_life_now; }

    // Live components of a kind whose object is not being removed.
    template <class T>
    std::vector<T*> live() {
        std::vector<T*> out;
        for (T* c : engine().findObjectsOfType<T>())
            if (!c->gameObject()->destroyRequested()) out.push_back(c);
        return out;
    }

    // A first-series effect placed at `at`.
    engine::GameObject* effect(int number, engine::Vec3 at) {
        engine::GameObject* go = factory->getEffct(number);
        go->transform()->setPosition(at);
        return go;
    }

    EffectManager* factory = nullptr;
};
