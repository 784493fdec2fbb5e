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
#include "apps/GameScenes.h"
#include "core/LoadingS.h"
#include "core/LoadingScene.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "heroes/HeroBase.h"
#include "heroes/Jujishou.h"
#include "heroes/TianlongCtrl.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "lobby/LobbyScene.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"
#include "lobby/selBuidBtn.h"
#include "tutorial/TeachPanel.h"
#include "tests/support/TeachDriver.h"
#include "tests/support/FreshGameTest.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"

namespace {

using H = GameData::HeroType;

// The two tests walk a new player's session on the real scenes: one from the loading screen
// through the first battle to the lobby, the other from a new save through the lobby's lessons to
// the start of level 1-4. TeachDriver says where to tap next, and the test taps there and plays a
// few frames before asking again. The waiting loops have an upper limit, so a lesson that gets
// stuck fails the test and does not hang it. At the end both tests read the save file as well as
// the save in memory.
class NewPlayer : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log_.emplace_back(m); });
        registerGameScenes(engine());
    }
    void TearDown() override {
        // The sink holds this fixture's pointer and writes to log_, so it has to go before the
        // fixture does. A message logged later would otherwise reach a destroyed object.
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
    // The reachability check is replaced so that the result does not depend on the network of the
    // machine running the test.
    gomore::Instance->reachable = [] { return true; };
    auto* ls = engine().findObjectOfType<LoadingS>();
    ASSERT_NE(ls, nullptr);
    // The pointer is tested before activeSelf() because the panel may not be there yet. 300 frames
    // are 5 seconds at 60 frames a second.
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
    // A starting value far above real lives, which also marks that no positive reading has been
    // seen yet.
    int minLives = 1 << 30;
    bool sawDragon = false, sawSniper = false, sawMage = false, dragonCast = false;
    int crystalLv = 0;
    // At most 20 minutes of frames.
    for (int frame = 0; frame < 60 * 60 * 20 && scene() == "Battle2"; ++frame) {
        // A life of 0 is ignored until the crystal has once shown a positive value, so a crystal
        // not yet set up does not count as lost. Readings of 0, 20, 0 leave minLives at 1 << 30,
        // then 20, then 0, and the check for at least 1 after the battle fails.
        if (auto* c = tagged<ShuijingManager>(GameData::tagShuij); c && (c->sj_life_now > 0 || minLives < (1 << 30)))
            minLives = std::min(minLives, c->sj_life_now);
        // The flag latches: once the sniper has been seen online it stays true, even if the hero
        // later leaves the field. The object alone is not enough, it must be online.
        if (auto* j = tagged<Jujishou>(GameData::heroTagJujishou)) sawSniper = sawSniper || j->isOnline;
        if (auto* d = tagged<TianlongCtrl>(GameData::heroTagTianlong)) {
            sawDragon = sawDragon || d->isOnline;
            dragonCast = dragonCast || d->isMainSking;
        }
        // The highest level is kept because the crystal belongs to the battle scene and cannot be
        // asked once the lobby has loaded.
        if (auto* c = tagged<ShuijingManager>(GameData::tagShuij)) crystalLv = std::max(crystalLv, c->cry_lv);
        if (auto* f = tagged<HeroBase>(GameData::heroTagFashi)) sawMage = sawMage || f->isOnline;
        if (auto p = driver.nextTap()) {
            tapAt(*p);
            // The frames give the game time to react to the tap before the driver is asked for the
            // next one.
            stepFrames(4);
        } else {
            stepFrames(1);
        }
    }
    // The loop also ends at its limit or on a wrong scene, so anything but the lobby is a failure.
    // The details below are gathered only then, to show where the battle stopped.
    if (scene() != "0508") {
        std::string where;
        if (auto* s = tagged<SpawnManager>(GameData::tagSpwan)) {
            where += " monsters " + std::to_string(s->guaiStructList.size());
            // Entries with an empty obj are included in the count above but have no position to
            // print.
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
    // The file is parsed on its own, since the flags in memory would look right even if they had
    // never been written.
    const auto json = nlohmann::json::parse(*file);
    EXPECT_EQ(json.at("ifTchNe1"), false);
    EXPECT_EQ(json.at("ifTchNe2"), false);
    EXPECT_TRUE(json.at("jujishouMsg").at("unLock").get<bool>());
    EXPECT_EQ(json.at("jujishouMsg").at("hero_lv"), 1);
}

// Right after the first battle the lobby's lessons take the player by the hand: the
// hero level-up and equipment, the sign-in, the pre-battle slots of level 1-2, the card
// recruit and the building slots of level 1-4, up to the start of that battle.
TEST_F(NewPlayer, LobbyTutorial) {
    SingtonData* sd = SingtonData::getInstance();
    // The loading scene is skipped here, so the test prepares the starting data itself.
    sd->initDataStart();
    SaveData& sv = sd->mysaveData;
    ASSERT_TRUE(sv.ifTchNe3 && sv.ifTchNe4 && sv.ifTchNe5 && sv.ifTeachCfgHero) << "a new save has every lesson";
    sv.ifTchNe1 = sv.ifTchNe2 = false;  // the first battle is behind
    // Level 1-1 counts as won, which opens level 1-2 for the second part of the walk.
    sv.unlock_sc1_lv1 = 1;
    sd->SaveMyData();
    engine().scenes().registerScene("Battle2", [](engine::Engine&) {});
    loadScene(kLobbySceneName);
    gomore::Instance->netOk = true;
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 30, 0);
    stepFrames(5);
    auto* ui = engine().findObjectOfType<UISetting>();
    ASSERT_NE(ui, nullptr);
    TeachDriver driver(engine());
    // Taps where the hand points until `done`, for at most `seconds` of frames.
    auto follow = [&](auto done, double seconds) {
        for (int f = 0; f < seconds * 60 && !done(); ++f) {
            if (auto p = driver.handTarget()) {
                tapAt(*p);
                stepFrames(3);
            } else {
                stepFrames(1);
            }
        }
        return done();
    };
    auto onScreen = [&](const engine::Ref<engine::GameObject>& panel) {
        // Whether a lobby screen is open shows in its position, not in its active state. The
        // lambda holds ui by reference, so it follows ui when that is reassigned after the reload.
        return panel && panel->transform()->position() == ui->onlinePos_hero;
    };

    // The hero page, then the sign-in.
    const int knightLv = sv.hero(H::Qishi).hero_lv;
    ASSERT_TRUE(follow([&] { return onScreen(ui->qiandao); }, 30)) << "the hero lesson ends on the sign-in";
    EXPECT_EQ(sv.hero(H::Qishi).hero_lv, knightLv + 1);
    EXPECT_EQ(sv.hero(H::Qishi).jian_id, 1) << "the lesson's weapon is worn";
    EXPECT_FALSE(sv.ifTchNe3);
    EXPECT_TRUE(sv.ifTchPao);
    EXPECT_FALSE(onScreen(ui->hero));
    tapUi("Canvas/qiandao/btnClose");
    stepFrames(2);

    // Level 1-2: the mage into hero slot 2, card 2 into the hand.
    tapUi("Canvas/btnRound");
    stepFrames(2);
    tapUi("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
    stepFrames(2);
    auto* wc = ui->warCfg->getComponent<WarConfig>();
    // Both conditions are needed: the flag already drops when the mage is placed, while the card
    // step is still on screen.
    ASSERT_TRUE(follow([&] { return !sv.ifTeachCfgHero && !engine::isShown(wc->teachCfgCard); }, 30));
    const auto& heroes = sv.lsHandHeroCfg;
    EXPECT_NE(std::find(heroes.begin(), heroes.end(), H::Fashi), heroes.end());
    const auto& hand = sv.lsHandCardCfg;
    EXPECT_NE(std::find(hand.begin(), hand.end(), 2), hand.end());
    tapUi("Canvas/warCfg/btnClose");
    stepFrames(2);

    // Levels 1-2 and 1-3 won, back in the lobby.
    sv.unlock_sc1_lv1 = 3;
    sd->SaveMyData();
    loadScene(kLobbySceneName);
    stepFrames(5);
    // The reload replaces the lobby's objects, so ui and wc must be fetched again before use. sv
    // stays valid because the singleton is not reset between the scenes.
    ui = engine().findObjectOfType<UISetting>();
    wc = ui->warCfg->getComponent<WarConfig>();
    tapUi("Canvas/btnRound");
    stepFrames(2);

    // Level 1-4, the defence mode: recruit and build, then fill the slots and start.
    tapUi("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd4");
    stepFrames(2);
    ASSERT_TRUE(engine::isShown(wc->tchNe41));
    // The recruit lesson gets a wait of its own, so a failure tells whether recruiting or filling
    // the slots got stuck.
    ASSERT_TRUE(follow([&] { return !sv.ifTchNe4; }, 60)) << "the recruit lesson ends";
    ASSERT_TRUE(follow([&] { return scene() == "Battle2"; }, 120))
        << "recruit " << sv.ifTchNe4 << " slots " << sv.ifTchNe5 << " last tap " << driver.lastKind();
    EXPECT_FALSE(sv.ifTchNe4);
    EXPECT_FALSE(sv.ifTchNe5);
    EXPECT_EQ(sv.cardMsg(1)->yesBuid, 10) << "card 1 filled to 10 and finished at once";
    EXPECT_EQ(sv.cardMsg(12)->yesBuid, 2);
    // The lesson's purchases must not drive either balance below zero.
    EXPECT_GE(sv.getGold(), 0);
    EXPECT_GE(sv.getZuan(), 0);
    const auto file = dataFile("saveDat1020.json");
    ASSERT_TRUE(file);
    const auto json = nlohmann::json::parse(*file);
    EXPECT_EQ(json.at("ifTchNe3"), false);
    EXPECT_EQ(json.at("ifTchNe5"), false);
}

}  // namespace
