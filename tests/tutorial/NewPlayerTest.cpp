// A new player's first session on the null back end: an empty data folder, the
// real loading scene, the agreement and the start button, then the whole
// scripted first battle played by tapping where the tutorial's hand points,
// ending in the lobby.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/GameData.h"
#include "apps/GameScenes.h"
#include "core/LoadingS.h"
#include "core/LoadingScene.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "heroes/HeroBase.h"
#include "heroes/Jujishou.h"
#include "heroes/TianlongCtrl.h"
#include "tutorial/TeachPanel.h"
#include "tests/support/TeachDriver.h"
#include "tests/support/FreshGameTest.h"

namespace {

using H = GameData::HeroType;

class NewPlayer : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log_.emplace_back(m); });
        registerGameScenes(engine());
    }
    void TearDown() override {
        engine::log::setSink({});
        FreshGameTest::TearDown();
    }
    std::string scene() { return std::string(engine().scenes().activeSceneName()); }
    bool logged(std::string_view s) const {
        return std::any_of(log_.begin(), log_.end(), [s](const std::string& l) { return l.find(s) != std::string::npos; });
    }
    std::vector<std::string> log_;
};

TEST_F(NewPlayer, FirstBattleToLobby) {
    loadScene(kLoadingSceneName);
    ASSERT_NE(gomore::Instance.get(), nullptr);
    gomore::Instance->reachable = [] { return true; };
    auto* ls = engine().findObjectOfType<LoadingS>();
    ASSERT_NE(ls, nullptr);
    for (int i = 0; i < 300 && !(ls->uiAgree && ls->uiAgree->activeSelf()); ++i) stepFrames(1);
    tapUi("Canvas/uiAgree/btnAgree");
    for (int i = 0; i < 900 && !ls->iffish; ++i) stepFrames(1);
    ASSERT_TRUE(ls->iffish);
    stepFrames(2);
    // The network's answer: reachable, with a time.
    gomore::Instance->netOk = true;
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 30, 0);
    tapUi("Canvas/btnStart");
    for (int i = 0; i < 120 && scene() != "Battle2"; ++i) stepFrames(1);
    ASSERT_EQ(scene(), "Battle2");

    SingtonData* sd = SingtonData::getInstance();
    TeachDriver driver(engine());
    int minLives = 1 << 30;
    bool sawDragon = false, sawSniper = false, sawMage = false, dragonCast = false;
    int crystalLv = 0;
    // At most 20 minutes of frames.
    for (int frame = 0; frame < 60 * 60 * 20 && scene() == "Battle2"; ++frame) {
        if (auto* c = tagged<ShuijingManager>(GameData::tagShuij); c && (c->sj_life_now > 0 || minLives < (1 << 30)))
            minLives = std::min(minLives, c->sj_life_now);
        if (auto* j = tagged<Jujishou>(GameData::heroTagJujishou)) sawSniper = sawSniper || j->isOnline;
        if (auto* d = tagged<TianlongCtrl>(GameData::heroTagTianlong)) {
            sawDragon = sawDragon || d->isOnline;
            dragonCast = dragonCast || d->isMainSking;
        }
        if (auto* c = tagged<ShuijingManager>(GameData::tagShuij)) crystalLv = std::max(crystalLv, c->cry_lv);
        if (auto* f = tagged<HeroBase>(GameData::heroTagFashi)) sawMage = sawMage || f->isOnline;
        if (auto p = driver.nextTap()) {
            tapAt(*p);
            stepFrames(4);
        } else {
            stepFrames(1);
        }
    }
    if (scene() != "0508") {
        std::string where;
        if (auto* s = tagged<SpawnManager>(GameData::tagSpwan)) {
            where += " monsters " + std::to_string(s->guaiStructList.size());
            for (const auto& g : s->guaiStructList)
                if (g.obj) {
                    const auto p = g.obj->transform()->position();
                    where += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
                }
        }
        where += " scale " + std::to_string(engine().time().timeScale());
        for (auto* p : engine().findObjectsOfType<TeachPanel>()) where += " panel " + p->gameObject()->name();
        FAIL() << "stuck at wave " << sd->nowWave << ", last tap " << driver.lastKind() << where << " died "
               << sd->guaiDieNumWave << "/" << sd->guaiNumWave;
    }
    stepFrames(10);
    EXPECT_GE(driver.handTaps(), 10);
    EXPECT_GE(minLives, 1);
    EXPECT_TRUE(sawMage);
    EXPECT_TRUE(sawSniper);
    EXPECT_TRUE(sawDragon) << "the knight changed into the sky dragon";
    EXPECT_TRUE(dragonCast) << "the sky dragon cast its main skill";
    EXPECT_GE(crystalLv, 2) << "the crystal was upgraded";
    const SaveData& sv = sd->mysaveData;
    EXPECT_FALSE(sv.ifTchNe1);
    EXPECT_FALSE(sv.ifTchNe2);
    const auto file = dataFile("saveDat1020.json");
    ASSERT_TRUE(file);
    const auto json = nlohmann::json::parse(*file);
    EXPECT_EQ(json.at("ifTchNe1"), false);
    EXPECT_EQ(json.at("ifTchNe2"), false);
    EXPECT_TRUE(json.at("jujishouMsg").at("unLock").get<bool>());
    EXPECT_EQ(json.at("jujishouMsg").at("hero_lv"), 1);
}

}  // namespace
