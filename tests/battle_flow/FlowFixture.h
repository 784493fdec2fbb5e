#pragma once
// The battle scene "Battle2" on a fresh engine (BattleFixture) entered the way the
// lobby does, with a text reader for its labels.
#include <string>

#include <gtest/gtest.h>

#include "battle/sanOneMgr.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "tests/support/BattleFixture.h"

class FlowTest : public BattleFixture {
protected:
    void enter(GameData::RoundMod mod, int scene = 1, int round = 2) { enterBattle(scene, round, mod); }
    // Takes the first perk of the basic mode's first pick, so the battle runs on.
    void takeFirstPick() {
        stepSeconds(1.25);
        if (sanOneMgr* p = ui()->sanOneUI->getComponent<sanOneMgr>(); p && p->waitingChoice()) {
            stepFrames(15);
            p->handClick(p->lsThisSan[0]);
        }
        stepSeconds(0.3);
    }

    static std::string textOf(engine::GameObject* go) {
        if (!go) return "<none>";
        auto* t = go->getComponent<engine::Text>();
        if (!t) t = go->getComponentInChildren<engine::Text>(true);
        return t ? t->text() : "<no text>";
    }
};
