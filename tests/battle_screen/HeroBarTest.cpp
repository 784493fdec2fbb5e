// Hero bar: slots, portraits, shades and the main-skill energy price.
#include <gtest/gtest.h>

#include "core/HeroTags.h"
#include "engine/Image.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/battle_screen/ScreenFixture.h"

namespace {

using Mod = GameData::RoundMod;
using H = GameData::HeroType;

TEST_F(ScreenTest, PlacingAHeroSetsTheSlotAndBothPortraits) {
    battle(Mod::basic);
    ui->upHeroOn(H::Fashi, 2);
    EXPECT_EQ(ui->heroType2, H::Fashi);
    EXPECT_EQ(ui->whichLogo, 2);
    EXPECT_EQ(ui->leftBtn_2->getComponent<engine::Image>()->sprite(), CommonSet::getHeroLogo(H::Fashi));
    EXPECT_EQ(ui->rightBtn_2->getComponent<engine::Image>()->sprite(), CommonSet::getHeroLogo(H::Fashi));
    // There is no slot 7. The number is still stored in whichLogo, but the hero in slot 2 stays.
    ui->upHeroOn(H::Dilong, 7);
    EXPECT_EQ(ui->whichLogo, 7);
    EXPECT_EQ(ui->heroType2, H::Fashi);
}

TEST_F(ScreenTest, OfflineHeroInSlotThreeKeepsTheOldPortrait) {
    battle(Mod::basic);
    const std::string before = ui->leftBtn_3->getComponent<engine::Image>()->sprite();
    ui->upHeroOn(H::Tiejuren, 3);
    // The slot takes the new hero type even though no new portrait is drawn, so the type and the
    // picture can differ.
    EXPECT_EQ(ui->heroType3, H::Tiejuren);
    EXPECT_EQ(ui->leftBtn_3->getComponent<engine::Image>()->sprite(), before);
}

TEST_F(ScreenTest, SlotOfAHeroAndTheRevivalFallback) {
    battle(Mod::basic);
    ui->upHeroOn(H::Fashi, 2);
    // The knight holds slot 1 from the start. For a hero in no slot, getHerPos() answers 4 while
    // getWhichPos() falls back to 1, so a timer for such a hero runs on the first shade.
    EXPECT_EQ(ui->getHerPos(H::Qishi), 1);
    EXPECT_EQ(ui->getHerPos(H::Fashi), 2);
    EXPECT_EQ(ui->getHerPos(H::Dilong), 4);
    EXPECT_EQ(ui->getWhichPos(H::Dilong), 1);
    ui->startTimer(ui->getWhichPos(H::Dilong), 2);
    EXPECT_TRUE(ui->ifStart_sk1);
}

TEST_F(ScreenTest, FallenHeroShadeShowsAndClears) {
    battle(Mod::basic);
    engine::GameObject* shade = ui->skBtn_per_3->transform()->parent()->gameObject();
    ui->logoHei(3);
    EXPECT_TRUE(shade->activeSelf());
    ui->logoActive(3);
    EXPECT_FALSE(shade->activeSelf());
    // Slot 4 means "not in the bar" and must shade nothing. In particular it must not fall back to
    // slot 1 as getWhichPos() does.
    ui->logoHei(4);
    EXPECT_FALSE(ui->skBtn_per_1->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(ScreenTest, MainSkillTakesThirtyEnergyAndNeedsAHero) {
    battle(Mod::basic);
    sd->douNum = 40;
    ui->onHero1_skill();
    EXPECT_EQ(sd->douNum, 40) << "no knight in the scene: nothing is cast";
    // The skill looks for a hero in the scene, so the knight needs both its tag and its handler
    // component before the cases below can spend energy.
    engine::GameObject* knight = engine().createObject("Qishi");
    knight->setTag(GameData::heroTagQishi);
    knight->addComponent<HeroHandlMSG>();
    struct Case {
        int energy;
        int slot;
        int after;
    };
    // A cast takes 30 energy: 29 is too little, 30 leaves 0 and 45 leaves 15. Slot 2 keeps its 60,
    // because only a knight was created.
    for (const Case& c : {Case{29, 1, 29}, Case{30, 1, 0}, Case{45, 1, 15}, Case{60, 2, 60}}) {
        // Energy and slot are packed into one number for the failure message: 451 means energy 45
        // in slot 1.
        SCOPED_TRACE(c.energy * 10 + c.slot);
        sd->douNum = c.energy;
        if (c.slot == 1) ui->onHero1_skill();
        else ui->onHero2_skill();
        EXPECT_EQ(sd->douNum, c.after);
    }
}

}  // namespace

namespace {

TEST_F(ScreenTest, TutorialStepOpensCircleTwoForTheSniper) {
    battle(GameData::RoundMod::basic, 1, 1);
    sd->lockZhen2 = true;
    // The list already has two heroes, so the sniper must be appended as a third entry and not
    // written over the second.
    sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi};
    const int coins = sd->zhaoGold;
    ui->showTeach4();
    EXPECT_FALSE(sd->lockZhen2);
    // This stops the test before the lines below index past the end of a list that is too short.
    ASSERT_GE(sd->ls_hero_WtOn.size(), 3u);
    EXPECT_EQ(sd->ls_hero_WtOn[1], GameData::HeroType::Fashi) << "the mage keeps its entry";
    EXPECT_EQ(sd->ls_hero_WtOn[2], GameData::HeroType::Jujishou);
    EXPECT_EQ(sd->zhaoGold, coins + 100);
    // The tutorial step freezes the battle while its panel is open, and the 100 coins are already
    // paid at that moment.
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_TRUE(shown(ui->teach4));
}

}  // namespace
