/*
 * Prepares a battle for tests in two stages. SetUp loads the game data, adjusts the save and
 * registers the scenes and templates by name, which has to happen before anything asks for them.
 * battle() then resets the round, creates the objects of the field, builds the canvas and runs one
 * frame to start them. Between the two a test can change the save through `sd`; afterwards it
 * drives the screen through `ui`. The canvas and screen pointers are null until battle() has run.
 */
#pragma once
// A battle screen on a fresh engine: the real tables, a prepared save, the
// battle canvas, a main camera over the field, the effect factory with its
// templates and, when asked, a wave director that makes plain soldiers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleCanvasBuild.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroKind.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/SkipTutorials.h"
#include "tests/support/SpawnSlots.h"

class ScreenTest : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        sd = SingtonData::getInstance();
        sd->initDataStart();
        SaveData& sv = sd->mysaveData;
        skipBattleLessons(sv);
        sv.lsHandCardCfg = {1, 2, 7, 13, 17};
        // The scenes are empty because tests only compare the name of the active scene after
        // leaving a battle.
        engine().scenes().registerScene("Battle2", [](engine::Engine&) {});
        engine().scenes().registerScene("0508", [](engine::Engine&) {});
        registerEffectTemplates(engine());
        engine().templates().registerTemplate("tPlain", [](engine::Engine& e, engine::Transform* parent) {
            return e.createObject("plain", parent);
        });
        engine().templates().registerTemplate("tBing", [](engine::Engine& e, engine::Transform* parent) {
            engine::GameObject* go = e.createObject("bing", parent);
            // The tag lets code that searches for soldiers by tag find these objects; the plain
            // template carries none.
            go->setTag(GameData::heroTagBing);
            return go;
        });
    }

    void TearDown() override {
        FreshGameTest::TearDown();
    }

    // Battle state of a level; the screen starts on the next frame. The first
    // perk pick (which freezes the game) is called off unless `keepFirstPick`.
    void battle(GameData::RoundMod mod, int scene = 1, int round = 3, bool withDirector = false,
                bool keepFirstPick = false) {
        sd->reInitGameData(scene, round, mod);
        // Written after the reset, so scene, round and mode hold the requested values whatever the
        // reset leaves in them.
        sd->sceneNum = scene;
        sd->roundNum = round;
        sd->roundMod = mod;
        engine::GameObject* cam = engine().createObject("Main Camera");
        cam->setTag(GameData::tagMainCamera);
        cam->transform()->setPosition({4, 0, -10});
        cam->addComponent<engine::Camera>()->setOrthographicSize(5.4f);
        engine::GameObject* eff = engine().createObject("EffectManager");
        eff->setTag(GameData::tagEff);
        eff->addComponent<EffectManager>();
        // Three seats in a column at x -4: k = 1, 2 and 3 give y 3, 0 and -3.
        for (int k = 1; k <= 3; ++k) {
            engine::GameObject* seat = engine().createObject("taZuo" + std::to_string(k));
            seat->transform()->setPosition({-4.0f, 3.0f - 3.0f * static_cast<float>(k - 1), 0});
        }
        if (withDirector) {
            engine::GameObject* go = engine().createObject("SpawnManager");
            go->setTag(GameData::tagSpwan);
            spm = go->addComponent<SpawnManager>();
            SpawnManager* s = spm;
            // The slot helpers return pointers to the director's own fields, so assigning through
            // them fills the director. This must be done before the first frame starts it.
            for (engine::Prefab* p : soldierSlots(*s)) *p = "tBing";
            for (engine::Prefab* p : monsterSlots(*s)) *p = "tPlain";
            for (const HeroKind* k : heroesOnField()) s->heroTemplates[k->type] = "tPlain";
        }
        canvas = buildBattleCanvas(engine());
        ui = canvas->getComponent<UIManager>();
        stepFrames(1);
        // The routine is stopped after the frame that starts the screen, since before that frame
        // there is nothing to stop.
        if (!keepFirstPick) ui->stopRoutine("firstSanOne");
    }

    // Screen point of a world point through the main camera.
    engine::Vec2 screenOf(engine::Vec3 world) {
        // Needs battle() to have run, as that creates the main camera.
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    int price(int id) { return sd->card_Obj(id)->cost; }
    int tagged(const std::string& tag) { return static_cast<int>(engine().findGameObjectsWithTag(tag).size()); }

    static std::string text(const engine::Ref<engine::GameObject>& r) {
        auto* t = r ? r->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    // An empty reference counts as not shown. Only the object's own flag is read, so an inactive
    // parent goes unnoticed.
    static bool shown(const engine::Ref<engine::GameObject>& r) { return r && r->activeSelf(); }

    SingtonData* sd = nullptr;
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    // Stays null unless battle() was asked for a director.
    SpawnManager* spm = nullptr;
};
