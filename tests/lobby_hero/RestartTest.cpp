// From the lobby, by taps only: the knight levels up, wears equipment and
// upgrades a skill; after a restart from the save file all of it is there.
#include <string>

#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/PicsSkills.h"
#include "lobby/heroSkillMgr.h"
#include "tests/lobby_hero/HeroFixture.h"

namespace {

TEST_F(HeroPageTest, LevelWearAndSkillSurviveARestart) {
    SaveData& sv = sd->mysaveData;
    // Stock is indexed by equipment id minus one, so id 7 is counted at index 6.
    sv.lsEquip[7 - 1] = 1;   // a physical weapon
    sv.lsEquip[40 - 1] = 1;  // armour
    setGold(100000);
    // The first upgrade of a skill costs 10 stones, so 25 leave the 15 expected below.
    setStones(25);
    openHeroPage();

    tapAction();
    tapAction();
    ASSERT_EQ(knight().hero_lv, 3);
    // Read after both level-ups, so the comparison after the restart is with what was left once
    // they were paid for.
    const int gold = sv.getGold();
    tap("hero_right/heroEquips/btnOneKey");
    ASSERT_EQ(knight().jian_id, 7);
    ASSERT_EQ(knight().kai_id, 40);
    tap("hero_right/sk");
    tap("hero_right/heroSkills/btnUp2");
    tap("skSure/btnSure");
    ASSERT_EQ(knight().skill_2_lv, 2);
    ASSERT_EQ(sv.getSkup(), 15);
    tap("btnClose");
    // The hero's values are worked out again before the attack is read, so the number includes the
    // level and the worn weapon and can be compared with the page after the restart.
    sd->hesuanHero(HT::Qishi);
    const int attack = sd->dataObj(HT::Qishi)->heroMsg.gong;

    restart();
    // The record is fetched again through sd. The reference sv was bound before the restart and is
    // not used past this point.
    const SaveData& again = sd->mysaveData;
    EXPECT_EQ(again.hero(HT::Qishi).hero_lv, 3);
    EXPECT_EQ(again.getGold(), gold);
    EXPECT_EQ(again.hero(HT::Qishi).jian_id, 7);
    EXPECT_EQ(again.hero(HT::Qishi).kai_id, 40);
    // A worn piece has left the stock, so its count has to come back as 0, not as the 1 set at the
    // start.
    EXPECT_EQ(again.lsEquip[7 - 1], 0);
    EXPECT_EQ(again.lsEquip[40 - 1], 0);
    EXPECT_EQ(again.hero(HT::Qishi).skill_2_lv, 2);
    EXPECT_EQ(again.getSkup(), 15);
    // The page draws it back.
    EXPECT_EQ(text("hero_mid/mid_level"), "3");
    EXPECT_EQ(picture(ui()->eqObj_jian), CommonSet::getEquipLogo(7));
    EXPECT_EQ(picture(ui()->eqObj_kai), CommonSet::getEquipLogo(40));
    EXPECT_EQ(text(ui()->gong_Tx), std::to_string(attack));
    tap("hero_right/sk");
    // Skill level 2 lights one pip: index 0 is lit and index 1 is still grey.
    EXPECT_EQ(picture(ui()->skillMgr->lsQsk2[0]), GameData::skQlv1);
    EXPECT_EQ(picture(ui()->skillMgr->lsQsk2[1]), GameData::skQhui);
}

TEST_F(HeroPageTest, ClosingThePageRefreshesTheHeroBadge) {
    openHeroPage();
    // The piece is added while the page is already open, so the badge checked below has to come
    // from the refresh on closing.
    sd->mysaveData.lsEquip[35 - 1] = 1;
    tap("btnClose");
    EXPECT_NE(ui()->hero->transform()->position(), ui()->onlinePos_hero);
    EXPECT_TRUE(engine::isShown(badges()->btnHerTan));
}

TEST_F(HeroPageTest, OpeningSelectsTheKnightOnTheEquipmentTab) {
    openHeroPage();
    // The page is left on another hero and another tab, so that opening it again has something to
    // reset.
    tapHero("Fashi");
    tap("hero_right/sk");
    tap("btnClose");
    tapUi("Canvas/menu/btnHero");
    stepFrames(1);
    EXPECT_EQ(ui()->selheroType, HT::Qishi);
    EXPECT_EQ(ui()->btn_now, GameData::Btn_now_show::zhuangbei);
    EXPECT_TRUE(placedOn(ui()->zb_s));
    EXPECT_FALSE(placedOn(ui()->zb));
    EXPECT_TRUE(placedOn(ui()->sk));
    EXPECT_TRUE(placedOn(ui()->heroEquips));
    EXPECT_FALSE(placedOn(ui()->heroSkills));
    EXPECT_TRUE(engine::isShown(ui()->model_qishi));
    EXPECT_FALSE(engine::isShown(ui()->model_fashi));
    EXPECT_EQ(text(ui()->mid_name), sd->getData(1, HT::Qishi, GameData::zd_name));
}

TEST_F(HeroPageTest, TheHeroLessonPointerShowsWhileItsFlagIsSet) {
    sd->mysaveData.ifTchNe3 = true;
    openHeroPage();
    EXPECT_TRUE(engine::isShown(ui()->tchNe3_2));
    // The flag changes while the page is still open; the pointer is checked only after a new
    // opening.
    sd->mysaveData.ifTchNe3 = false;
    tap("btnClose");
    tapUi("Canvas/menu/btnHero");
    stepFrames(1);
    EXPECT_FALSE(engine::isShown(ui()->tchNe3_2));
}

}  // namespace
