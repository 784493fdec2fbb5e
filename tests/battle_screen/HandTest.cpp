// The three-card hand: dealing, revealing, selection, placement, casting and refill.
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/CardData.h"
#include "battle/ShuijingManager.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "tests/battle_screen/ScreenFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The field dealt is the length of the whole nowCardList, which can be more than the three visible
// cards, and pile is the length of chouList, from which later cards are drawn.
struct DealCase {
    const char* name;
    std::vector<int> cfg;
    int scene;
    std::size_t dealt, pile;
};

class DealTest : public ScreenTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTest, DealsByTheNumberOfConfiguredCards) {
    const DealCase& c = GetParam();
    sd->mysaveData.lsHandCardCfg = c.cfg;
    battle(Mod::basic, c.scene, 3);
    EXPECT_EQ(ui->nowCardList.size(), c.dealt);
    EXPECT_EQ(ui->chouList.size(), c.pile);
    // The three slots mirror the first three entries of nowCardList, and the card object of a slot
    // must carry the same id as the slot.
    EXPECT_EQ(ui->CardID_1, ui->nowCardList[0]);
    EXPECT_EQ(ui->CardID_3, ui->nowCardList[2]);
    EXPECT_EQ(ui->bingCard_2->getComponent<CardData>()->id, ui->CardID_2);
    // Two configured cards give five entries in scene 1 but four in scene 2. Card 1 must be among
    // the five although {3, 4} does not contain it, so the deal adds it.
    if (c.cfg.size() == 2 && c.scene == 1) {
        EXPECT_TRUE(contains(ui->nowCardList, 1));
    }
    // With fewer than two cards the configuration is ignored: {9} deals three copies of card 1.
    if (c.cfg.size() < 2) {
        EXPECT_EQ(ui->nowCardList, (std::vector<int>{1, 1, 1}));
    }
    // With six or more different cards the pile holds what the hand does not: seven cards less
    // three in the hand leave four. Only the first three entries are compared, because nowCardList
    // holds all seven.
    if (c.cfg.size() >= 6) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(contains(ui->chouList, ui->nowCardList[static_cast<std::size_t>(k)]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Configs, DealTest,
                         ::testing::Values(DealCase{"two_scene1", {3, 4}, 1, 5, 2}, DealCase{"two_scene2", {3, 4}, 2, 4, 2},
                                           DealCase{"three", {3, 4, 12}, 1, 3, 3},
                                           DealCase{"seven", {1, 2, 3, 4, 5, 6, 7}, 1, 7, 4},
                                           DealCase{"one", {9}, 1, 3, 3}),
                         CaseName{});

TEST_F(ScreenTest, FirstBattleDealsTheFixedHandAndShowsNoCards) {
    // The flag has to be set before battle(), which deals the hand. The order of both lists is
    // fixed here, and card 12 is in the hand as well as in the pile.
    sd->mysaveData.ifTchNe1 = true;
    battle(Mod::basic, 1, 1);
    EXPECT_EQ(ui->nowCardList, (std::vector<int>{2, 12, 8}));
    EXPECT_EQ(ui->chouList, (std::vector<int>{13, 5, 12, 9, 14, 13}));
    EXPECT_EQ(ui->showNum, 0);
    EXPECT_FALSE(shown(ui->bingCard_1));
    EXPECT_FALSE(shown(ui->btnPause));
}

TEST_F(ScreenTest, RevealShowsAllThreeCardsAtOnceOrSlidesTheLastOne) {
    battle(Mod::basic);
    EXPECT_EQ(ui->showNum, 3);
    EXPECT_TRUE(shown(ui->bingCard_1) && shown(ui->bingCard_2) && shown(ui->bingCard_3));
    const float home2 = ui->posFst_card2.y;
    // Showing two cards hides the third and starts the second 220 below its home. It slides up and
    // must be exactly at home again after 0.2 seconds.
    ui->showWhat(2);
    EXPECT_EQ(ui->showNum, 2);
    EXPECT_FALSE(shown(ui->bingCard_3));
    EXPECT_FLOAT_EQ(ui->bingCard_2->transform()->localPosition().y, home2 - 220);
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui->bingCard_2->transform()->localPosition().y, home2);
}

TEST_F(ScreenTest, RefusedSelectionCancelsTheOtherSelection) {
    sd->mysaveData.lsHandCardCfg = {2, 3, 4};
    battle(Mod::basic);
    sd->zhaoGold = 10000;
    ui->clickCard2();
    // Slot 2 arms with a short delay, so the test waits before it looks at ifClickCard. While a
    // card is armed, heroes can't be moved.
    stepSeconds(0.2);
    EXPECT_EQ(ui->Sel_rank, 2);
    EXPECT_TRUE(ui->ifClickCard);
    EXPECT_FALSE(sd->canHeroMove);
    // The coins vanish after card 2 was armed. The click on card 3 is then refused for its price,
    // and that refusal must also clear the earlier selection and its shades and bring up the
    // popup.
    sd->zhaoGold = 0;
    ui->clickCard3();
    EXPECT_EQ(ui->Sel_rank, 0);
    EXPECT_FALSE(ui->ifClickCard);
    EXPECT_FALSE(shown(ui->zhezhao1));
    EXPECT_FALSE(shown(ui->zhezhao2));
    EXPECT_FLOAT_EQ(ui->buzu->transform()->localPosition().y, 312);
}

TEST_F(ScreenTest, SlotOneArmsAtOnceOtherSlotsAfterATenthOfASecond) {
    sd->mysaveData.lsHandCardCfg = {2, 2, 2};
    battle(Mod::basic);
    sd->zhaoGold = 10000;
    ui->clickCard2();
    // The card id and the shade are set with the click, while the armed flag follows after about a
    // tenth of a second. Code that runs right after a click on slot 2 can't rely on the flag yet.
    EXPECT_FALSE(ui->ifClickCard);
    EXPECT_EQ(ui->Sel_CardID, 2);
    EXPECT_TRUE(shown(ui->zhezhao1));
    stepSeconds(0.12);
    EXPECT_TRUE(ui->ifClickCard);
    // The flag is cleared by hand, so that the next check can succeed only through slot 1's own
    // click.
    ui->ifClickCard = false;
    ui->clickCard1();
    EXPECT_TRUE(ui->ifClickCard);
}

TEST_F(ScreenTest, FirstSoldierCardIsFreeTheNextCostsItsPrice) {
    sd->mysaveData.lsHandCardCfg = {1, 1, 1};
    // This flag grants one free soldier card. The first placement uses it up and leaves the 500
    // coins alone; the second pays price(1).
    sd->mysaveData.ifFst_zhao = true;
    battle(Mod::basic, 1, 3, true);
    sd->zhaoGold = 500;
    const engine::Vec2 field = screenOf({2, 0, 0});
    ui->clickCard1();
    tapAt(field);
    EXPECT_FALSE(sd->mysaveData.ifFst_zhao);
    EXPECT_EQ(sd->zhaoGold, 500);
    EXPECT_FALSE(ui->ifClickCard);
    // The tap disarms the card at once, but the soldiers come later: none now, four within a
    // quarter of a second, eight after the second card.
    EXPECT_EQ(tagged(GameData::heroTagBing), 0);
    stepSeconds(0.25);
    EXPECT_EQ(tagged(GameData::heroTagBing), 4);
    EXPECT_TRUE(sd->canHeroMove);
    ui->clickCard1();
    tapAt(field);
    EXPECT_EQ(sd->zhaoGold, 500 - price(1));
    stepSeconds(0.25);
    EXPECT_EQ(tagged(GameData::heroTagBing), 8);
}

TEST_F(ScreenTest, TapOutsideTheFieldChargesNothingAndStaysArmed) {
    sd->mysaveData.lsHandCardCfg = {1, 1, 1};
    // The free card is switched off, because a free placement would also leave the coins at 500
    // and hide a tap that was wrongly accepted.
    sd->mysaveData.ifFst_zhao = false;
    battle(Mod::basic);
    sd->zhaoGold = 500;
    ui->clickCard1();
    // The point lies 0.3 above the upper edge of the field, just outside it. The card stays armed,
    // so the player can tap again without another selection.
    tapAt(screenOf({2, sd->warRect.y2 + 0.3f, 0}));
    EXPECT_EQ(sd->zhaoGold, 500);
    EXPECT_TRUE(ui->ifClickCard);
}

TEST_F(ScreenTest, CardSeventeenHasNoSpellSoItIsRefusedAndCostsNothing) {
    sd->mysaveData.lsHandCardCfg = {17, 17, 17};
    sd->mysaveData.ifFst_zhao = true;
    // The red floating text that says so.
    engine().templates().registerTemplate("piaozi_hong", [](engine::Engine& e, engine::Transform* parent) {
        return e.createObject("piaozi_hong", parent);
    });
    battle(Mod::basic);
    sd->zhaoGold = 500;
    // With a price of 0 the unchanged balance below would prove nothing.
    ASSERT_GT(price(17), 0);
    ui->clickCard1();
    EXPECT_FALSE(ui->ifClickCard);
    // The placement step is called directly, past the refused selection. It has to refuse the card
    // by itself and must not use up the free card either.
    ui->clickAfter(2, 0, 0, 17);
    EXPECT_EQ(sd->zhaoGold, 500);
    EXPECT_TRUE(sd->mysaveData.ifFst_zhao);
}

TEST_F(ScreenTest, SpellCardsAreNeverFree) {
    sd->mysaveData.lsHandCardCfg = {12, 12, 12};
    sd->mysaveData.ifFst_zhao = true;
    battle(Mod::basic);
    sd->zhaoGold = 500;
    ui->clickCard1();
    // The free card is on offer but applies to soldiers only: the spell costs its full price and
    // the flag stays set for a later soldier card.
    ui->clickAfter(2, 0, 0, 12);
    EXPECT_EQ(sd->zhaoGold, 500 - price(12));
    EXPECT_TRUE(sd->mysaveData.ifFst_zhao);
}

TEST_F(ScreenTest, TowersTakeTheLowestFreeSeatThenReplaceOne) {
    sd->mysaveData.lsHandCardCfg = {7, 8, 9};
    battle(Mod::basic);
    sd->zhaoGold = 10000;
    UIManager::ObjRef* towers[] = {&ui->cardTa1, &ui->cardTa2, &ui->cardTa3};
    UIManager::ObjRef* seats[] = {&ui->taZuo1, &ui->taZuo2, &ui->taZuo3};
    for (int k = 0; k < 3; ++k) {
        // Cards 7, 8 and 9 are cast in turn and must fill seats 1, 2 and 3 in that order. A taken
        // seat is hidden, and the tower stands at the seat's height with z = 1.
        ui->castCardSk(7 + k, 0, 0, 0);
        ASSERT_TRUE(*towers[k]) << k;
        EXPECT_FALSE((*seats[k])->activeSelf());
        const engine::Vec3 p = (*towers[k])->transform()->position();
        EXPECT_FLOAT_EQ(p.y, (*seats[k])->transform()->position().y);
        EXPECT_FLOAT_EQ(p.z, 1);
    }
    // The old towers are kept as plain addresses for comparison only. One of them is replaced by
    // the next cast, so they must not be dereferenced afterwards.
    engine::GameObject* old[] = {ui->cardTa1.get(), ui->cardTa2.get(), ui->cardTa3.get()};
    ui->castCardSk(10, 0, 0, 0);
    stepFrames(1);
    int replaced = 0;
    // With all seats taken, a fourth tower replaces exactly one of the three. Which one it is
    // stays open, so the test counts the changes instead of naming a seat.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(*towers[k]);
        if (towers[k]->get() != old[k]) ++replaced;
    }
    EXPECT_EQ(replaced, 1);
}

TEST_F(ScreenTest, RefillDrawsFromThePileKeepsItsSizeAndStartsTheOverlays) {
    // Six different cards give a hand of three and a pile of three. Playing one draws a card from
    // the pile and puts the played one at its back, so the size stays three.
    sd->mysaveData.lsHandCardCfg = {13, 14, 15, 16, 18, 19};
    battle(Mod::basic);
    sd->zhaoGold = 10000;
    const std::size_t pile = ui->chouList.size();
    const int played = ui->CardID_2;
    ui->clickCard2();
    // The wait lets slot 2 arm before the card is placed.
    stepSeconds(0.12);
    ui->clickAfter(2, 0, 0, played);
    EXPECT_EQ(ui->chouList.size(), pile);
    EXPECT_EQ(ui->chouList.back(), played);
    EXPECT_TRUE(ui->ifStart_card2);
    EXPECT_FLOAT_EQ(ui->cd_5, 1);
    EXPECT_EQ(ui->bingCard_2->getComponent<CardData>()->id, ui->CardID_2);
    // One frame later the overlays of slots 1 and 3 must not be running, whether or not the refill
    // had started them.
    stepFrames(1);
    EXPECT_FALSE(ui->ifStart_card1);
    EXPECT_FALSE(ui->ifStart_card3);
}

TEST_F(ScreenTest, DraggingACardOntoTheFieldPlacesIt) {
    sd->mysaveData.lsHandCardCfg = {13, 13, 13};
    battle(Mod::basic);
    sd->zhaoGold = 500;
    const engine::Vec2 card = ui->bingCard_1->getComponent<engine::RectTransform>()->screenCenter();
    const engine::Vec2 field = screenOf({2, 0, 0});
    engine::Input& in = engine().service<engine::Input>();
    in.injectPointerDown(card);
    // A frame follows each pointer event, so that press, moves and release are handled one after
    // another as in a real drag.
    stepFrames(1);
    for (int i = 1; i <= 5; ++i) {
        // The pointer moves in five equal steps. The cast matters: in whole numbers i / 5 would be
        // 0 until the last step, and the drag would become one jump.
        in.injectPointerMove(card + (field - card) * (static_cast<float>(i) / 5));
        stepFrames(1);
    }
    in.injectPointerUp(field);
    stepFrames(1);
    EXPECT_EQ(sd->zhaoGold, 500 - price(13));
    EXPECT_FALSE(ui->ifClickCard);
}

}  // namespace

TEST_F(ScreenTest, NoCardIsPlacedAfterTheCrystalHasFallen) {
    sd->mysaveData.lsHandCardCfg = {2, 2, 2};
    // Without a free card, a placement always shows in the coins.
    sd->mysaveData.ifFst_zhao = false;
    battle(Mod::basic);
    engine::GameObject* c = engine().createObject("shuijing");
    c->setTag(GameData::tagShuij);
    auto* sj = c->addComponent<ShuijingManager>();
    // The crystal's manager is disabled, so its own frame step can't react to the life values that
    // the test writes.
    sj->setEnabled(false);
    sj->sj_life_now = 0;
    sd->zhaoGold = 10000;
    ui->clickCard1();
    // A fallen crystal doesn't stop the selection, only the placement: the tap costs nothing and
    // the card stays armed, which lets the same selection work once the life is 3.
    ASSERT_TRUE(ui->ifClickCard);
    engine::Camera* cam = engine::Camera::main(engine());
    const engine::Vec3 field = cam->worldToScreenPoint({3, 0, 0});
    pressAt({field.x, field.y});
    releaseAt({field.x, field.y});
    EXPECT_EQ(sd->zhaoGold, 10000);
    EXPECT_TRUE(ui->ifClickCard);
    sj->sj_life_now = 3;  // revived: the selection places the card
    pressAt({field.x, field.y});
    releaseAt({field.x, field.y});
    EXPECT_LT(sd->zhaoGold, 10000);
    EXPECT_FALSE(ui->ifClickCard);
}
