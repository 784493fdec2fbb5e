// Tower and spell cards of the basic mode's three-card hand, played through
// the hand and the field: each costs its price and really acts.
#include <gtest/gtest.h>

#include "combat/ToweCtrl.h"
#include "combat/csk_luolei.h"
#include "tests/battle_e2e/PlayerFixture.h"

namespace {

class BasicCards : public PlayerBattle {
protected:
    // Plays the tower or spell card of hand slot `k` when the coins allow it.
    bool castSlot(int k, int id) {
        CardDatObj* c = sd->card_Obj(id);
        engine::GameObject* m = frontMonster();
        // Ids above 10 are spells and need a monster to aim at, while towers go to the middle of
        // the field. All of this is checked before the first tap, so a cast that cannot work
        // leaves hand and coins untouched.
        if (!c || sd->zhaoGold < c->cost || (id > 10 && !m)) return false;
        const int gold = sd->zhaoGold;
        tapUi("Canvas/PanelCard3/card" + std::to_string(k));
        stepFrames(8);
        // After the 8 frames the card must be selected. If it is not, the field is not tapped and
        // the caller may try another slot.
        if (!ui()->ifClickCard) return false;
        tapWorld(id > 10 ? m->transform()->position() : engine::Vec3{0, 0, 0});
        stepFrames(1);
        EXPECT_EQ(sd->zhaoGold, gold - c->cost) << "card " << id;
        return true;
    }
};

TEST_F(BasicCards, AScriptedPlayerWinsWithTowerAndSpellCards) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 2;
    sv.unlock_sc1_lv2.assign(25, 0);
    // One soldier card, one tower card and one spell card make up the hand.
    sv.lsHandCardCfg = {1, 8, 12};
    enter(2, GameData::EasyLv::com);
    int towers = 0, spells = 0;
    auto moves = [&] {
        // The ids are read anew on each call and copied into an array, so that a slot number can
        // index them.
        const int ids[] = {ui()->CardID_1, ui()->CardID_2, ui()->CardID_3};
        for (int k = 1; k <= 3; ++k) {
            const int id = ids[k - 1];
            // castSlot stands last in the condition because it really taps. The limit of three
            // towers has to be tested before it.
            if (id == 8 && towers < 3 && castSlot(k, id)) {
                stepFrames(1);
                ++towers;
                // One card per call: once a card is played, the copied ids may no longer match the
                // hand.
                return;
            }
            if (id == 12 && castSlot(k, id)) {
                stepFrames(1);
                EXPECT_EQ(engine().findObjectsOfType<csk_luolei>().size(), 1u) << "the first strike falls";
                ++spells;
                return;
            }
        }
    };
    EXPECT_EQ(play(true, 1500, moves), Result::victory) << "after " << elapsed << " s, wave " << maxWave;
    EXPECT_GE(towers, 1);
    EXPECT_GE(spells, 1);
    // The log line must appear once for each cast counted by the script, so a spell that costs
    // coins but does nothing is noticed.
    EXPECT_EQ(logCount("雷暴术 释放中  "), spells);
    ASSERT_NE(ui()->cardTa1.get(), nullptr);
    auto* tower = ui()->cardTa1->getComponent<ToweCtrl>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->tt, GameData::TowerType::liannu);
    EXPECT_GT(tower->gong, 0);
}

TEST_F(BasicCards, ACardWithoutASpellIsRefusedAndCostsNothing) {
    SaveData& sv = sd->mysaveData;
    sv.lsHandCardCfg = {17, 17, 17};
    enter(1, GameData::EasyLv::com);
    // With 500 coins the refusal cannot come from a lack of money.
    sd->zhaoGold = 500;
    tapUi("Canvas/PanelCard3/card1");
    stepFrames(8);
    EXPECT_FALSE(ui()->ifClickCard);
    // The tap on the field follows a card that was not selected, so it must neither spend coins
    // nor log a second refusal.
    tapWorld({0, 0, 0});
    stepFrames(2);
    EXPECT_EQ(sd->zhaoGold, 500);
    EXPECT_EQ(logCount("card 17 closed"), 1);
}

}  // namespace
