#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "core/CommonSet.h"
#include "apps/GameScenes.h"
#include "core/LoadingS.h"
#include "core/LoadingScene.h"
#include "core/loadBg.h"
#include "engine/SkeletonAnimation.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "core/GameSettings.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Transform.h"
#include "engine/null/NullAudio.h"
#include "tests/core_services/LoopbackServer.h"
#include "tests/core_services/ServicesFixture.h"
#include "core/GameTags.h"

using H = GameData::HeroType;
using Action = engine::AudioCommand::Action;

class LoadingTest : public ServicesTest {
protected:
    LoopbackServer server;
    LoadingS* ls = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        registerEffectTemplates(engine());
        server.route("/", {200, "Fri, 18 Dec 2026 01:28:48 GMT", 0});
        for (const char* name : {"Battle2", "0508"})
            engine().scenes().registerScene(name, [name](engine::Engine& e) { e.createObject(std::string("scene ") + name); });
    }
    void TearDown() override {
        server.stop();
        ServicesTest::TearDown();
    }

    void writeSettings(const std::string& timeServer) {
        std::filesystem::create_directories(dataDir());
        std::ofstream(dataDir() / "settings.json") << "{\"timeServerUrl\": \"" << timeServer << "\"}";
    }
    SaveData& save() { return SingtonData::getInstance()->mysaveData; }

    // Opens the loading scene; the network answers `reachable`.
    void open(bool reachable = true, bool withServer = false) {
        writeSettings(withServer ? server.url("/") : "");
        registerLoadingScene(engine());
        loadScene(kLoadingSceneName);
        ls = engine().findObjectOfType<LoadingS>();
        ASSERT_NE(ls, nullptr);
        ASSERT_NE(gomore::Instance.get(), nullptr);
        gomore::Instance->reachable = [reachable] { return reachable; };
    }
    bool shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    void untilReady() {
        for (int i = 0; i < 600 && !ls->iffish; ++i) stepFrames(1);
        ASSERT_TRUE(ls->iffish);
        stepFrames(1);
    }
    std::size_t sound(int n) { return audio().count(Action::PlayOneShot, "Sound/eff_" + std::to_string(n)); }
};

TEST_F(LoadingTest, TheAgreementComesAfterOneSecondAndEverySixUntilAccepted) {
    open();
    EXPECT_FALSE(shown(ls->uiAgree));
    stepSeconds(0.9);
    EXPECT_FALSE(shown(ls->uiAgree));
    stepSeconds(0.2);
    EXPECT_TRUE(shown(ls->uiAgree));
    EXPECT_FALSE(ls->loadBegun());

    tapUi("Canvas/uiAgree/btnNoAgree");
    EXPECT_FALSE(shown(ls->uiAgree));
    EXPECT_EQ(sound(26), 1u);
    stepSeconds(5.8 - engine().time().timeExact());
    EXPECT_FALSE(shown(ls->uiAgree));
    stepSeconds(0.4);
    EXPECT_TRUE(shown(ls->uiAgree));
    EXPECT_FALSE(save().agreeRulse);
    EXPECT_FALSE(ls->loadBegun());

    tapUi("Canvas/uiAgree/btnAgree");
    EXPECT_FALSE(shown(ls->uiAgree));
    EXPECT_TRUE(save().agreeRulse);
    EXPECT_TRUE(ls->loadBegun());
    EXPECT_EQ(sound(26), 2u);
    stepFrames(1);
    const auto file = dataFile("saveDat1020.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(nlohmann::json::parse(*file).at("agreeRulse"), true);
    stepSeconds(13);
    EXPECT_FALSE(shown(ls->uiAgree));
}

TEST_F(LoadingTest, TheAgreementTextsOpenAndClose) {
    open();
    stepSeconds(1.1);
    tapUi("Canvas/uiAgree/btnTxtAgree");
    EXPECT_TRUE(shown(ls->agreeTxt));
    tapUi("Canvas/agreeTxt/btnClose");
    EXPECT_FALSE(shown(ls->agreeTxt));
    tapUi("Canvas/uiAgree/btnTxtYinsi");
    EXPECT_TRUE(shown(ls->yinsiTxt));
    tapUi("Canvas/yinsiTxt/btnClose");
    EXPECT_FALSE(shown(ls->yinsiTxt));
    EXPECT_TRUE(shown(ls->uiAgree));
}

TEST_F(LoadingTest, AnAcceptedAgreementIsNeverAskedAgain) {
    save().agreeRulse = true;
    open();
    stepSeconds(0.9);
    EXPECT_FALSE(ls->loadBegun());
    stepSeconds(0.2);
    EXPECT_TRUE(ls->loadBegun());
    for (int i = 0; i < 8; ++i) {
        stepSeconds(1);
        EXPECT_FALSE(shown(ls->uiAgree));
    }
}

TEST_F(LoadingTest, TheBarRisesOnePercentAFrameAndTheScreenStaysThreeSeconds) {
    save().agreeRulse = true;
    open();
    while (!ls->loadBegun()) stepFrames(1);
    EXPECT_TRUE(shown(ls->slid));
    EXPECT_TRUE(shown(ls->logoshan));
    EXPECT_FALSE(shown(ls->btn));
    const double began = ls->startTime;
    int last = ls->shownPercent();
    int frames = 0;
    while (ls->shownPercent() < 100) {
        stepFrames(1);
        ++frames;
        EXPECT_LE(ls->shownPercent() - last, 1);
        EXPECT_FLOAT_EQ(ls->m_pProgress->value(), float(ls->shownPercent()) / 100);
        last = ls->shownPercent();
        ASSERT_LT(frames, 400);
    }
    EXPECT_GE(frames, 99);
    EXPECT_NEAR(ls->m_pProgress->value(), 1, 1e-6);
    stepSeconds(2.9 - (engine().time().timeExact() - began));
    EXPECT_FALSE(ls->iffish);
    EXPECT_FALSE(shown(ls->btn));
    stepSeconds(0.15);
    EXPECT_TRUE(ls->iffish);
    stepFrames(1);
    EXPECT_TRUE(shown(ls->btn));
    EXPECT_FALSE(shown(ls->slid));
    // Held: the loading scene stays until the start button.
    stepSeconds(5);
    EXPECT_EQ(engine().scenes().activeSceneName(), kLoadingSceneName);
    EXPECT_FALSE(ls->async->allowSceneActivation());
}

TEST_F(LoadingTest, WithoutNetworkTheStartButtonShowsTheNoNetworkPanel) {
    save().agreeRulse = true;
    open(false);
    untilReady();
    stepSeconds(1.1);
    ASSERT_FALSE(gomore::Instance->netOk);
    tapUi("Canvas/btnStart");
    EXPECT_TRUE(shown(ls->nonet));
    stepSeconds(0.5);  // after the punch
    EXPECT_NEAR(ls->nonet->transform()->localScale().x, 2.3f, 1e-4);
    stepSeconds(1);
    EXPECT_EQ(engine().scenes().activeSceneName(), kLoadingSceneName);
    tapUi("Canvas/nonet/btnOk");
    EXPECT_FALSE(shown(ls->nonet));
}

// The no-network message names where the time server is set and the default.
TEST_F(LoadingTest, TheNoNetworkMessageSaysWhereTheTimeServerIsSet) {
    save().agreeRulse = true;
    open(true);
    untilReady();
    stepSeconds(1.1);
    tapUi("Canvas/btnStart");
    ASSERT_TRUE(shown(ls->nonet));
    const std::string msg = engine::labelText(engine::Ref<engine::GameObject>(object("Canvas/nonet/msg")));
    EXPECT_NE(msg.find("网络"), std::string::npos) << msg;
    EXPECT_NE(msg.find("settings.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find("timeServerUrl"), std::string::npos) << msg;
    EXPECT_NE(msg.find(GameSettings().timeServerUrl), std::string::npos) << "the default: " << msg;
    EXPECT_NE(msg.find(dataDir().string()), std::string::npos) << "the data folder: " << msg;
    // The panel fits on the screen once grown.
    stepSeconds(0.5);
    auto* rt = engine::RectTransform::of(object("Canvas/nonet/face"));
    const engine::Rect r = rt->screenRect();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.xMax(), float(kScreenWidth));
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.yMax(), float(kScreenHeight));
}

TEST_F(LoadingTest, WithoutNetworkTimeTheStartButtonWaits) {
    save().agreeRulse = true;
    open(true);
    untilReady();
    stepSeconds(1.1);
    ASSERT_TRUE(gomore::Instance->netOk);
    const std::string day = save().timeDataDay;
    tapUi("Canvas/btnStart");
    EXPECT_TRUE(shown(ls->nonet));
    stepFrames(5);
    EXPECT_EQ(engine().scenes().activeSceneName(), kLoadingSceneName);
    EXPECT_EQ(save().timeDataDay, day);
    // Once the time is there, a later tap starts the game.
    tapUi("Canvas/nonet/btnOk");
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 28, 48);
    tapUi("Canvas/btnStart");
    stepFrames(2);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Battle2");
    EXPECT_NE(save().timeDataDay, day);
}

TEST_F(LoadingTest, AFreshStartPassesTheAgreementAndTheStartButton) {
    // An empty data folder but for the settings naming the local time server.
    writeSettings(server.url("/"));
    const std::string first = registerGameScenes(engine());
    EXPECT_EQ(first, kLoadingSceneName);
    engine().scenes().loadScene(first);
    stepFrames(2);
    ls = engine().findObjectOfType<LoadingS>();
    ASSERT_NE(ls, nullptr);
    gomore::Instance->reachable = [] { return true; };
    stepSeconds(1.1);
    tapUi("Canvas/uiAgree/btnAgree");
    untilReady();
    ASSERT_TRUE(stepUntil([] { return gomore::Instance->netTime != engine::DateTime::minValue(); }));
    EXPECT_EQ(server.hits("/"), 1);
    tapUi("Canvas/btnStart");
    EXPECT_EQ(sound(43), 1u);
    stepFrames(2);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Battle2");
    // The game's own battle scene, with the scripted first battle.
    EXPECT_NE(engine().findWithTag(GameData::tagSpwan), nullptr);
    stepSeconds(2);
    EXPECT_EQ(engine().findObjectOfType<LoadingS>(), nullptr);
    // The three service objects came along.
    ASSERT_NE(gomore::Instance.get(), nullptr);
    EXPECT_NE(CommonSet::Instance.get(), nullptr);
    EXPECT_NE(EffectManager::Instance.get(), nullptr);
    EXPECT_EQ(engine().findGameObjectsWithTag(GameData::tagGromo).size(), 1u);
    EXPECT_EQ(gomore::Instance->netTime, engine::DateTime(2026, 12, 18, 9, 28, 48));
}

TEST_F(LoadingTest, TheFirstBattleRewardsAreSeeded) {
    SingtonData* s = SingtonData::getInstance();
    s->lsDrop = {CommonSet::getGood(5, 2, 9)};
    open();
    stepFrames(1);
    ASSERT_EQ(s->lsDrop.size(), 3u);
    const int want[3][2] = {{3, 1}, {1, 200}, {2, 50}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->lsDrop[std::size_t(i)].goodId, want[i][0]);
        EXPECT_EQ(s->lsDrop[std::size_t(i)].count, want[i][1]);
    }
    EXPECT_TRUE(s->ifUpCdTM);
}

class FirstSceneTest : public LoadingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstSceneTest, TheTutorialFlagChoosesTheFirstScene) {
    save().agreeRulse = true;
    save().ifTchNe1 = GetParam();
    SingtonData::getInstance()->roundNum = 7;
    open();
    stepFrames(1);
    EXPECT_EQ(ls->scenceName, GetParam() ? "Battle2" : "0508");
    EXPECT_EQ(SingtonData::getInstance()->roundNum, GetParam() ? 1 : 7);
    untilReady();
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 28, 48);
    stepSeconds(1.1);
    tapUi("Canvas/btnStart");
    stepFrames(2);
    EXPECT_EQ(engine().scenes().activeSceneName(), ls ? (GetParam() ? "Battle2" : "0508") : "");
}

INSTANTIATE_TEST_SUITE_P(Flag, FirstSceneTest, ::testing::Bool());

TEST_F(LoadingTest, TheLineUpIsCompletedAndFilled) {
    const struct {
        std::vector<H> line, unlocked, want;
    } cases[] = {
        {{H::Qishi, H::Fashi, H::Nobody}, {H::Qishi, H::Fashi, H::Dilong, H::Tianlong}, {H::Qishi, H::Fashi, H::Tianlong}},
        {{H::Qishi, H::Fashi}, {H::Qishi, H::Fashi, H::Dilong}, {H::Qishi, H::Fashi, H::Dilong}},
        {{H::Qishi}, {H::Qishi, H::Fashi}, {H::Qishi, H::Nobody, H::Nobody}},
        {{}, {H::Qishi, H::Fashi, H::Dilong}, {H::Dilong, H::Fashi}},
        {{H::Qishi, H::Fashi, H::Dilong}, {H::Qishi, H::Fashi, H::Dilong, H::Tianlong}, {H::Qishi, H::Fashi, H::Dilong}},
    };
    save().ifTchNe1 = false;  // the first battle brings its own line-up
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.line.size())));
        save().lsHandHeroCfg = c.line;
        save().lsUnlockHero = c.unlocked;
        engine::GameObject* go = engine().createObject("loading");
        go->addComponent<LoadingS>();
        stepFrames(1);
        EXPECT_EQ(save().lsHandHeroCfg, c.want);
        engine().destroy(go);
        stepFrames(1);
    }
}

TEST_F(LoadingTest, TheCoverPlaysOnceThenTheTitleFlickers) {
    open();
    engine::GameObject* cover = engine().find("Canvas/cover");
    ASSERT_NE(cover, nullptr);
    auto* anim = cover->getComponent<engine::SkeletonAnimation>();
    stepFrames(1);
    EXPECT_EQ(anim->currentClip(), "封面特效");
    stepSeconds(anim->durationOf("封面特效") + 0.1);
    EXPECT_EQ(anim->currentClip(), "标题闪烁");
    EXPECT_FALSE(cover->getComponent<loadBg>()->ifshow);
    stepSeconds(5);
    EXPECT_EQ(anim->currentClip(), "标题闪烁");  // looped
    EXPECT_FALSE(ls->loadBegun());              // the cover does not pass the agreement
}

TEST_F(LoadingTest, ACoverOfTheTimedKindBeginsTheLoadOnce) {
    save().agreeRulse = true;
    open();
    auto* bg = engine().find("Canvas/cover")->getComponent<loadBg>();
    bg->endType = 1;
    stepSeconds(0.5);
    EXPECT_FALSE(ls->loadBegun());
    stepSeconds(1.1);  // 1.5 s of cover; the 1 s agreement check began the load already
    EXPECT_TRUE(ls->loadBegun());
    EXPECT_FALSE(bg->ifshow);
    EXPECT_FALSE(bg->getComponent<engine::SkeletonAnimation>()->isPlaying());
    ls->starLoad();
    stepFrames(5);
    EXPECT_EQ(ls->async.use_count(), 2);  // one load only: ours and the scene manager's
}
