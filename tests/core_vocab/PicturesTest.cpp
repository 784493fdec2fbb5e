/*
 * Checks that CommonSet picks the right picture path or display text for skills, cards, heroes,
 * modes, crystals and numbered items. Some expectations are spelled out as literals, which pins
 * the text itself, and others name the GD constant, which pins just the choice. Much of the value
 * lies in the unusual inputs: some functions fall back to a default picture, some return an empty
 * string, and others build a path from whatever number they get. Calls are independent of each
 * other and need no engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonSet.h"
#include "core/PicsCardFaces.h"
#include "core/PicsCardUp.h"
#include "core/PicsHeroHeads.h"
#include "core/PicsHeroIcons.h"
#include "core/PicsLevelMap.h"
#include "core/PicsSkills.h"
#include "core/TextsModes.h"
#include "core/TextsNames.h"

namespace {

namespace GD = GameData;
using HT = GameData::HeroType;

TEST(CommonSetPictures, SkillIcons) {
    // The path is a folder plus a name. The slot counts from 1, so slot 3 reads skName1[2], and
    // false selects the folder for unavailable skills, skNo, instead of skYes.
    EXPECT_EQ(CommonSet::getSkLogo(HT::Qishi, 3, false), "图标/技能图标/不可用/跳斩");
    EXPECT_EQ(CommonSet::getSkLogo(HT::Qishi, 1, true), "图标/技能图标/剑气斩");
    EXPECT_EQ(CommonSet::getSkLogo(HT::Tianlong, 2, true), "图标/技能图标/召唤幼龙");
    EXPECT_EQ(CommonSet::getSkLogo(HT::Jujishou, 9, true), "图标/技能图标/贯穿狙击");  // any other slot is 3
    EXPECT_EQ(CommonSet::getSkLogo(HT::Dilong, 1, true), GD::skYes + GD::skName3[0]);
    // Kinds without a skill list get the placeholder picture whatever the slot, not an empty path.
    EXPECT_EQ(CommonSet::getSkLogo(HT::Molong, 1, true), GD::logoPosWhat);
    EXPECT_EQ(CommonSet::getSkLogo(HT::Bing_jian, 1, true), GD::logoPosWhat);
}

TEST(CommonSetPictures, CardPicturesBySuffix) {
    // Ids 12 and 17 share one picture, here and in the two variants checked below with 17, so the
    // path doesn't identify the card.
    EXPECT_EQ(CommonSet::getCardLogo(17), CommonSet::getCardLogo(12));
    EXPECT_EQ(CommonSet::getCardLogo(12), GD::posKa_leibao);
    // An id outside the table gets the picture of the jian card, so a wrong id shows up as an
    // ordinary card.
    EXPECT_EQ(CommonSet::getCardLogo(20), GD::posKa_jian);
    EXPECT_EQ(CommonSet::getCardLogo(0), GD::posKa_jian);
    EXPECT_EQ(CommonSet::getCardLogo(9), "图标/升级图标/初级魔塔");
    EXPECT_EQ(CommonSet::getCdYesLg(19), "界面/卡牌界面/可用/中毒陷阱");
    EXPECT_EQ(CommonSet::getCdNotLg(18), "界面/卡牌界面/不可用/麻痹陷阱");
    EXPECT_EQ(CommonSet::getCdYesLg(17), GD::pscd_leibao);
    // Unlike getCardLogo, these two answer an unknown id with an empty string, which the caller
    // has to handle.
    EXPECT_EQ(CommonSet::getCdYesLg(20), "");
    EXPECT_EQ(CommonSet::getCdNotLg(-1), "");
    // Here -1 is a meaningful input with a picture of its own, while 0 is simply unknown and gives
    // an empty string.
    EXPECT_EQ(CommonSet::getCdSpLogo(-1), GD::psCdSp_no);
    EXPECT_EQ(CommonSet::getCdSpLogo(17), GD::psCdSp_leibao);
    EXPECT_EQ(CommonSet::getCdSpLogo(3), "图标/卡牌碎片/弓兵");
    EXPECT_EQ(CommonSet::getCdSpLogo(0), "");
}

TEST(CommonSetPictures, HeroPortraits) {
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Yuangu), "图标/英雄头像/巨像");
    // Molong borrows Jujishou's portrait, in the grey version below as well. Only getChHeroLogo
    // gives Molong a separate picture.
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Molong), GD::logoPosJujishou);
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Xiaolong), GD::logoPosWhat);
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Fashi, true), GD::logoPosFashi);
    // Passing false selects the grey portrait, whose file name starts with 灰.
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Fashi, false), "图标/英雄头像/灰圣魔导士");
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Molong, false), GD::lopHuiJujishou);
    // Nobody has no grey version, so the placeholder is the same one used for kinds without a
    // portrait.
    EXPECT_EQ(CommonSet::getHeroLogo(HT::Nobody, false), GD::logoPosWhat);
    EXPECT_EQ(CommonSet::getChHeroLogo(HT::Molong), GD::posChan_ml);
    EXPECT_EQ(CommonSet::getChHeroLogo(HT::Fashi), "图标/升级图标/冰法师");
    EXPECT_EQ(CommonSet::getChHeroLogo(HT::Bing_gong), GD::posChan_nobody);
    // The table stores pointers to the constants, so the strings aren't copied. Besides 1 to 10,
    // -1 has its own picture, and other numbers such as 0 and 11 get the picture of number 1.
    const std::pair<int, const std::string*> medals[] = {
        {1, &GD::uiPos_card_qs}, {2, &GD::uiPos_card_tl}, {3, &GD::uiPos_card_dl}, {4, &GD::uiPos_card_fs},
        {5, &GD::uiPos_card_jj}, {6, &GD::uiPos_card_tj}, {7, &GD::uiPos_card_yg}, {8, &GD::uiPos_card_zj},
        {9, &GD::uiPos_card_ck}, {10, &GD::uiPos_card_gw}, {-1, &GD::uiPos_card_no}, {11, &GD::uiPos_card_qs},
        {0, &GD::uiPos_card_qs},
    };
    for (auto [tp, path] : medals) EXPECT_EQ(CommonSet::getHerCard(tp), *path) << tp;
}

TEST(CommonSetPictures, ModesAndLevelMap) {
    using M = GD::RoundMod;
    EXPECT_EQ(CommonSet::getTitleMod(M::singHero), "英雄切换模式");
    EXPECT_EQ(CommonSet::getTitleMod(M::basic), GD::modTitle_2);
    EXPECT_EQ(CommonSet::getTitleMod(M::fangxian), GD::modTitle_3);
    EXPECT_EQ(CommonSet::getTitleMod(M::kapai), GD::modTitle_4);
    EXPECT_EQ(CommonSet::getTitleMod(M::cryWar), GD::modTitle_5);
    // rouge has no title of its own and shares the one for basic.
    EXPECT_EQ(CommonSet::getTitleMod(M::rouge), GD::modTitle_2);
    EXPECT_EQ(CommonSet::getTxtMod(M::kapai), "使用随机出现的限定友军击溃敌人");
    EXPECT_EQ(CommonSet::getTxtMod(M::rouge), GD::modText_2);
    // Crystal ids count from 1, so id 1 is the first row and the loop reads crystals[id - 1]. Each
    // row pairs the lit and unlit picture of the same crystal, which would reveal the two
    // functions disagreeing about an id.
    const std::pair<const std::string*, const std::string*> crystals[] = {
        {&GD::cry_pt_on, &GD::cry_pt_off},   {&GD::cry_lan_on, &GD::cry_lan_off},
        {&GD::cry_hua_on, &GD::cry_hua_off}, {&GD::cry_zi_on, &GD::cry_zi_off},
        {&GD::cry_red_on, &GD::cry_red_off}, {&GD::cry_boss_on, &GD::cry_boss_off},
    };
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(CommonSet::cryLogo_on(id), *crystals[id - 1].first) << id;
        EXPECT_EQ(CommonSet::cryLogo_off(id), *crystals[id - 1].second) << id;
    }
    // Ids just outside 1 to 6 give an empty path, not the nearest crystal.
    EXPECT_EQ(CommonSet::cryLogo_on(0), "");
    EXPECT_EQ(CommonSet::cryLogo_off(7), "");
}

TEST(CommonSetPictures, NumberedPathsAndTexts) {
    EXPECT_EQ(CommonSet::getEquipLogo(12), "图标/新装备/12");
    // The number is put into the path unchecked, so even -2 gives a path; whether such a picture
    // exists isn't decided here.
    EXPECT_EQ(CommonSet::getEquipLogo(-2), "图标/新装备/-2");
    EXPECT_EQ(CommonSet::getCaiLogo(3), "图标/物品图标/3");
    EXPECT_EQ(CommonSet::getFishLogo(7), "fish/7");
    EXPECT_EQ(CommonSet::getCaiName(1), "原矿");
    EXPECT_EQ(CommonSet::getCaiName(13), "暗物质");
    EXPECT_EQ(CommonSet::getCaiName(14), "星之沙");
    // Numbers past the end of the names get the same name as 14, so an unknown item can't be told
    // from that one.
    EXPECT_EQ(CommonSet::getCaiName(99), "星之沙");
    EXPECT_EQ(CommonSet::getCaiDrop(7), "熔岩神殿第3天");
    // Day 0 isn't rejected but yields the text for day 31.
    EXPECT_EQ(CommonSet::getCaiDrop(0), "熔岩神殿第31天");
    EXPECT_EQ(CommonSet::getJobShow(1), "挑战主线关卡3次");
    EXPECT_EQ(CommonSet::getJobShow(17), "女神许愿3次");
    EXPECT_EQ(CommonSet::getJobShow(18), "收集任意金币气泡10个");
    // An unknown job number reads like job 18. In the same way, getScoreShwo below gives one text
    // for both 27 and 0.
    EXPECT_EQ(CommonSet::getJobShow(-4), "收集任意金币气泡10个");
    EXPECT_EQ(CommonSet::getTxtJob(3), "");
    EXPECT_EQ(CommonSet::getScoreShwo(26), "击杀敌人100000个");
    EXPECT_EQ(CommonSet::getScoreShwo(22), "以极限难度通关第一章节");
    EXPECT_EQ(CommonSet::getScoreShwo(27), "获取3名英雄");
    EXPECT_EQ(CommonSet::getScoreShwo(0), "获取3名英雄");
}

}  // namespace
