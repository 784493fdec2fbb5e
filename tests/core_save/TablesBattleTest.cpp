/*
 * Checks how SingtonData turns ids into table rows and columns, how failed lookups are reported,
 * and how it sets up and resets the state of a battle. The table tests call getters that compute a
 * row and pick a column by number or name. The battle tests write leftovers into the instance's
 * plain members, run one reset or update method, and check which of them changed. Level, line-up,
 * hand and coins all live on that one instance, so the order of assignments and calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ColumnsHero.h"
#include "core/ColumnsRound.h"
#include "core/ExcelData.h"
#include "core/SingtonData.h"
#include "core/TableError.h"
#include "tests/core_save/SaveFixture.h"

namespace {

using H = GameData::HeroType;
using M = GameData::RoundMod;

TEST_F(SaveTest, RowArithmeticOfTheGetters) {
    SingtonData* s = sington();
    // A relic id divisible by 10 reads the next row.
    EXPECT_EQ(s->getStsData(20, "name"), "s21");
    EXPECT_EQ(s->getStsData(21, "name"), "s21");
    EXPECT_EQ(s->getStsData(11, 5), "110");
    EXPECT_EQ(s->getStsData(20, 4), "show21");
    EXPECT_EQ(s->getStsData(21, 6), "");
    // Skills: base + 7 x type + level.
    EXPECT_EQ(s->getSkillData(H::Qishi, 3, 2, "name"), "k17");
    // Type 1 at level 0 is offset 7, the block's first name, and type 3 at level 2 is offset 7 x 3
    // + 2 = 23, sixteen rows on, hence k1 and k17.
    EXPECT_EQ(s->getSkillData(H::Fashi, 1, 0, "name"), "f1");
    // A kind with no skills of its own reads the knight's block.
    EXPECT_EQ(s->getSkillData(H::Nobody, 1, 0, 1), "k1");
    EXPECT_EQ(s->getSkillData(H::Qishi, 3, 2, 5), "20");
    EXPECT_EQ(s->getSkillData(H::Qishi, 3, 2, 6), "2.0");
    EXPECT_EQ(s->getSkillData(H::Qishi, 3, 2, 7), "");
    EXPECT_EQ(SingtonData::skillBase(H::Molong), 2000);
    EXPECT_EQ(SingtonData::skillBase(H::Bing_jian), 1000);
    // Levels, waves, cards.
    EXPECT_EQ(s->getRdData(1001, 1), "1");
    EXPECT_EQ(s->getRdData(1001, 3), "森林");
    EXPECT_EQ(s->getRdData(1001, 12), "m");
    // Past the last column, and at 0 below, this getter returns empty text; callers cannot tell
    // that from an empty cell.
    EXPECT_EQ(s->getRdData(1001, 13), "");
    EXPECT_EQ(s->getRdData(1001, 0), "");
    EXPECT_EQ(s->getRdCfgData(100201, GameData::zd_rd_allWave), "8");
    // The two-argument form takes a table row id, not a card id with a level: row 300 belongs to
    // card 3.
    EXPECT_EQ(s->getCardData(300, 2), "card300");
    EXPECT_EQ(s->getCardData(300, 24), "ground");
    EXPECT_EQ(s->getCardData(300, 0), "");
    EXPECT_EQ(s->getCardData(300, 25), "");
    EXPECT_EQ(s->getCardData(300, "cardId"), "3");
    // Equipment numbers 13 and 14 swap places; 6 and 15 both read "suit".
    EXPECT_EQ(s->getEquipData(23, 13), "300");
    EXPECT_EQ(s->getEquipData(23, 14), "2");
    EXPECT_EQ(s->getEquipData(23, 15), s->getEquipData(23, 6));
    EXPECT_EQ(s->getQianData(1, 2), "钻石");
    EXPECT_EQ(s->getPaoData(3, 1), "31");
    EXPECT_EQ(s->getGuaiData(1, 5), "100");
    EXPECT_EQ(s->getShopDData(1, 6), "100");
    EXPECT_EQ(s->getSanOneData(101, GameData::zd_show), "perk101");
    // This getter converts the cell to a number. The fixture's price is ten times the level.
    EXPECT_EQ(s->getUpGold(37), 370);
}

// These getters throw for a bad column number, unlike getRdData and getCardData, which answer with
// empty text. For equipment 15 is the last valid number and 16 already fails.
TEST_F(SaveTest, NumberOutsideItsRangeLooksUpNoColumn) {
    SingtonData* s = sington();
    for (int which : {0, 7}) EXPECT_THROW(s->getGuaiData(1, which), TableError);
    EXPECT_THROW(s->getPaoData(1, 6), TableError);
    EXPECT_THROW(s->getQianData(1, 4), TableError);
    EXPECT_THROW(s->getEquipData(23, 16), TableError);
    EXPECT_THROW(s->getShopDData(1, 7), TableError);
}

TEST_F(SaveTest, LookupFailuresNameTheTable) {
    SingtonData* s = sington();
    try {
        s->getRdCfgData(900101, GameData::zd_rd_allWave);
        // Reached only when the call returns normally. The checks sit in the handler, so without
        // this line a missing exception would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "roundCfg");
        EXPECT_EQ(e.row(), "900101");
    }
    // Parsing accepts the word in the gold column; the error appears only when getUpGold needs a
    // number.
    s->UpGoldDataDic = ExcelData::parse("upGold", "ID,gold\nid,g\n,\n1,lots\n");
    try {
        s->getUpGold(1);
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "upGold");
        EXPECT_EQ(e.column(), "gold");
        EXPECT_EQ(e.line(), 4);
    }
}

TEST_F(SaveTest, BubbleCountsInTableOrder) {
    SingtonData* s = sington();
    // Below 3000 gold: row 1; columns jin5 down to jin1.
    EXPECT_EQ(s->lsPao(100), (std::vector<int>{15, 14, 13, 12, 11}));
    // Fixture cells are row x 10 + column, so 295 down to 291 are jin5 to jin1 of row 29.
    EXPECT_EQ(s->lsPao(57000), (std::vector<int>{295, 294, 293, 292, 291}));
}

// A screen size with the shape and the bornGuai value it should lead to.
struct ScreenCase {
    int w, h;
    GameData::scType type;
    int bornGuai;
};

TEST_F(SaveTest, ScreenShapes) {
    using S = GameData::scType;
    SingtonData* s = sington();
    // The shape follows from width divided by height, and an upper edge belongs to the lower
    // class: 2.300 is still st_220 while 2.301 is st_230, and 2.05 is still st_190. Only st_180
    // and st_166 use 125; the squarest shape, st_pad, shares 165 with the widest ones.
    const ScreenCase cases[] = {
        {2400, 1080, S::st_220, 165}, {1920, 1080, S::st_180, 125}, {2048, 1536, S::st_pad, 165},
        {2300, 1000, S::st_220, 165}, {2301, 1000, S::st_230, 165}, {2050, 1000, S::st_190, 165},
        {1550, 1000, S::st_pad, 165}, {1850, 1000, S::st_190, 165}, {1700, 1000, S::st_180, 125},
        {2190, 1000, S::st_220, 165}, {1600, 1000, S::st_166, 125}, {2100, 1000, S::st_205, 165},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The same instance is set up again for each size, so every call has to rewrite the
        // rectangles left by the previous shape.
        s->initScreenData(c.w, c.h);
        EXPECT_EQ(s->scType, c.type);
        EXPECT_EQ(s->bornGuai, c.bornGuai);
        EXPECT_FLOAT_EQ(s->zuanBsRect.x1, 2.5f);
        EXPECT_FLOAT_EQ(s->paoRect.x2, 1800);
        // bornGuai also tells which of the two sets of rectangles applies, while the two checked
        // above are the same for all shapes.
        if (c.bornGuai == 125) {
            EXPECT_FLOAT_EQ(s->warRect.x2, 12);
            EXPECT_FLOAT_EQ(s->warRect.y1, -3.75f);
            EXPECT_FLOAT_EQ(s->sceneRect.x1, -7);
            EXPECT_FLOAT_EQ(s->bornRect.x2, 14.6f);
        } else {
            EXPECT_FLOAT_EQ(s->warRect.x1, -6.7f);
            EXPECT_FLOAT_EQ(s->warRect.x2, 14.7f);
            EXPECT_FLOAT_EQ(s->sceneRect.y1, -4.9f);
            EXPECT_FLOAT_EQ(s->bornRect.x1, 16.5f);
            EXPECT_FLOAT_EQ(s->bornRect.x2, 17.6f);
        }
    }
}

// Coins depend on mode and level: basic gives 100, except 0 in level 1-1 while ifTchNe1 is set;
// fangxian and kapai give 0, singHero gives 100. The wave count depends on the level alone.
TEST_F(SaveTest, BattleResetByMode) {
    SingtonData* s = sington();
    struct Case {
        int scene, round;
        M mode;
        bool tutorial;
        int coins;
        int waves;
    };
    const Case cases[] = {
        {1, 1, M::basic, true, 0, 6},     {1, 1, M::basic, false, 100, 6}, {1, 2, M::basic, true, 100, 8},
        {1, 2, M::fangxian, false, 0, 8}, {1, 2, M::kapai, false, 0, 8},   {2, 5, M::singHero, false, 100, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "-" + std::to_string(c.round) + " mode " +
                     std::to_string(static_cast<int>(c.mode)));
        s->sceneNum = c.scene;
        s->roundNum = c.round;
        s->mysaveData.ifTchNe1 = c.tutorial;
        // Leftovers of an earlier battle, each different from its reset value, so a field the
        // reset forgets is noticed.
        s->zhaoGold = 55;
        s->nowWave = 3;
        s->guaiNumWave = 4;
        s->soAddhp50 = s->soGDieG20 = true;
        s->canReborn = false;
        s->timescal = 2;
        // The level is taken from sceneNum and roundNum, which must be set beforehand; the zeros
        // passed here do not select it.
        s->reInitGameData(0, 0, c.mode);
        EXPECT_EQ(s->zhaoGold, c.coins);
        EXPECT_EQ(s->allWave, c.waves);
        EXPECT_EQ(s->nowWave, 1);
        EXPECT_EQ(s->guaiNumWave, 0);
        EXPECT_FALSE(s->soAddhp50 || s->soGDieG20);
        EXPECT_TRUE(s->canReborn);
        // The speed goes back to 1.2, not to 1.
        EXPECT_FLOAT_EQ(s->timescal, 1.2f);
    }
    // Another mode touches no coins.
    s->zhaoGold = 55;
    s->reInitGameData(1, 2, M::rouge);
    EXPECT_EQ(s->zhaoGold, 55);
    // No wave row for the level: a lookup error.
    s->sceneNum = 7;
    EXPECT_THROW(s->reInitGameData(7, 1, M::basic), TableError);
}

TEST_F(SaveTest, FirstBattleAndReturnToTheLobby) {
    SingtonData* s = sington();
    s->initDataRd1();
    EXPECT_EQ(s->allWave, 9);
    EXPECT_TRUE(s->ifGameNew);
    EXPECT_FALSE(s->lockZhen1);
    EXPECT_TRUE(s->lockZhen2 && s->lockZhen3 && s->lockZhen4);
    EXPECT_EQ(s->ls_hero_WtOn, (std::vector<H>{H::Qishi, H::Fashi, H::Jujishou}));
    // The starting line-up goes into the saved record as well as the live list, but only in
    // memory.
    EXPECT_EQ(s->mysaveData.lsHandHeroCfg, (std::vector<H>{H::Qishi, H::Fashi, H::Jujishou}));
    EXPECT_FALSE(s->savePending());  // it does not save

    // Sets a saved difficulty, spare coins and a special mode, to show that the return restores
    // the first into degree and clears the other two.
    s->mysaveData.lastEasyLv = 2;
    s->zhaoGold = 80;
    s->roundMod = M::kapai;
    s->backToRoundAfter();
    EXPECT_EQ(s->degree, GameData::EasyLv::diyu);
    EXPECT_EQ(s->allWave, 8);
    EXPECT_EQ(s->zhaoGold, 0);
    EXPECT_EQ(s->roundMod, M::basic);
}

TEST_F(SaveTest, LineUpPartners) {
    SingtonData* s = sington();
    EXPECT_EQ(s->getRankHt(H::Fashi, 1), H::Qishi);
    EXPECT_EQ(s->getRankHt(H::Fashi, 2), H::Nobody);
    EXPECT_EQ(s->getRankHt(H::Qishi, 1), H::Fashi);
    EXPECT_EQ(s->getRankHt(H::Cike, 1), H::Nobody);
    // The number picks among the other positions in order. For Guiwu at position 1 those are 0, 2
    // and 3, so partner 2 is the Cike at position 2. Nobody stands for no partner.
    s->ls_hero_WtOn = {H::Cike, H::Guiwu, H::Cike, H::Nobody};
    EXPECT_EQ(s->getRankHt(H::Cike, 1), H::Guiwu);  // its first position answers
    EXPECT_EQ(s->getRankHt(H::Guiwu, 2), H::Cike);
}

TEST_F(SaveTest, CardSwapAndCounts) {
    SingtonData* s = sington();
    std::vector<int>& cfg = s->mysaveData.lsHandCardCfg;
    cfg = {1, 4, 7, 4};
    s->flushSave();
    // With 4 in the list twice, the last one takes part: positions 0 and 3 are exchanged and the 4
    // at position 1 stays.
    s->huanCfgCd(1, 4);
    EXPECT_EQ(cfg, (std::vector<int>{4, 4, 7, 1}));
    EXPECT_TRUE(s->savePending());
    // The given numbers are written, not the old contents: 7 goes to position 0 and 9 to where 7
    // was, so the 4 that stood first is gone.
    s->huanCfgCd(9, 7);  // 9 is not in the list: position 0
    EXPECT_EQ(cfg, (std::vector<int>{7, 4, 9, 1}));
    cfg.clear();
    // An empty list has no position 0 to fall back to and must stay empty.
    s->huanCfgCd(1, 2);
    EXPECT_TRUE(cfg.empty());

    EXPECT_EQ(s->getCardUnlockNum(), 1);
    // Any level above 0 counts as one unlocked card, so levels 3 and 1 each add one to the new
    // player's single card.
    s->mysaveData.scardMsg5.lv = 3;
    s->mysaveData.scardMsg19.lv = 1;
    EXPECT_EQ(s->getCardUnlockNum(), 3);
    EXPECT_EQ(s->getUnlockHeroNum(), 1);
}

TEST_F(SaveTest, ProjectileListDropsDestroyedObjects) {
    SingtonData* s = sington();
    engine::GameObject* a = eng().createObject("a");
    engine::GameObject* b = eng().createObject("b");
    s->addDanG(a);
    s->addDanG(b);
    eng().destroy(a);
    eng().step();
    // By the time c has been added, the entry for the destroyed object is gone and the survivors
    // keep their order. b moves from index 1 to 0, so an index into lsDanG must not be kept across
    // frames.
    engine::GameObject* c = eng().createObject("c");
    s->addDanG(c);
    ASSERT_EQ(s->lsDanG.size(), 2u);
    EXPECT_EQ(s->lsDanG[0].get(), b);
    EXPECT_EQ(s->lsDanG[1].get(), c);
}

}  // namespace
