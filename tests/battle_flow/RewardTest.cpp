// The reward screen on the result panel: payouts by good type, chance rolls,
// the defeat share, the doubled and repeated rewards, and the slot reveals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SuccedMgr.h"
#include "core/CommonSet.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;

// Runs the result panel's payout against the player's save and checks what each good adds, what
// the slots show and how often a reward can be claimed. A test fills sd->lsDrop, then calls doShow
// with 1 for a victory or 0 for a defeat, and compares the save with a reading taken beforehand. A
// list of three holds the special item, gold and diamonds, shown in drop1, drop2 and drop3 in that
// order. rewardTiao and rewardFail pay again for the result already on screen, so they follow
// doShow.
goodData good(int id, int sec, int count, int perc = 0) {
    goodData g = CommonSet::getGood(id, sec, count);
    g.perc = perc;
    return g;
}

class RewardTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        enter(Mod::basic, 1, 2);
        succ = ui()->uiSuccess->getComponent<SuccedMgr>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use succ
        // without a check.
        ASSERT_NE(succ, nullptr);
        // Read after the battle is entered, so gold() and zuan() count only what the test itself
        // pays out.
        gold0 = sv().getGold();
        zuan0 = sv().getZuan();
    }
    SaveData& sv() { return sd->mysaveData; }
    int gold() { return sv().getGold() - gold0; }
    int zuan() { return sv().getZuan() - zuan0; }
    bool shown(const engine::Ref<engine::GameObject>& slot) { return slot->activeSelf(); }

    SuccedMgr* succ = nullptr;
    int gold0 = 0, zuan0 = 0;
};

TEST_F(RewardTest, VictoryPaysGoldAndDiamondsAtOnceAndRevealsTheSlots) {
    // A perc of 100 is above every draw from 0 to 99, so the special item is certain to be won.
    sd->lsDrop = {good(7, 1, 1, 100), good(1, 0, 500), good(2, 0, 20)};
    const int piece0 = CommonSet::getEquipSata(1);
    succ->doShow(1);
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(zuan(), 20);
    EXPECT_EQ(CommonSet::getEquipSata(1), piece0 + 1);
    EXPECT_TRUE(sd->savePending() || sd->mysaveData.getGold() == gold0 + 500);
    EXPECT_EQ(textOf(succ->drop2.get()), "500");
    EXPECT_EQ(textOf(succ->drop3.get()), "20");
    EXPECT_EQ(textOf(succ->drop1.get()), "x1");
    // The money is in the save before any frame has run; only the slots wait. Gold is up by 0.25
    // s, diamonds by 0.45 s and the special item last, by 0.65 s.
    EXPECT_FALSE(shown(succ->drop1) || shown(succ->drop2) || shown(succ->drop3));
    stepSeconds(0.25);
    EXPECT_TRUE(shown(succ->drop2));
    EXPECT_FALSE(shown(succ->drop3));
    stepSeconds(0.2);
    EXPECT_TRUE(shown(succ->drop3));
    EXPECT_FALSE(shown(succ->drop1));
    stepSeconds(0.2);
    EXPECT_TRUE(shown(succ->drop1));
}

TEST_F(RewardTest, ChanceRollDecidesTheSpecialItem) {
    struct Case {
        int type;
        int perc;
        bool won;
    };
    // A draw 0..99 wins when it is at most perc.
    for (const Case& c : {Case{7, 100, true}, Case{7, -1, false}, Case{15, 100, true}, Case{15, -1, false}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " perc " << c.perc);
        succ->ifGet = true;
        const int before = c.type == 7 ? CommonSet::getEquipSata(2) : CommonSet::getCaidSata(3);
        // A perc of -1 lies below the lowest draw, 0, and so always loses, while 100 always wins;
        // both outcomes are tested without fixing the random numbers.
        sd->lsDrop = {good(c.type, c.type == 7 ? 2 : 3, 3, c.perc), good(1, 0, 10), good(2, 0, 1)};
        SuccedMgr* fresh = succ->gameObject()->addComponent<SuccedMgr>();  // a new battle's screen
        // A screen pays a victory only once, hence a new component for each case. It is added in
        // code, so the area and the slots are handed over from the panel's own one.
        fresh->dropNode = succ->dropNode;
        fresh->drop1 = succ->drop1;
        fresh->drop2 = succ->drop2;
        fresh->drop3 = succ->drop3;
        stepFrames(1);
        fresh->doShow(1);
        EXPECT_EQ(fresh->ifGet, c.won);
        const int after = c.type == 7 ? CommonSet::getEquipSata(2) : CommonSet::getCaidSata(3);
        // Equipment adds the count; a material adds one piece whatever the count.
        EXPECT_EQ(after - before, c.won ? (c.type == 7 ? 3 : 1) : 0);
        engine().destroy(fresh);
        stepFrames(1);
    }
}

TEST_F(RewardTest, GoodsArePaidByType) {
    // Gold and diamonds of 0 fill the list up to three entries, the length that gets paid, while
    // only the type 3 good changes the save.
    sd->lsDrop = {good(3, 0, 4), good(1, 0, 0), good(2, 0, 0)};
    const int sk0 = sv().getSkup();
    succ->doShow(1);
    EXPECT_EQ(sv().getSkup() - sk0, 4);

    const int crystals = sv().crystlNum;
    // getGood pays one good straight into the save, without a drop list or a result on screen.
    succ->getGood(good(4, 0, 6));
    EXPECT_EQ(sv().crystlNum - crystals, 6);
    const int lucky = sv().luckGold;
    succ->getGood(good(16, 0, 2));
    EXPECT_EQ(sv().luckGold - lucky, 2);
    // For type 5 the second id names the hero whose shards grow, here 7.
    SavedHeroMsg* mage = sd->s_dataObj(CommonSet::getHt(7));
    const int shards = mage->card_num;
    succ->getGood(good(5, 7, 5));
    EXPECT_EQ(mage->card_num - shards, 5);
    const int sp12 = sd->sCardObj(12)->sp, sp17 = sd->sCardObj(17)->sp;
    succ->getGood(good(6, 17, 9));  // card 17's shards go to card 12
    EXPECT_EQ(sd->sCardObj(12)->sp - sp12, 9);
    EXPECT_EQ(sd->sCardObj(17)->sp, sp17);
    const int g = sv().getGold();
    // Neither type 13 nor the unknown type 99 adds any gold; both calls simply pass.
    succ->getGood(good(13, 0, 50));
    succ->getGood(good(99, 0, 50));
    EXPECT_EQ(sv().getGold(), g);
    EXPECT_TRUE(sd->savePending());
}

TEST_F(RewardTest, DefeatPaysTheShareOfTheWavesCompleted) {
    // Wave 3 is the one that was lost, so 2 of 5 waves count: a share of 0.4 turns 500 gold into
    // 200 and 20 diamonds into 8.
    sd->nowWave = 3;
    sd->allWave = 5;
    sd->lsDrop = {good(3, 0, 7), good(1, 0, 500), good(2, 0, 20)};
    const int sk0 = sv().getSkup();
    succ->doShow(0);
    EXPECT_FLOAT_EQ(succ->rewardPer, 0.4f);
    EXPECT_EQ(gold(), 200);
    EXPECT_EQ(zuan(), 8);
    EXPECT_EQ(sv().getSkup() - sk0, 7);  // the special item in full
    EXPECT_EQ(textOf(succ->drop2.get()), "200");
    EXPECT_EQ(textOf(succ->drop3.get()), "8");
    EXPECT_EQ(textOf(succ->drop1.get()), "x7");
    EXPECT_TRUE(succ->dropNode->activeSelf());
    // A speed other than 1 makes the reset visible: it still holds after 0.6 s and is gone after
    // 0.75 s.
    engine().time().setTimeScale(0.5);
    stepSeconds(0.6);
    EXPECT_DOUBLE_EQ(engine().time().timeScale(), 0.5);
    stepSeconds(0.15);
    EXPECT_DOUBLE_EQ(engine().time().timeScale(), 1);  // 0.7 s later the game runs at 1

    // The defeat reward again pays the full amounts once more.
    succ->rewardFail();
    succ->rewardFail();
    // The second call pays nothing. The full 500 and 20 come on top of the share, 200 + 500 = 700
    // and 8 + 20 = 28, and the labels show these totals.
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(zuan(), 28);
    EXPECT_EQ(textOf(succ->drop2.get()), "700");
    EXPECT_EQ(textOf(succ->drop3.get()), "28");
    EXPECT_EQ(sv().getSkup() - sk0, 14);
    succ->rewardTiao();  // no victory to double
    EXPECT_EQ(gold(), 700);
}

TEST_F(RewardTest, NoDropsAfterAFirstWaveOrChallengeDefeat) {
    sd->lsDrop = {good(3, 0, 7), good(1, 0, 500), good(2, 0, 20)};
    for (int scene : {1, 9}) {
        sd->sceneNum = scene;
        // In scene 1 a loss in wave 1 means no wave was completed. Scene 9 is a challenge and pays
        // nothing on defeat even at wave 3.
        sd->nowWave = scene == 1 ? 1 : 3;
        succ->doShow(0);
        EXPECT_FALSE(succ->dropNode->activeSelf());
        EXPECT_EQ(gold(), 0);
        EXPECT_EQ(zuan(), 0);
    }
}

TEST_F(RewardTest, VictoryIsPaidOnceAndDoubledOnce) {
    sd->lsDrop = {good(7, 1, 1, -1), good(1, 0, 300), good(2, 0, 30)};
    const int piece0 = CommonSet::getEquipSata(1);
    succ->doShow(1);
    succ->doShow(1);  // shown again: nothing paid again
    EXPECT_EQ(gold(), 300);
    EXPECT_FALSE(succ->ifGet);
    // Only the first call doubles: 300 + 300 = 600 gold and 30 + 30 = 60 diamonds.
    succ->rewardTiao();
    succ->rewardTiao();
    EXPECT_EQ(gold(), 600);
    EXPECT_EQ(zuan(), 60);
    EXPECT_EQ(CommonSet::getEquipSata(1), piece0);  // the lost item stays lost
    EXPECT_EQ(textOf(succ->drop2.get()), "600");
    // By 0.7 s every slot of a full win would be up, so a hidden drop1 means the item was lost and
    // is not merely late.
    stepSeconds(0.7);
    EXPECT_FALSE(shown(succ->drop1));
    EXPECT_TRUE(shown(succ->drop2));
    succ->rewardFail();  // no defeat on screen
    EXPECT_EQ(gold(), 600);
    succ->doShow(1);  // the victory shown once more is not doubled again
    succ->rewardTiao();
    EXPECT_EQ(gold(), 600);
}

TEST_F(RewardTest, SingleGoodOfAChallenge) {
    sd->sceneNum = 9;
    // A list of one good is paid as well and uses the drop3 slot alone, labelled with an x and the
    // count.
    sd->lsDrop = {good(16, 0, 3)};
    const int lucky = sv().luckGold;
    succ->doShow(1);
    EXPECT_EQ(sv().luckGold - lucky, 3);
    EXPECT_EQ(textOf(succ->drop3.get()), "x3");
    stepSeconds(0.35);
    EXPECT_TRUE(shown(succ->drop3));
    EXPECT_FALSE(shown(succ->drop2));
    succ->rewardTiao();
    EXPECT_EQ(sv().luckGold - lucky, 6);
    // Doubling adds the same 3 again, and the label shows the sum instead of the second payment.
    EXPECT_EQ(textOf(succ->drop3.get()), "x6");
}

TEST_F(RewardTest, OtherListLengthsShowTheAreaAndPayNothing) {
    // The length of the list decides, not its content: these are ordinary gold and diamonds, but
    // two entries match neither the list of three nor the single good.
    sd->lsDrop = {good(1, 0, 100), good(2, 0, 5)};
    succ->doShow(1);
    EXPECT_TRUE(succ->dropNode->activeSelf());
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(zuan(), 0);
}

}  // namespace
