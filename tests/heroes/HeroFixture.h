#pragma once
// A small battle field for the hero tests: camera, ground, effect factory, a
// wave director that only holds the live lists (its own battle flow is off),
// the hero templates and still monsters placed by hand.
#include <memory>
#include <string>
#include <vector>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "combat/GuaiCtrl.h"
#include "combat/MonsterTemplates.h"
#include "core/AttackEventArgs.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroTemplates.h"
#include "tests/support/FreshGameTest.h"

class HeroTest : public FreshGameTest {
protected:
    struct Event {
        GameData::HeroType ht;
        int skill;
        int lv;
        double time;
    };

    void SetUp() override {
        FreshGameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log.emplace_back(m); });
        sd = SingtonData::getInstance();
        sd->mysaveData.ifTchNe1 = false;
        sd->roundMod = GameData::RoundMod::basic;
        registerEffectTemplates(engine());
        registerMonsterTemplates(engine());
        registerHeroTemplates(engine());
        engine().templates().instantiate("EffectManager", {});

        engine::GameObject* cam = engine().createObject("Main Camera");
        cam->setTag(GameData::tagMainCamera);
        cam->transform()->setPosition({0, 0, -10});
        cam->addComponent<engine::Camera>();

        engine::GameObject* ground = engine().createObject("diban");
        ground->setTag("diban");
        ground->transform()->setPosition({0, 0, 5});
        ground->addComponent<engine::BoxCollider2D>()->setSize({40, 20});

        engine::GameObject* go = engine().createObject("SpawnManager");
        go->setTag(GameData::tagSpwan);
        spm = go->addComponent<SpawnManager>();
        spm->setEnabled(false);
        spm->jianqi = "jianqi";
        stepFrames(1);
    }

    void TearDown() override {
        engine::log::setSink({});
        FreshGameTest::TearDown();
    }

    // A hero or soldier from its template at a point; heroes come online here
    // (the portal's work), soldiers are set up like the director does.
    template <class T> T* spawn(const std::string& tmpl, engine::Vec3 at, bool online = true) {
        engine::GameObject* go = engine().templates().instantiate(tmpl, at);
        go->setName(tmpl);
        T* unit = go->getComponent<T>();
        unit->isOnline = online;
        unit->OnDamagedHandler.subscribe([this](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& e) {
            events.push_back({e->hType, e->skill_ID, e->skill_lv, engine().time().time()});
        });
        SpawnManager::HeroStruct h;
        h.setValue(go, static_cast<int>(unit->ht));
        if (online) spm->heroListOnline.push_back(h);
        return unit;
    }

    // A monster that stands still (its own controller is off) with the given life.
    GuaiCtrl* guai(engine::Vec3 at, double life = 100000) {
        engine::GameObject* go =
            engine().templates().instantiate(monsterTemplateName(GameData::GuaiType::SlameHg), at);
        auto* g = go->getComponent<GuaiCtrl>();
        g->setEnabled(false);
        g->_life_begin = g->_life_now = life;
        SpawnManager::GuaiStruct s;
        s.setValue(go, 0);
        spm->guaiStructList.push_back(s);
        return g;
    }

    int count(GameData::HeroType ht, int skill) const {
        int n = 0;
        for (const Event& e : events) n += e.ht == ht && e.skill == skill;
        return n;
    }
    const Event* first(int skill) const {
        for (const Event& e : events)
            if (e.skill == skill) return &e;
        return nullptr;
    }
    int objectsNamed(const std::string& name) {
        int n = 0;
        for (engine::GameObject* go : engine().rootObjects()) n += go->name() == name && !go->destroyRequested();
        return n;
    }
    // Screen point of a world point through the test camera.
    engine::Vec2 screenOf(engine::Vec3 world) {
        return engine::Camera::main(engine())->worldToScreenPoint(world).xy();
    }

    SingtonData* sd = nullptr;
    SpawnManager* spm = nullptr;
    std::vector<Event> events;
    std::vector<std::string> log;
};
