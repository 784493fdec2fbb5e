#pragma once
// A crystal on a fresh engine: the real tables, the effect factory, a main
// camera, an idle wave director whose live list the test fills with inert
// monsters, and helpers to tap world points and count objects.
#include <string>
#include <vector>

#include "battle/CrystalBuild.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "combat/EffectTemplates.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiCtrl.h"
#include "core/AudioManager.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/cam_shake.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "heroes/HeroTemplates.h"
#include "tests/support/FreshGameTest.h"

class CrystalTest : public FreshGameTest {
protected:
    using Mod = GameData::RoundMod;
    using H = GameData::HeroType;

    void SetUp() override {
        FreshGameTest::SetUp();
        sd = SingtonData::getInstance();
        registerEffectTemplates(engine());
        registerCrystalTemplates(engine());
        registerHeroTemplates(engine());
        engine().templates().instantiate("EffectManager", {0, 0, 0});
        engine::GameObject* cam = engine().createObject("Main Camera");
        cam->setTag(GameData::tagMainCamera);
        cam->transform()->setPosition({4, 0.3f, -10});
        cam->addComponent<engine::Camera>()->setOrthographicSize(5.4f);
        shaker = cam->addComponent<cam_shake>();
        AudioManager::create(engine());
        engine::GameObject* dir = engine().createObject("SpawnManager");
        dir->setTag(GameData::tagSpwan);
        spm = dir->addComponent<SpawnManager>();
        spm->setEnabled(false);  // the test owns the live list
    }

    void TearDown() override {
        FreshGameTest::TearDown();
    }

    // Prepares the battle state and builds the crystal; its start has run on return.
    ShuijingManager* makeCrystal(Mod mod, int scene = 1, int round = 3, int gold = 0) {
        sd->sceneNum = scene;
        sd->roundNum = round;
        sd->roundMod = mod;
        sd->reInitGameData(scene, round, mod);
        sd->ls_hero_WtOn = {H::Qishi, H::Fashi, H::Jujishou, H::Nobody};
        sd->zhaoGold = gold;
        if (!tutorial_) sd->mysaveData.ifTchNe1 = false;
        crystal = buildCrystal(engine(), *sd);
        sj = crystal->getComponent<ShuijingManager>();
        stepFrames(1);
        return sj;
    }

    // An inert monster in the live list (its controller never runs).
    engine::GameObject* addGuai(engine::Vec3 pos, double life = 1000) {
        engine::GameObject* go = engine().createObject("guai");
        go->transform()->setPosition(pos);
        auto* g = go->addComponent<GuaiCtrl>();
        g->setEnabled(false);
        g->_life_begin = g->_life_now = life;
        go->addComponent<EneBeDam>();
        SpawnManager::GuaiStruct s;
        s.setValue(go, 1);
        spm->guaiStructList.push_back(s);
        return go;
    }
    static double life(engine::GameObject* go) { return go->getComponent<GuaiBase>()->_life_now; }

    engine::Vec3 crystalPos() const { return crystal->transform()->position(); }

    // Taps the world point of an object's collider (its position).
    void tapObject(const engine::Ref<engine::GameObject>& obj) { tapWorld(obj.get()->transform()->position()); }
    void tapWorld(engine::Vec3 p) {
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(p);
        tapAt({s.x, s.y});
    }
    // Taps a child control by its path under the crystal.
    void tapPath(const std::string& path) {
        tapWorld(crystal->transform()->find(path)->gameObject()->transform()->position());
    }

    template <class T>
    int count() {
        return static_cast<int>(engine().findObjectsOfType<T>().size());
    }

    // One-shots asked of the sound device so far, by clip.
    int played(const std::string& clip) {
        int n = 0;
        for (const auto& c : audioLog()) n += c.action == engine::AudioCommand::Action::PlayOneShot && c.clip == clip;
        return n;
    }

    SingtonData* sd = nullptr;
    cam_shake* shaker = nullptr;
    SpawnManager* spm = nullptr;
    engine::GameObject* crystal = nullptr;
    ShuijingManager* sj = nullptr;
    bool tutorial_ = false;  // keep the first battle's tutorial flag of a new save
};
