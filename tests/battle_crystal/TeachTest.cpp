// Hooks of the first battle's tutorial on the crystal.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "tests/battle_crystal/CrystalFixture.h"

namespace {

class Teach : public CrystalTest {};

TEST_F(Teach, ShowCryOpensTheRingWithoutATimedHide) {
    makeCrystal(Mod::basic);
    sj->teachShowCry();
    EXPECT_TRUE(sj->cry_quan.get()->activeSelf());
    // Three seconds pass without input, and the ring must still be open: the tutorial, not a
    // timer, closes it.
    stepSeconds(3);
    EXPECT_TRUE(sj->cry_quan.get()->activeSelf());
}

TEST_F(Teach, UpCryUpgradesWithTheLastTappedPriceAndSetsNoLock) {
    makeCrystal(Mod::basic, 1, 1, 200);
    tapWorld(crystalPos());  // sets the price 80
    sj->teachUpCry();
    EXPECT_EQ(sj->cry_lv, 2);
    EXPECT_EQ(sj->sj_life_begin, 6);
    // The upgrade adds two lives to the five the crystal has, and 7 is cut to the new maximum of
    // 6. The price comes off the coins as 200 - 80 = 120.
    EXPECT_EQ(sj->sj_life_now, 6) << "two more lives, up to the new full six";
    EXPECT_EQ(sd->zhaoGold, 120);
    EXPECT_FALSE(sj->cry_quan.get()->activeSelf());
    EXPECT_FALSE(sd->lockUpCry);
}

TEST_F(Teach, UpCryWithTooFewCoinsPaysWhatTheyLack) {
    makeCrystal(Mod::basic, 1, 1, 0);
    tapWorld(crystalPos());  // sets the price 80, too dear to upgrade
    ASSERT_EQ(sj->cry_lv, 1);
    // Starting from 3 keeps the sum of 5 below the maximum of 6, so the full gain of two lives is
    // visible.
    sj->sj_life_now = 3;
    sj->teachUpCry();
    EXPECT_EQ(sj->cry_lv, 2);
    EXPECT_EQ(sd->zhaoGold, 0) << "never below zero";
    EXPECT_EQ(sj->sj_life_now, 5);
}

TEST_F(Teach, FsShowAndZhaoSummonTheSlotOneHeroForFree) {
    makeCrystal(Mod::basic, 1, 1, 0);
    sj->teachFsShow();
    EXPECT_TRUE(sj->youquan1.get()->activeSelf());
    EXPECT_EQ(sj->youquan1.get()->getComponentInChildren<engine::Text>(true)->text(), "40");
    sj->teachFsZhao();
    EXPECT_FALSE(sj->youquan1.get()->activeSelf());
    EXPECT_EQ(sd->zhaoGold, 0) << "40 given, 40 spent";
    EXPECT_TRUE(sj->ifZhaoOneHero);
    // Read after the summon, so that only the delayed gain is measured. It has to arrive between
    // 1.9 s and 2.1 s.
    const int dou = sd->douNum;
    stepSeconds(1.9);
    EXPECT_EQ(sd->douNum, dou);
    stepSeconds(0.2);
    EXPECT_EQ(sd->douNum, dou + 30) << "the skill hint adds 30 energy 2 s later";
}

TEST_F(Teach, JjZhaoCostsTheGivenHundred) {
    makeCrystal(Mod::basic, 1, 1, 5);
    sj->teachJjShow();
    EXPECT_TRUE(sj->youquan2.get()->activeSelf());
    EXPECT_FALSE(sj->youquan1.get()->activeSelf());
    sj->teachJjZhao();
    // The 100 coins handed out are spent in the same call, 5 + 100 - 100 = 5, so the player's own
    // coins are left alone.
    EXPECT_EQ(sd->zhaoGold, 5);
    stepFrames(2);
    EXPECT_FALSE(sj->fazhen2.get()->activeSelf());
}

}  // namespace
