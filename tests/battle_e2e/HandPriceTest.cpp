// The prices on the basic hand's cards: a slot shows nothing until a card is
// dealt into it, and every shown card, refills included, shows what it costs.
#include <string>

#include "core/HeroTags.h"
#include "engine/Text.h"
#include "tests/battle_e2e/PlayerFixture.h"

namespace {

class HandPrices : public PlayerBattle {
protected:
    engine::GameObject* card(int k) {
        return (k == 1 ? ui()->bingCard_1 : k == 2 ? ui()->bingCard_2 : ui()->bingCard_3).get();
    }
    std::string priceText(int k) { return card(k)->getComponentInChildren<engine::Text>(true)->text(); }
    int slotId(int k) { return k == 1 ? ui()->CardID_1 : k == 2 ? ui()->CardID_2 : ui()->CardID_3; }
    void expectPricesShown() {
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(card(k)->activeInHierarchy()) << "slot " << k;
            ASSERT_GE(slotId(k), 1) << "slot " << k;
            EXPECT_EQ(priceText(k), std::to_string(sd->card_Obj(slotId(k))->cost)) << "slot " << k;
            EXPECT_NE(priceText(k), "0") << "slot " << k;
        }
    }
};

TEST_F(HandPrices, SlotsShowNothingBeforeTheDealAndTheirCardsPricesAfterEveryPlacement) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 3;
    sv.unlock_sc1_lv2.assign(25, 0);
    sv.lsHandCardCfg = {1, 2, 3, 4, 5, 6};
    sd->sceneNum = 1;
    sd->roundNum = 3;
    sd->roundMod = Mod::basic;
    sd->reInitGameData(1, 3, Mod::basic);
    loadScene("Battle2");
    // The scene is built, the screen has not dealt yet: no slot holds a card.
    for (int k = 1; k <= 3; ++k) {
        ASSERT_EQ(slotId(k), 0);
        EXPECT_FALSE(card(k)->activeInHierarchy()) << "slot " << k;
        EXPECT_NE(priceText(k), "0") << "slot " << k;
    }
    stepFrames(2);
    ui()->stopRoutine("firstSanOne");  // no perk deal freezing the field
    expectPricesShown();

    // Soldiers placed from every slot in turn: the refilled slots show their prices.
    for (int round = 0; round < 6; ++round) {
        const int k = round % 3 + 1;
        sd->zhaoGold = 1000;
        tapUi("Canvas/PanelCard3/card" + std::to_string(k));
        stepFrames(8);
        ASSERT_TRUE(ui()->ifClickCard) << "slot " << k;
        tapWorld({0, 0, 0});
        stepFrames(15);
        expectPricesShown();
    }
    EXPECT_GE(countTagged(GameData::heroTagBing), 6);
}

}  // namespace
