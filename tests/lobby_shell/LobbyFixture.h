#pragma once
// The lobby scene "0508" on a fresh engine with a fresh save, and helpers to
// reach its controller, badge manager and map objects.
#include <string>

#include <gtest/gtest.h>

#include "core/SingtonData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "lobby/HondMgr.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "tests/support/TestEngine.h"

class LobbyTest : public TestEngine {
protected:
    void SetUp() override {
        SingtonData::resetForTests();
        TestEngine::SetUp();
        sd = SingtonData::getInstance();
        sd->mysaveData.ifTchNe3 = false;
        registerLobbyScene(engine());
    }

    void TearDown() override {
        TestEngine::TearDown();
        SingtonData::resetForTests();
    }

    // The game closed and started again on the same data folder: the lobby's objects
    // go first, the save reaches the file, and a new game state reads it back. The
    // caller opens the lobby again (openLobby, or at a network time of its own).
    void closeAndReload() {
        if (!engine().scenes().has("closed")) engine().scenes().registerScene("closed", [](engine::Engine&) {});
        loadScene("closed");
        ASSERT_TRUE(SingtonData::flushPending());
        SingtonData::waitForWrites();
        SingtonData::resetForTests();
        sd = SingtonData::getInstance();
    }

    // Loads the lobby and runs its start step.
    void openLobby() {
        loadScene(kLobbySceneName);
        stepFrames(2);
    }

    UISetting* ui() { return object("Canvas")->getComponent<UISetting>(); }
    HondMgr* badges() { return ui()->hdMgr->getComponent<HondMgr>(); }

    void setGold(int value) { sd->mysaveData.setGold(value - sd->mysaveData.getGold()); }
    void setStones(int value) { sd->mysaveData.setSkup(value - sd->mysaveData.getSkup()); }

    static bool active(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    static bool interactable(const engine::Ref<engine::GameObject>& b) {
        return b->getComponent<engine::Button>()->interactable();
    }
    static bool lockShown(const engine::Ref<engine::GameObject>& b) {
        return b->transform()->getChild(1)->gameObject()->activeSelf();
    }

    SingtonData* sd = nullptr;
};
