#pragma once
// The battle scene "Battle2" on a fresh engine (BattleFixture) entered the way the
// lobby does, with a text reader for its labels.
#include <string>

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/Text.h"
#include "tests/support/BattleFixture.h"

class FlowTest : public BattleFixture {
protected:
    void enter(GameData::RoundMod mod, int scene = 1, int round = 2) { enterBattle(scene, round, mod); }

    static std::string textOf(engine::GameObject* go) {
        if (!go) return "<none>";
        auto* t = go->getComponent<engine::Text>();
        if (!t) t = go->getComponentInChildren<engine::Text>(true);
        return t ? t->text() : "<no text>";
    }
};
