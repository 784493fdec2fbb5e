// The hero page's middle column: levels for gold, star-ups for medals at the
// six thresholds, unlocking heroes into the line-up, and the relic tab.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsHeroIcons.h"
#include "core/PicsLevelMap.h"
#include "core/PicsSkills.h"
#include "core/RewardVideoSdk.h"
#include "core/UiPaths.h"
#include "tests/lobby_hero/HeroFixture.h"
#include "tests/support/CaseName.h"

namespace {

// One star-up threshold: the level at which gold no longer helps, and the medals needed to pass
// it. Each level is one below a multiple of 30, so a successful star-up lands on the multiple and
// lights one more star.
struct StarCase {
    int level;
    int medals;
};

class StarUpTest : public HeroPageTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarUpTest, OneMedalShortShowsTheNoticeEnoughStarsUp) {
    const StarCase c = GetParam();
    knight().hero_lv = c.level;
    // The first tap is made one medal short and the second with the exact number, so both sides of
    // the limit are tested at each threshold.
    knight().card_num = c.medals - 1;
    const int gold = 1000000;
    setGold(gold);
    openHeroPage();
    EXPECT_EQ(text("hero_mid/btnUp/mid_btn_text"), "进    阶");
    // A medal price is written with two leading spaces, while the gold price in the level test has
    // none.
    EXPECT_EQ(engine::labelText(ui()->mid_btn_price), "  " + std::to_string(c.medals));
    // For the first case the bar stands at 49 / 50 = 0.98.
    EXPECT_FLOAT_EQ(ui()->mid_card_per->fillAmount(), float(c.medals - 1) / float(c.medals));

    tapAction();
    EXPECT_EQ(knight().hero_lv, c.level) << "one medal short";
    EXPECT_EQ(knight().card_num, c.medals - 1);
    EXPECT_TRUE(engine::isShown(ui()->buzu_card));
    EXPECT_FALSE(engine::isShown(ui()->buzu_gold));
    EXPECT_EQ(sd->mysaveData.getGold(), gold) << "a star-up never takes gold";
    stepSeconds(1.1);
    EXPECT_FALSE(engine::isShown(ui()->buzu_card)) << "the notice goes again";

    // The count is changed in the record while the page is open. The tap must go by the record as
    // it is then, not by what the page last drew.
    knight().card_num = c.medals;
    tapAction();
    EXPECT_EQ(knight().hero_lv, c.level + 1);
    EXPECT_EQ(knight().card_num, 0);
    // Integer division gives the stars: level 30 gives 1 and level 180 gives 6.
    EXPECT_EQ(litStars(), (c.level + 1) / 30);
    EXPECT_EQ(sd->mysaveData.getGold(), gold);
    ASSERT_TRUE(engine::isShown(ui()->upJieShow));
    EXPECT_EQ(text(ui()->lsInsObef[0]), std::to_string(c.level));
    EXPECT_EQ(text(ui()->lsInsOAft[0]), std::to_string(c.level + 1));
    EXPECT_EQ(text(ui()->gongTxt), "物理攻击：");
    EXPECT_EQ(savedRecord().hero(HT::Qishi).hero_lv, c.level + 1);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StarUpTest,
                         ::testing::Values(StarCase{29, 50}, StarCase{59, 70}, StarCase{89, 100},
                                           StarCase{119, 150}, StarCase{149, 200}, StarCase{179, 200}),
                         CaseName{});

TEST_F(HeroPageTest, KnightAtTwentyNineStarsUpToThirtyWithOneStar) {
    knight().hero_lv = 29;
    knight().card_num = 49;
    openHeroPage();
    EXPECT_EQ(litStars(), 0);
    tapAction();
    EXPECT_TRUE(engine::isShown(ui()->buzu_card));
    EXPECT_EQ(knight().hero_lv, 29);
    knight().card_num = 50;
    tapAction();
    EXPECT_EQ(knight().hero_lv, 30);
    EXPECT_EQ(litStars(), 1);
    EXPECT_EQ(picture(ui()->lsStar[0]), GameData::cry_xing_on);
    EXPECT_EQ(picture(ui()->lsStar[1]), GameData::cry_xing_off);
    EXPECT_EQ(text("hero_mid/mid_level"), "30");
    // From 30 the medal bar counts toward the next star's 70.
    EXPECT_EQ(text("hero_mid/mid_card_show/mid_card_t2"), "70");
    // Just past the threshold the button offers ordinary levels for gold again, though the medal
    // bar already shows the next star's price.
    EXPECT_EQ(text("hero_mid/btnUp/mid_btn_text"), "升    级");
}

TEST_F(HeroPageTest, LevelsForGoldAndRefusesWithTheGoldNotice) {
    knight().hero_lv = 5;
    // The level is written straight into the record, so hesuanHero is run before upGold is read,
    // to make the price that of level 5.
    sd->hesuanHero(HT::Qishi);
    const int price = sd->dataObj(HT::Qishi)->heroMsg.upGold;
    // With a price of 0, the gold set below would be negative and the refusal would prove nothing.
    ASSERT_GT(price, 0);
    setGold(price - 1);
    openHeroPage();
    EXPECT_EQ(engine::labelText(ui()->mid_btn_price), std::to_string(price));
    // The counter is read before the refused tap and compared after the paid one. A rise of
    // exactly one shows that the refusal did not count toward task 9.
    const int task9 = sd->getJobDt(9)->fishNum;
    tapAction();
    EXPECT_EQ(knight().hero_lv, 5);
    EXPECT_TRUE(engine::isShown(ui()->buzu_gold));
    EXPECT_EQ(sd->mysaveData.getGold(), price - 1);

    // Gold equal to the price is enough and is spent down to 0.
    setGold(price);
    tapAction();
    EXPECT_EQ(knight().hero_lv, 6);
    EXPECT_EQ(sd->mysaveData.getGold(), 0);
    EXPECT_EQ(sd->getJobDt(9)->fishNum, task9 + 1);
    EXPECT_EQ(text("hero_mid/mid_level"), "6");
    EXPECT_EQ(object("Canvas/top/outGold/num")->getComponent<engine::Text>()->text(), "0") << "the top bar follows";
}

TEST_F(HeroPageTest, LevelTwoHundredIsTheLastAndTapsDoNothing) {
    knight().hero_lv = 199;
    // There is gold to spare, so the tap at level 200 can be refused only because of the level.
    // Six stars are lit, as 200 / 30 is 6 in whole numbers.
    setGold(10000000);
    openHeroPage();
    tapAction();
    EXPECT_EQ(knight().hero_lv, 200);
    EXPECT_EQ(text("hero_mid/btnUp/mid_btn_text"), "满 级");
    EXPECT_FALSE(engine::isShown(ui()->mid_btn_price));
    EXPECT_EQ(litStars(), 6);
    const int gold = sd->mysaveData.getGold();
    tapAction();
    EXPECT_EQ(knight().hero_lv, 200);
    EXPECT_EQ(sd->mysaveData.getGold(), gold);
}

TEST_F(HeroPageTest, UnlockingFillsEveryEmptyLineUpEntry) {
    SaveData& sv = sd->mysaveData;
    // Two entries are empty and one hero is unlocked. Both entries take that hero, so the line-up
    // may hold the same hero twice, and the knight's entry is left alone.
    sv.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
    hero(HT::Dilong).card_num = 99;
    openHeroPage();
    tapHero("Dilong");
    EXPECT_EQ(ui()->selheroType, HT::Dilong);
    EXPECT_EQ(text("hero_mid/btnUp/mid_btn_text"), "获得英雄");
    // The last argument of getHeroLogo picks between the locked and the unlocked picture. It is
    // false here and true after the unlocking.
    EXPECT_EQ(picture(ui()->lslogoNorm[2]), CommonSet::getHeroLogo(HT::Dilong, false));
    tapAction();
    EXPECT_FALSE(hero(HT::Dilong).unLock) << "99 of 100 medals";
    EXPECT_TRUE(engine::isShown(ui()->buzu_card));

    // Exactly 100 medals are enough. All of them are spent, and the hero starts at level 1.
    hero(HT::Dilong).card_num = 100;
    tapAction();
    EXPECT_TRUE(hero(HT::Dilong).unLock);
    EXPECT_EQ(hero(HT::Dilong).hero_lv, 1);
    EXPECT_EQ(hero(HT::Dilong).card_num, 0);
    EXPECT_NE(std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), HT::Dilong), sv.lsUnlockHero.end());
    EXPECT_EQ(sv.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Dilong, HT::Dilong}));
    EXPECT_EQ(picture(ui()->lslogoNorm[2]), CommonSet::getHeroLogo(HT::Dilong, true));
    EXPECT_EQ(savedRecord().lsHandHeroCfg, sv.lsHandHeroCfg);
}

TEST_F(HeroPageTest, AssassinGhostAndSniperCannotBeUnlockedHere) {
    // 500 medals are far more than the 100 that Dilong costs, so a refusal here cannot come from a
    // shortage.
    for (HT h : {HT::Cike, HT::Guiwu, HT::Jujishou}) hero(h).card_num = 500;
    openHeroPage();
    const struct {
        const char* key;
        HT ht;
        const char* caption;
    } cases[] = {{"Cike", HT::Cike, "敬请期待"}, {"Guiwu", HT::Guiwu, "敬请期待"}, {"Jujish", HT::Jujishou, "获得英雄"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        tapHero(c.key);
        EXPECT_EQ(text("hero_mid/btnUp/mid_btn_text"), c.caption);
        tapAction();
        EXPECT_FALSE(hero(c.ht).unLock);
        EXPECT_EQ(hero(c.ht).card_num, 500);
    }
}

// The caption and the icon must change together with the chosen hero, and the life figure must
// come from that hero's own data.
TEST_F(HeroPageTest, MagicHeroesShowMagicAttack) {
    openHeroPage();
    EXPECT_EQ(text(ui()->gong_type), "物理攻击");
    EXPECT_EQ(object(GameData::uiPo_hero_ins_gLogo)->getComponent<engine::Image>()->sprite(), GameData::uiPos_ins_IMG_wg);
    tapHero("Fashi");
    EXPECT_EQ(text(ui()->gong_type), "魔法攻击");
    EXPECT_EQ(object(GameData::uiPo_hero_ins_gLogo)->getComponent<engine::Image>()->sprite(), GameData::uiPos_ins_IMG_mg);
    EXPECT_EQ(text(ui()->life_Tx), std::to_string(sd->dataObj(HT::Fashi)->heroMsg.hp));
}

TEST_F(HeroPageTest, RelicOpensAtThirtyCostsCrystalsAndStopsAtSix) {
    knight().hero_lv = 29;
    // With 1000 crystals in hand, only level 29 can be what keeps the confirm box closed.
    sd->mysaveData.crystlNum = 1000;
    openHeroPage();
    tap("hero_right/sts");
    EXPECT_EQ(ui()->btn_now, GameData::Btn_now_show::shengwu);
    EXPECT_EQ(text(ui()->stsLock), "30级解锁");
    EXPECT_FALSE(engine::isShown(ui()->stsCom));
    tap("hero_right/heroSTs/sts_BtnUp");
    EXPECT_FALSE(engine::isShown(ui()->stsSure));
    EXPECT_EQ(knight().sts_lv, 0);

    // Level 30 with one crystal too few: the count is red and confirming changes nothing.
    knight().hero_lv = 30;
    sd->mysaveData.crystlNum = 29;
    // The level was changed behind the page's back, so the tab is tapped again to draw the relic
    // unlocked.
    tap("hero_right/sts_s");
    EXPECT_TRUE(engine::isShown(ui()->stsCom));
    EXPECT_EQ(text(ui()->sts_price), "30");
    tap("hero_right/heroSTs/sts_BtnUp");
    // The confirm box opens even when crystals are short. The refusal comes at btnSure, and the
    // box stays open after it.
    ASSERT_TRUE(engine::isShown(ui()->stsSure));
    EXPECT_EQ(ui()->stsAll->color().g, 0.0f);
    tap("stsSure/btnSure");
    EXPECT_EQ(knight().sts_lv, 0);
    EXPECT_EQ(sd->mysaveData.crystlNum, 29);

    sd->mysaveData.crystlNum = 30;
    // The box is closed and opened again so that the count is coloured anew. With 30 of 30
    // crystals its green part is 1 instead of 0, no longer red.
    tap("stsSure/btnClose");
    tap("hero_right/heroSTs/sts_BtnUp");
    EXPECT_EQ(ui()->stsAll->color().g, 1.0f);
    tap("stsSure/btnSure");
    EXPECT_EQ(knight().sts_lv, 1);
    EXPECT_EQ(sd->mysaveData.crystlNum, 0);
    EXPECT_FALSE(engine::isShown(ui()->stsSure));
    // Only the first ring takes its level picture at relic level 1; the second still has the grey
    // one.
    EXPECT_EQ(picture(ui()->lsStsQuan[0]), GameData::skQlv1);
    EXPECT_EQ(picture(ui()->lsStsQuan[1]), GameData::skQhui);
    EXPECT_EQ(savedRecord().hero(HT::Qishi).sts_lv, 1);

    // The relic stops at level 6 however many crystals there are, and the confirm box no longer
    // opens.
    knight().sts_lv = 6;
    sd->mysaveData.crystlNum = 100000;
    tap("hero_right/sts_s");
    EXPECT_EQ(text(ui()->stsLock), "满级");
    tap("hero_right/heroSTs/sts_BtnUp");
    EXPECT_FALSE(engine::isShown(ui()->stsSure));
    EXPECT_EQ(sd->mysaveData.crystlNum, 100000);
}

TEST_F(HeroPageTest, TheRelicVideoButtonSaysItIsNotOfferedAndTakesNothing) {
    knight().hero_lv = 30;
    // With no crystals, a rise in the relic's level could come only from the video button.
    sd->mysaveData.crystlNum = 0;
    openHeroPage();
    tap("hero_right/sts");
    tap("hero_right/heroSTs/sts_BtnUp");
    EXPECT_EQ(text("stsSure/btnVideo/Text"), "视频升阶未开放");
    tap("stsSure/btnVideo");
    EXPECT_EQ(knight().sts_lv, 0);
    // Two frames are stepped so that a video panel would have had time to appear before the search
    // for it.
    stepFrames(2);
    EXPECT_EQ(engine().find(RewardVideoSdk::kPanelName), nullptr) << "no video was asked for";
}

}  // namespace
