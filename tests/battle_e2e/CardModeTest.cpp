// The card mode's six-slot hand in the scene "Battle2": dealing times, the
// refill of a played slot, placement rules, and a whole battle won with it.
#include <gtest/gtest.h>

#include "combat/CardMager.h"
#include "combat/Card_Drag2.h"
#include "combat/ToweCtrl.h"
#include "core/HeroTags.h"
#include "engine/Text.h"
#include "tests/battle_e2e/PlayerFixture.h"

namespace {

class CardMode : public PlayerBattle {
protected:
    // Unlocks the progress first and then enters the round in card mode, because the save data has
    // to be in place when the battle starts. The round decides which deck is dealt.
    void enterCards(int round) {
        SaveData& sv = sd->mysaveData;
        sv.unlock_sc1_lv1 = 25;
        sv.unlock_sc1_lv2.assign(25, 0);
        enter(round, GameData::EasyLv::com, Mod::kapai);
    }
    CardMager* hand() { return ui()->panalCard6->getComponent<CardMager>(); }
    // The number names the card object, 1 to 6, and stays with it. The slot it holds is its rank,
    // which changes as cards are played.
    Card_Drag2* card(int which) { return hand()->dragOf(which); }
    std::string path(int which) { return "Canvas/PanelCard6/card" + std::to_string(which); }

    // Taps card object `which` and then the field at `at`.
    using PlayerBattle::play;
    // Selects a card and then places it. The frames between the two taps let the selection take
    // effect before the field is tapped.
    void playCard(int which, engine::Vec3 at) {
        tapUi(path(which));
        stepFrames(4);
        tapWorld(at);
        stepFrames(1);
    }
};

TEST_F(CardMode, SixCardsStartSlidingInAtOneFiveNineThirteenSeventeenTwentyOne) {
    enterCards(9);
    EXPECT_EQ(hand()->allCardList, (std::vector<int>{1, 2, 4, 11, 12, 14}));
    std::array<double, 6> began{};
    double t = 0;
    // The last card starts at 21 s and slides for 3 s, so 30 s leaves time for all six to settle.
    while (t < 30) {
        stepFrames(1);
        t += 1.0 / 60;
        // Keeps the first moment at which a card is no longer waiting. Zero can mean "not seen
        // yet" because t is already 1/60 at the first check.
        for (int k = 1; k <= 6; ++k)
            if (began[std::size_t(k - 1)] == 0 && card(k)->step >= 1) began[std::size_t(k - 1)] = t;
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(began[std::size_t(k - 1)], 1 + 4 * (k - 1), 0.1) << "card " << k;
        EXPECT_EQ(card(k)->step, 2) << "in its slot";
        // Compared exactly, so a card has to end on its slot position and not merely close to it.
        EXPECT_EQ(card(k)->transform()->position().x, hand()->posCd[std::size_t(k - 1)].x);
        EXPECT_NE(std::find(hand()->allCardList.begin(), hand()->allCardList.end(), card(k)->cardID),
                  hand()->allCardList.end());
    }
}

TEST_F(CardMode, AFlyingCardEasesIntoItsSlotAndIsReadyAfterThreeSeconds) {
    enterCards(9);
    stepFrames(2);
    Card_Drag2* c = card(6);  // waits off screen for 21 s
    ASSERT_EQ(c->step, 0);
    const float from = c->transform()->position().x;
    const engine::Vec3 to = c->posEnd;
    ASSERT_GT(from, to.x);
    // Started by hand, so the slide can be measured without the 21 s wait. The step stays 0 on the
    // way and becomes 2 at the end.
    c->cardFly();
    stepSeconds(0.75);
    // Out-quartic: a quarter of the time covers 1 - 0.75^4 of the way.
    EXPECT_NEAR(c->transform()->position().x, from + (to.x - from) * (1 - 0.75f * 0.75f * 0.75f * 0.75f), 8);
    EXPECT_EQ(c->step, 0);
    stepSeconds(2.3);
    EXPECT_NEAR(c->transform()->position().x, to.x, 0.01);
    EXPECT_NEAR(c->transform()->position().y, to.y, 0.01);
    EXPECT_EQ(c->step, 2);
}

TEST_F(CardMode, APlayedCardComesBackAtTheRightFourSecondsAfterTheCardBeforeIt) {
    enterCards(9);
    stepSeconds(6);  // card 1 in its slot, card 2 sliding in, the others waiting
    ASSERT_EQ(card(1)->step, 2);
    // The dealt card is random, so it is turned into a known one before it is played.
    card(1)->doInit(12);  // a spell: placed anywhere on the field
    const int gold = sd->zhaoGold;
    playCard(1, {2, 0.5f, 0});
    EXPECT_EQ(sd->zhaoGold, gold) << "every card is free";
    // The played card moves to the last slot and the others drop by one rank: card 2 goes from 2
    // to 1 and card 6 from 6 to 5.
    EXPECT_EQ(card(1)->rank, 6);
    EXPECT_EQ(card(1)->step, 0);
    EXPECT_EQ(card(2)->rank, 1) << "the cards to its right close up";
    EXPECT_EQ(card(6)->rank, 5);
    // Slot 6 was card 6, still waiting about 17 s: the played card follows 4 s later.
    EXPECT_NEAR(card(1)->waitTime, card(6)->waitTime + 4, 0.05);
    EXPECT_EQ(card(2)->posEnd.x, hand()->posCd[0].x) << "card 2 now heads for slot 1";
}

TEST_F(CardMode, TheCardInSlotSixReturnsFourSecondsAfterItIsPlayed) {
    enterCards(9);
    // After 26 s even card 6, which starts at 21 s and needs 3 s, lies in its slot.
    stepSeconds(26);
    ASSERT_EQ(card(6)->step, 2);
    card(6)->doInit(11);
    playCard(6, {0, 0, 0});
    EXPECT_EQ(card(6)->rank, 6);
    // No other card is waiting here, so the delay is the bare 4 s. In the test above the 4 s come
    // on top of the wait of the card ahead.
    EXPECT_NEAR(card(6)->waitTime, 4, 0.05);
    stepSeconds(3.9);
    EXPECT_EQ(card(6)->step, 0);
    stepSeconds(0.2);
    EXPECT_GE(card(6)->step, 1);
}

TEST_F(CardMode, ASoldierRightOfTheMaskLineStaysSelectedAndCallsNobody) {
    enterCards(9);
    stepSeconds(6);
    card(1)->doInit(1);
    tapUi(path(1));
    stepFrames(4);
    ASSERT_TRUE(hand()->ifClickCard);
    tapWorld({10, 0.5f, 0});
    stepSeconds(0.5);
    EXPECT_EQ(countTagged(GameData::heroTagBing), 0);
    // The refused tap leaves the card selected and unspent, so the next tap on the field can place
    // it without touching the hand again.
    EXPECT_TRUE(hand()->ifClickCard) << "still selected";
    EXPECT_EQ(card(1)->rank, 1);
    tapWorld({1, 0.5f, 0});
    stepSeconds(0.5);
    const int called = countTagged(GameData::heroTagBing);
    // One card calls from two to four soldiers, so a range is checked.
    EXPECT_GE(called, 2);
    EXPECT_LE(called, 4);
    EXPECT_FALSE(hand()->ifClickCard);
}

// The refused tap says why: a text where the player tapped names the side soldiers may stand on.
TEST_F(CardMode, ASoldierTapRightOfTheLineSaysWhereSoldiersMayStand) {
    enterCards(9);
    stepSeconds(6);
    card(1)->doInit(2);
    engine::GameObject* layer = ui()->piaozi.get();
    ASSERT_NE(layer, nullptr);
    // The new text becomes the last child of the layer, so the old count is also its index.
    const int before = layer->transform()->childCount();
    tapUi(path(1));
    stepFrames(4);
    tapWorld({8, 0.5f, 0});
    stepFrames(1);
    ASSERT_EQ(layer->transform()->childCount(), before + 1);
    auto* text = layer->transform()->getChild(before)->gameObject()->getComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("士兵"), std::string::npos) << text->text();
    // The text lives in screen coordinates, so the tapped world point has to be converted before
    // the two are compared.
    const engine::Vec2 screen = CommonSet::WorldPointToScreenPoint(8, 0.5f, 0);
    EXPECT_NEAR(layer->transform()->getChild(before)->position().x, screen.x, 1);
    // A tap left of the line places soldiers and says nothing more.
    stepSeconds(2);
    // Counted again after two seconds, since the layer may have changed by then. The valid tap is
    // measured against this new number.
    const int settled = layer->transform()->childCount();
    tapWorld({1, 0.5f, 0});
    stepFrames(1);
    EXPECT_EQ(layer->transform()->childCount(), settled);
    EXPECT_FALSE(hand()->ifClickCard);
}

TEST_F(CardMode, ATowerCardBuildsAShootingTowerForFree) {
    enterCards(9);
    stepSeconds(6);
    card(1)->doInit(8);
    const int gold = sd->zhaoGold;
    playCard(1, {0, 0, 0});
    stepFrames(2);
    EXPECT_EQ(sd->zhaoGold, gold);
    ASSERT_NE(ui()->cardTa1.get(), nullptr);
    EXPECT_NE(ui()->cardTa1->getComponent<ToweCtrl>(), nullptr);
}

TEST_F(CardMode, OnLevelFifteenAboutTwoDrawsInSevenAreCardEighteen) {
    enterCards(15);
    // Card 18 stands twice among seven entries, and that is how it gets its double share: a draw
    // that picks each entry equally often gives it 2/7, about 0.286.
    EXPECT_EQ(hand()->allCardList, (std::vector<int>{1, 2, 4, 12, 13, 18, 18}));
    int eighteen = 0;
    const int draws = 7000;
    for (int i = 0; i < draws; ++i) eighteen += hand()->drawCard() == 18 ? 1 : 0;
    // About 2000 of the 7000 draws should be card 18. The tolerance of 0.02 allows 140 either way,
    // nearly four standard deviations, so chance alone seldom fails the test.
    EXPECT_NEAR(static_cast<double>(eighteen) / draws, 2.0 / 7, 0.02);
}

TEST_F(CardMode, ALevelWithoutADeckOfItsOwnDealsTheDefaultDeck) {
    enterCards(3);
    EXPECT_EQ(hand()->allCardList, (std::vector<int>{1, 2, 4, 11, 12, 14}));
    // Two seconds take in the first card's start at 1 s, so a real card must have been dealt by
    // now.
    stepSeconds(2);
    EXPECT_GE(card(1)->cardID, 1);
}

TEST_F(CardMode, AScriptedPlayerWinsLevelNineWithTheSixCardHand) {
    enterCards(9);
    int soldiers = 0, spells = 0, towers = 0;
    auto moves = [&] {
        for (int k = 1; k <= 6; ++k) {
            Card_Drag2* c = card(k);
            // A card that is still waiting or sliding cannot be played, so the script passes on to
            // the next one.
            if (c->step != 2) continue;
            engine::GameObject* m = frontMonster();
            const int id = c->cardID;
            // Ids up to 6 are soldiers, 7 to 10 towers and the rest spells; each kind needs its
            // own place on the field.
            if (id <= 6) {
                // Soldiers go to the height of the front monster, or to 0.5 if there is none. The
                // clamp keeps the tap between -3.5 and 4, and x 1.5 lies left of the line they may
                // not cross.
                const float y = m ? m->transform()->position().y : 0.5f;
                playCard(k, {1.5f, std::clamp(y, -3.5f, 4.0f), 0});
                ++soldiers;
            } else if (id <= 10) {
                playCard(k, {0, 0, 0});
                ++towers;
            } else if (m) {
                playCard(k, m->transform()->position());
                ++spells;
            }
            // This is also reached when the card is a spell and no monster is in sight. The spell
            // then waits, and the cards after it wait too until the next call.
            return;  // one card per half second
        }
    };
    EXPECT_EQ(play(false, 1500, moves), Result::victory) << "after " << elapsed << " s, wave " << maxWave;
    EXPECT_EQ(logCount(kVictoryLog), 1);
    EXPECT_GE(soldiers, 3);
    EXPECT_GE(spells, 3);
    EXPECT_GT(logCount("step cm cast"), 0);
    EXPECT_FALSE(online(H::Qishi)) << "no heroes in the card mode";
    // Victory must come with the last wave reached, not earlier.
    EXPECT_EQ(maxWave, sd->allWave);
}

}  // namespace
