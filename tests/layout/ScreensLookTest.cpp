// Every screen the lobby menu opens and the battle's panels, at 1600x720 and
// 1280x720: pages hide what is under them, nothing overlaps in part, no text runs
// past its box, no picture is a bare box, pop-ups dim the screen behind them, and a
// badge marks only what can be done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/LoadingS.h"
#include "core/LoadingScene.h"
#include "core/gomore.h"
#include "engine/GameObject.h"
#include "engine/RefUi.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lobby/HondMgr.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/support/BattleDriver.h"
#include "tutorial/TeachAim.h"
#include "core/GameTags.h"

namespace {

class ScreenLooks : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        sd->mysaveData.unlock_sc1_lv1 = 30;  // every menu screen open
    }
    void openLobby() {
        loadScene(kLobbySceneName);
        gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 30, 0);
        stepFrames(10);
    }
    // A page: it covers the whole screen, and holds up to every check.
    void expectPage(const std::string& path) {
        const engine::Rect r = object(path)->getComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(coversScreen(r)) << path << " leaves the screen under it showing at " << GetParam().w << "x"
                                     << GetParam().h;
        expectScreen(path);
    }
};

TEST_P(ScreenLooks, LobbyAndEveryPageOfTheMenu) {
    openLobby();
    expectScreen("Canvas");
    expectNoClippedText();
    const std::pair<void (UISetting::*)(), const char*> pages[] = {
        {&UISetting::mainHeroClick, "Canvas/hero"},         {&UISetting::mainKapaiClick, "Canvas/kapai"},
        {&UISetting::mainZhuzaoClick, "Canvas/zhuzao"},     {&UISetting::mainTiaozhClick, "Canvas/tiaozhan"},
        {&UISetting::mainShopClick, "Canvas/shop"},         {&UISetting::mainRenwuClick, "Canvas/renwu"},
        {&UISetting::mainCheJiuClick, "Canvas/chengjiu"},   {&UISetting::mainQiyuanClick, "Canvas/qiyuan"},
        {&UISetting::mainQiandaoClick, "Canvas/qiandao"},   {&UISetting::mainZhiyClick, "Canvas/zhiyuan"},
        {&UISetting::mainGongClick, "Canvas/gongao"},       {&UISetting::mainSettingClick, "Canvas/setting"}};
    for (const auto& [open, path] : pages) {
        (lobby()->*open)();
        stepFrames(30);
        SCOPED_TRACE(path);
        // A pop-up open over a page is checked as a pop-up, then put away.
        for (engine::Transform* t : object(path)->transform()->children()) {
            const engine::Transform* face = t->find("face");
            if (!t->gameObject()->activeSelf() || !face || face->parent() != t ||
                !onScreen(face->gameObject()->getComponent<engine::RectTransform>()->screenRect()))
                continue;
            expectPopup(std::string(path) + "/" + t->gameObject()->name());
            expectScreen(std::string(path) + "/" + t->gameObject()->name());
            t->gameObject()->setActive(false);
        }
        expectPage(path);
        expectNoClippedText();
        object(std::string(path) + "/btnClose");
        tapUi(std::string(path) + "/btnClose");
        stepFrames(30);
    }
    lobby()->roundBtn1();
    stepFrames(5);
    lobby()->scene_btn_1();
    stepFrames(10);
    expectPage("Canvas/jiemian");
    expectNoClippedText();
}

// The pre-battle panel's hero and card pools: nothing inside them overlaps (the close
// button stays off the last card) and the start button stays off them.
TEST_P(ScreenLooks, PreBattlePoolsClearOfTheStartButton) {
    openLobby();
    lobby()->roundBtn1();
    stepFrames(5);
    lobby()->ACl_Sc1_Rd(2);
    stepFrames(30);
    WarConfig* wc = object("Canvas/warCfg")->getComponent<WarConfig>();
    ASSERT_TRUE(wc);
    const auto apart = [this](const char* a, const char* b) {
        const engine::Rect ra = object(a)->getComponent<engine::RectTransform>()->screenRect();
        const engine::Rect rb = object(b)->getComponent<engine::RectTransform>()->screenRect();
        const float w = std::min(ra.xMax(), rb.xMax()) - std::max(ra.x, rb.x);
        const float h = std::min(ra.yMax(), rb.yMax()) - std::max(ra.y, rb.y);
        EXPECT_FALSE(w > 2 && h > 2) << a << " lies over " << b;
    };
    wc->cl_pos_hero_1();
    stepFrames(5);
    expectScreen("Canvas/warCfg/showHero");
    apart("Canvas/warCfg/btnStart", "Canvas/warCfg/showHero");
    wc->chaHeroPanel();
    wc->cl_pos_Card(1);
    stepFrames(5);
    expectScreen("Canvas/warCfg/showBing");
    apart("Canvas/warCfg/btnStart", "Canvas/warCfg/showBing");
}

// A relic still locked says so and claims no tier.
TEST_P(ScreenLooks, LockedRelicClaimsNoTier) {
    openLobby();
    lobby()->mainHeroClick();
    stepFrames(5);
    lobby()->herBtn_stsClick();
    stepFrames(5);
    const std::string lock = object("Canvas/hero/hero_right/heroSTs/sts_BtnUp/stsLock")->getComponent<engine::Text>()->text();
    ASSERT_EQ(lock, "30级解锁");
    const std::string show = object("Canvas/hero/hero_right/heroSTs/sts_show")->getComponent<engine::Text>()->text();
    EXPECT_EQ(show.find("达到"), std::string::npos) << show;
}

// The speed tip's words lie clear of its hand and the "点这里" under it, while the
// ring pulses and the hand glides.
TEST_P(ScreenLooks, SpeedTipClearOfItsHand) {
    openBattle();
    stepFrames(5);
    BattleDriver driver(engine(), [this] { stepFrames(1); });
    UIManager* ui = driver.battleScreen();
    ASSERT_TRUE(ui && ui->tchSpeed.get());
    engine::GameObject* tip = ui->tchSpeed.get();
    tip->setActive(true);
    const engine::Text* words = tip->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    const auto* aim = tip->transform()->find("quan")->gameObject()->getComponent<TeachAim>();
    ASSERT_TRUE(aim && aim->hand.get());
    auto rectOf = [](const engine::GameObject* go) { return go->getComponent<engine::RectTransform>()->screenRect(); };
    auto over = [](const engine::Rect& a, const engine::Rect& b) {
        return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 2 && std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 2;
    };
    for (int f = 0; f < 120 && !HasFailure(); ++f) {
        stepFrames(1);
        if (!tip->activeInHierarchy()) break;
        const engine::Rect wr = rectOf(words->gameObject());
        int hands = 0;
        for (const engine::Text* t : tip->getComponentsInChildren<engine::Text>()) {
            if (t->text() != "点这里") continue;
            ++hands;
            EXPECT_FALSE(over(wr, rectOf(t->gameObject()))) << "\"点这里\" over \"" << words->text() << "\" at frame " << f;
        }
        EXPECT_EQ(hands, 1) << "at frame " << f;
        EXPECT_FALSE(over(wr, rectOf(aim->hand.get()))) << "the hand over \"" << words->text() << "\" at frame " << f;
    }
}

// The adventure entry says what each of its numbers counts: a name in words right
// above or beside it.
TEST_P(ScreenLooks, AdventureNumbersCarryTheirNames) {
    openLobby();
    engine::GameObject* entry = object("Canvas/btnRound");
    for (const char* n : {"jindu1", "jindu2"}) {
        engine::GameObject* number = entry->transform()->find(n)->gameObject();
        const engine::Rect at = number->getComponent<engine::RectTransform>()->screenRect();
        bool named = false;
        for (const engine::Text* t : entry->getComponentsInChildren<engine::Text>()) {
            if (t->gameObject() == number || t->text() == "冒险") continue;
            bool words = false;
            for (char c : t->text()) words = words || static_cast<unsigned char>(c) >= 0xE0;
            const engine::Rect r = t->gameObject()->getComponent<engine::RectTransform>()->screenRect();
            const float dx = std::fabs((r.x + r.width / 2) - (at.x + at.width / 2));
            const float dy = (r.y + r.height / 2) - (at.y + at.height / 2);
            named = named || (words && dx < at.width && dy >= 0 && dy < 50);
        }
        EXPECT_TRUE(named) << n << " shows a number without saying what it counts";
    }
}

// The shop shows what the player has to spend.
TEST_P(ScreenLooks, ShopShowsGoldAndDiamonds) {
    sd->mysaveData.setGold(1234 - sd->mysaveData.getGold());
    sd->mysaveData.setZuan(567 - sd->mysaveData.getZuan());
    openLobby();
    lobby()->mainShopClick();
    stepFrames(30);
    std::string texts;
    for (const engine::Text* t : object("Canvas/shop")->getComponentsInChildren<engine::Text>()) texts += t->text() + "|";
    EXPECT_NE(texts.find("1234"), std::string::npos) << texts;
    EXPECT_NE(texts.find("567"), std::string::npos) << texts;
}

// Before the first network time the shop says so on its pages without running past a box.
TEST_P(ScreenLooks, ShopWithoutNetworkTime) {
    loadScene(kLobbySceneName);
    stepFrames(10);
    lobby()->mainShopClick();
    stepFrames(30);
    expectScreen("Canvas/shop");
    expectNoClippedText();
}

// Pop-ups of the lobby's pages dim what is behind them and are opaque.
TEST_P(ScreenLooks, PopupsDimTheScreenAndAreOpaque) {
    openLobby();
    lobby()->mainHeroClick();
    stepFrames(5);
    lobby()->herBtn_skillClick();
    stepFrames(5);
    tapUi("Canvas/hero/hero_right/heroSkills/skill3");
    stepFrames(10);
    expectPopup("Canvas/hero/skillShow");
    expectScreen("Canvas/hero/skillShow");
    tapUi("Canvas/hero/btnClose");
    lobby()->mainShopClick();
    stepFrames(30);
    tapUi("Canvas/shop/btnPer1");
    stepFrames(5);
    expectPopup("Canvas/shop/boxPershow1");
}

// Red badges mark only what can be done: no locked hero short of medals carries one.
TEST_P(ScreenLooks, BadgesOnlyWhereSomethingCanBeDone) {
    // Spare pieces of every slot and skill stones: things an unlocked hero could use.
    for (int id : {1, 2, 35, 52}) sd->mysaveData.lsEquip[std::size_t(id - 1)] = 2;
    sd->mysaveData.setSkup(200);
    openLobby();
    lobby()->mainHeroClick();
    stepFrames(5);
    HondMgr* hd = object("Canvas")->getComponentInChildren<HondMgr>(true);
    ASSERT_TRUE(hd);
    const auto& order = HondMgr::heroOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const SavedHeroMsg* msg = sd->mysaveData.heroMsg(order[i]);
        HeroData* data = sd->dataObj(order[i]);
        ASSERT_TRUE(msg && data);
        if (msg->unLock || msg->card_num >= data->heroMsg.getCard) continue;
        EXPECT_FALSE(engine::isShown(hd->lsHeroHd[i])) << "hero " << i << " is locked with " << msg->card_num << " of "
                                                      << data->heroMsg.getCard << " medals";
        lobby()->heroBtnClick(order[i]);
        stepFrames(3);
        EXPECT_FALSE(engine::isShown(hd->herUpLkHd)) << "unlock badge on hero " << i;
    }
}

// On the field no picture is a bare box, the crystal stays in sight under its shield,
// and health bars sit just above the sprites they measure.
TEST_P(ScreenLooks, BattleFieldPicturesAndBars) {
    openBattle();
    BattleDriver driver(engine(), [this] { stepFrames(1); });
    stepFrames(300);
    expectScreen("Canvas/PanelTop");
    ShuijingManager* crystalMgr = tagged<ShuijingManager>(GameData::tagShuij);
    ASSERT_TRUE(crystalMgr);
    engine::setShown(crystalMgr->cry_quan, true);  // the upgrade ring with its soldier places
    stepFrames(1);
    std::string bare;
    for (const std::string& s : bareSprites()) bare += "  " + s + "\n";
    EXPECT_TRUE(bare.empty()) << "field pictures drawn as bare boxes:\n" << bare;

    // Every unit's bar: its lower edge within a little of its sprite's upper edge.
    int bars = 0;
    for (engine::SkeletonAnimation* anim : engine().findObjectsOfType<engine::SkeletonAnimation>()) {
        engine::Transform* unit = anim->gameObject()->transform();
        engine::Transform* bar = unit->find("xuetiao");
        if (!bar || !bar->gameObject()->activeInHierarchy()) continue;
        const auto* back = bar->gameObject()->getComponent<engine::SpriteRenderer>();
        if (!back) continue;
        const float top = unit->position().y + anim->size().y * std::fabs(unit->lossyScale().y) / 2;
        const float bottom = bar->position().y - back->size().y * std::fabs(bar->lossyScale().y) / 2;
        EXPECT_GE(bottom - top, -0.05f) << unit->gameObject()->name() << " bar lies on its sprite";
        EXPECT_LE(bottom - top, 0.3f) << unit->gameObject()->name() << " bar floats above its sprite";
        ++bars;
    }
    EXPECT_GT(bars, 0);

    // The shield goes over the crystal, which stays drawn and is not covered by a glyph.
    engine::GameObject* shield = crystalMgr->dunShuj.get();
    ASSERT_TRUE(shield);
    shield->setActive(true);
    stepFrames(1);
    bool crystal = false, shieldDrawn = false;
    for (const engine::DrawRequest& r : lastFrame().world) {
        crystal = crystal || r.objectName.rfind("cry_mod_lv", 0) == 0;
        if (r.objectName != "dunShuj") continue;
        shieldDrawn = true;
        const engine::LookTable::Look* look = looks.find(r.sprite);
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->glyph.empty()) << "the shield's " << look->glyph << " hides the crystal";
    }
    EXPECT_TRUE(crystal && shieldDrawn);
}

// The perk picker's face is opaque: the counters and field behind it do not show through.
TEST_P(ScreenLooks, PerkPickerIsOpaque) {
    openBattle();
    stepFrames(5);
    BattleDriver driver(engine(), [this] { stepFrames(1); });
    UIManager* ui = driver.battleScreen();
    ASSERT_TRUE(ui && ui->sanOneUI.get());
    const auto* face = ui->sanOneUI.get()->getComponent<engine::Image>();
    ASSERT_TRUE(face);
    EXPECT_GE(face->color().a, 0.999f) << "the perk picker is see-through";
}

// A deal on screen dims the battle behind the picker; the dimmer goes with the deal.
TEST_P(ScreenLooks, PerkPickerDimsTheBattleWhileADealIsUp) {
    openBattle();
    stepFrames(5);
    BattleDriver driver(engine(), [this] { stepFrames(1); });
    UIManager* ui = driver.battleScreen();
    ASSERT_TRUE(ui && ui->sanOneUI.get());
    auto* picker = ui->sanOneUI->getComponent<sanOneMgr>();
    ui->showSanOne();
    stepFrames(30);
    ASSERT_TRUE(picker->waitingChoice());
    expectPopup("Canvas/sanOneUI");
    picker->handClick(picker->lsThisSan[0]);
    stepFrames(30);
    ASSERT_FALSE(picker->dealShown());
    EXPECT_FALSE(engine().find("Canvas/sanOneDim")) << "the dimmer stays after the deal";
}

// The loading screen's pop-ups: the agreement and the no-network notice lie on a
// dimmed screen, not on the cover picture behind them.
TEST_P(ScreenLooks, LoadingScreenPopups) {
    sd->mysaveData.agreeRulse = false;
    loadScene(kLoadingSceneName);
    auto* ls = engine().findObjectOfType<LoadingS>();
    ASSERT_TRUE(ls);
    for (int i = 0; i < 300 && !(ls->uiAgree && ls->uiAgree->activeSelf()); ++i) stepFrames(1);
    ASSERT_TRUE(ls->uiAgree->activeSelf());
    expectPopup("Canvas/uiAgree");
    expectClear("Canvas/uiAgree");
    ls->uiAgree->setActive(false);
    ls->nonet->setActive(true);
    stepFrames(1);
    expectPopup("Canvas/nonet");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLooks, ::testing::Values(Size{1600, 720}, Size{1280, 720}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

}  // namespace
