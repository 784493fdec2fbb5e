#pragma once
// A small battle field for the effect factory and the projectiles: the real
// effect templates and factory, a wave director whose live lists the test
// fills itself (its own set-up never runs), stand-in monsters whose hits are
// read back from the damage they last took, and an optional crystal.
#include <string>
#include <string_view>
#include <vector>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiCtrl.h"
#include "core/AudioManager.h"
#include "core/cam_shake.h"
#include "core/SingtonData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/support/FreshGameTest.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"

class EffectsTest : public FreshGameTest {
protected:
    // Damage a stand-in monster reads before any hit.
    static constexpr int kNoHit = -1;

    void SetUp() override {
        FreshGameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log.emplace_back(m); });
        engine::log::setDebugEnabled(true);  // some shots and visuals are checked by their debug lines
        sd = SingtonData::getInstance();
        sd->sceneRect = FatRect(-7.4f, 16, -4.9f, 5.85f);
        sd->warRect = FatRect(-6.7f, 14.7f, -4.2f, 4.8f);
        registerEffectTemplates(engine());
        factoryObj = engine().templates().instantiate("EffectManager", {0, 0, 0});
        em = factoryObj->getComponent<EffectManager>();
        engine::GameObject* s = engine().createObject("SpawnManager");
        s->setTag(GameData::tagSpwan);
        spm = s->addComponent<SpawnManager>();
        spm->setEnabled(false);
    }

    void TearDown() override {
        engine::log::setDebugEnabled(false);
        engine::log::setSink({});
        FreshGameTest::TearDown();
    }

    // A monster on the live list that only records the hits it takes.
    GuaiCtrl* addGuai(engine::Vec3 at, GameData::GuaiType kind = GameData::GuaiType::SlameHg, double life = 100) {
        engine::GameObject* go = engine().createObject("guai");
        go->transform()->setPosition(at);
        go->addComponent<EneBeDam>();
        GuaiCtrl* g = go->addComponent<GuaiCtrl>();
        g->setEnabled(false);
        g->_gt = kind;
        g->_life_begin = life;
        g->_life_now = life;
        g->gong = kNoHit;
        SpawnManager::GuaiStruct entry;
        entry.setValue(go, int(kind));
        spm->guaiStructList.push_back(entry);
        return g;
    }
    // True once the monster took a hit; clears the record.
    static bool takeHit(GuaiCtrl* g) {
        const bool hit = g->gong != kNoHit;
        g->gong = kNoHit;
        return hit;
    }

    // A hero or soldier on the field, with its message router.
    engine::GameObject* addUnit(engine::Vec3 at) {
        engine::GameObject* go = engine().createObject("unit");
        go->transform()->setPosition(at);
        go->addComponent<HeroHandlMSG>();
        SpawnManager::HeroStruct entry;
        entry.setValue(go, int(GameData::HeroType::Qishi));
        spm->heroListOnline.push_back(entry);
        return go;
    }

    ShuijingManager* addCrystal(engine::Vec3 at, int lives = 10) {
        engine::GameObject* go = engine().createObject("shuijing");
        go->setTag(GameData::tagShuij);
        go->transform()->setPosition(at);
        ShuijingManager* c = go->addComponent<ShuijingManager>();
        c->setEnabled(false);
        c->singlData = sd;
        c->sj_life_begin = lives;
        c->sj_life_now = lives;
        return c;
    }

    // A friendly record whose hits the stand-in monsters read back.
    static std::shared_ptr<AttackEventArgs> friendlyArgs(int damage = 7) {
        auto a = std::make_shared<AttackEventArgs>();
        a->hType = GameData::HeroType::Nobody;
        a->skill_damage = damage;
        return a;
    }
    static std::shared_ptr<EnemyAttackEventArgs> enemyArgs(GameData::GuaiType kind = GameData::GuaiType::FengMo) {
        auto a = std::make_shared<EnemyAttackEventArgs>();
        a->gt = kind;
        a->skill_damage = 5;
        return a;
    }

    // The main camera with its shake, and the sound player.
    cam_shake* addCameraAndSound() {
        engine::GameObject* cam = engine().createObject("Main Camera");
        cam->setTag(GameData::tagMainCamera);
        cam->addComponent<engine::Camera>();
        AudioManager::create(engine());
        return cam->addComponent<cam_shake>();
    }
    bool played(const std::string& clip) {
        for (const auto& c : audioLog())
            if (c.clip == clip) return true;
        return false;
    }

    template <class T> T* shot(engine::GameObject* go, engine::Vec3 at) {
        go->transform()->setPosition(at);
        T* c = go->getComponent<T>();
        EXPECT_NE(c, nullptr) << go->name();
        return c;
    }

    static bool alive(const engine::Ref<engine::GameObject>& r) { return r.get() && !r->destroyRequested(); }

    std::vector<std::string> log;
    SingtonData* sd = nullptr;
    engine::GameObject* factoryObj = nullptr;
    EffectManager* em = nullptr;
    SpawnManager* spm = nullptr;
};
