#pragma once
// A unit that takes monster hits through its router like a hero or soldier
// does: the hero component with a life and no controller of its own.
#include <string>

#include "core/GameEnums.h"
#include "core/HeroTags.h"
#include "engine/GameObject.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroMsgTarget.h"

class TestFighter : public HeroBase, public HeroMsgTarget {
public:
    HeroBase* heroBase() override { return this; }

    // Makes `unit` (which already carries its router) a resting fighter.
    static HeroBase* onto(engine::GameObject* unit, GameData::NpcTp npt, double life) {
        unit->setTag(npt == GameData::NpcTp::hero ? GameData::heroTagQishi : GameData::heroTagBing);
        HeroBase* h = unit->addComponent<TestFighter>();
        h->setEnabled(false);
        h->npt = npt;
        h->isOnline = true;
        h->_life_begin = h->_life_now = life;
        return h;
    }
};
