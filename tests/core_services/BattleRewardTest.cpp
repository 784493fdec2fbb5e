// Video rewards 31 to 33 reach the battle screen of the game's own battle scene.
#include "battle/UIManager.h"
#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "tests/core_services/ServicesFixture.h"
#include "tests/support/SkipTutorials.h"
#include "core/GameTags.h"

class BattleRewardTest : public ServicesTest {
protected:
    gomore* g = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        SingtonData* sd = SingtonData::getInstance();
        sd->initDataStart();
        skipBattleLessons(sd->mysaveData);
        sd->reInitGameData(1, 3, GameData::RoundMod::basic);
        registerGameScenes(engine());
        engine().scenes().registerScene("0508", [](engine::Engine&) {});
        g = makeGomore("");
        loadScene("Battle2");
        stepFrames(3);
        engine::GameObject* go = engine().findWithTag(GameData::tagUi);
        ASSERT_NE(go, nullptr);
        ui = go->getComponent<UIManager>();
        ASSERT_NE(ui, nullptr);
    }
    bool usable(const UIManager::ObjRef& b) { return b->getComponent<engine::Button>()->interactable(); }
};

TEST_F(BattleRewardTest, TheDoubledVictoryRewardArrivesAfterTheWait) {
    ui->showSuccess(true, true);
    stepFrames(1);
    ASSERT_TRUE(usable(ui->btnVedio));
    g->giveResard(31);
    stepSeconds(0.3);
    EXPECT_TRUE(usable(ui->btnVedio));
    stepSeconds(0.15);
    EXPECT_FALSE(usable(ui->btnVedio));
}

TEST_F(BattleRewardTest, DefeatRewardAndReviveReachTheirHandlers) {
    ui->showSuccess(false, true);
    stepFrames(1);
    engine().time().setTimeScale(1);
    ASSERT_TRUE(usable(ui->btnFailReward));
    g->giveResard(32);
    stepSeconds(0.45);
    EXPECT_FALSE(usable(ui->btnFailReward));
    g->giveResard(33);
    stepSeconds(0.45);
    EXPECT_FALSE(usable(ui->btnFailReborn));
    EXPECT_FLOAT_EQ(ui->uiSuccess->transform()->localPosition().y, 3000);
}

TEST_F(BattleRewardTest, LobbyTypesInTheBattleAreDropped) {
    ui->showSuccess(true, true);
    stepFrames(1);
    for (int type : {0, 2, 13, 30, 34}) g->giveResard(type);
    stepSeconds(0.5);
    EXPECT_TRUE(usable(ui->btnVedio));
}
