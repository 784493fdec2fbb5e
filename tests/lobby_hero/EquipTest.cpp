// The equipment tab: wear, replace and take off through the slot, the stock
// list and the two pop-ups; the one-key buttons; the pop-ups' texts.
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/TextsNames.h"
#include "lobby/EquipHuan.h"
#include "lobby/EquipShow.h"
#include "tests/lobby_hero/HeroFixture.h"

namespace {

// Equipment ids count from 1, so the stock of piece id is at lsEquip[id - 1]. own writes that
// count straight into the record and redraws nothing, so the tests call it before the page is
// opened. kTab is the path of the tab inside the page; the pop-ups eqIns1 and eqIns2 sit beside
// the tab and are tapped without it.
class EquipTest : public HeroPageTest {
protected:
    static int stock(int id) { return CommonSet::getEquipSata(id); }
    void own(int id, int n) { sd->mysaveData.lsEquip[std::size_t(id - 1)] = n; }
    std::string slotPicture(const engine::Ref<engine::Image>& slot) { return picture(slot); }
    // Ids listed in the stock list's shown cells.
    std::vector<int> listed() {
        std::vector<int> ids;
        // lsEqShow and lsEqIds run in parallel, one entry for each cell. Ids of hidden cells are
        // left out, so the result is what the player sees, in cell order.
        for (std::size_t i = 0; i < ui()->lsEqShow.size(); ++i)
            if (engine::isShown(ui()->lsEqShow[i])) ids.push_back(ui()->lsEqIds[i]);
        return ids;
    }
    EquipShow* detail() { return ui()->eqIns1->getComponent<EquipShow>(); }
    EquipHuan* compare() { return ui()->eqIns2->getComponent<EquipHuan>(); }
    static constexpr const char* kTab = "hero_right/heroEquips/";
};

TEST_F(EquipTest, WearReplaceAndTakeOffByTaps) {
    own(3, 1);
    own(7, 2);
    own(8, 5);  // a magic weapon: not for the knight
    openHeroPage();
    EXPECT_TRUE(engine::isShown(badges()->herWqHd)) << "an empty slot with a fitting piece in stock";

    // Wear: the empty weapon slot lists the odd weapons owned.
    tap(std::string(kTab) + "wq");
    ASSERT_TRUE(engine::isShown(ui()->eqPool));
    EXPECT_EQ(listed(), (std::vector<int>{3, 7}));
    // A cell's label is the number in stock. The second cell is weapon 7, of which two are owned.
    EXPECT_EQ(engine::labelText(ui()->lsEqShow[1]), "2");
    tap(std::string(kTab) + "eqPool/cell1");
    ASSERT_TRUE(placedOn(ui()->eqIns1));
    EXPECT_EQ(detail()->id, 3);
    // The same pop-up serves stock and worn pieces, and its buttons tell which: btn1 wears a piece
    // from stock, while btn3 replaces and btn4 takes off a worn one.
    EXPECT_TRUE(engine::isShown(detail()->btn1));
    EXPECT_FALSE(engine::isShown(detail()->btn3));
    tap("eqIns1/nodeBtn/btn1");
    EXPECT_EQ(knight().jian_id, 3);
    // A worn piece is not counted in stock, so wearing the only weapon 3 leaves 0. That is also
    // why the badge goes out, although two of weapon 7 remain: the slot is no longer empty.
    EXPECT_EQ(stock(3), 0);
    EXPECT_EQ(slotPicture(ui()->eqObj_jian), CommonSet::getEquipLogo(3));
    EXPECT_FALSE(engine::isShown(ui()->eqPool));
    EXPECT_FALSE(placedOn(ui()->eqIns1));
    EXPECT_FALSE(engine::isShown(badges()->herWqHd));
    const int attack = sd->dataObj(HT::Qishi)->heroMsg.gong;
    EXPECT_EQ(text(ui()->gong_Tx), std::to_string(attack));

    // Replace: the worn slot's pop-up, its replace button, the list, the compare pop-up.
    tap(std::string(kTab) + "wq");
    ASSERT_TRUE(placedOn(ui()->eqIns1));
    EXPECT_TRUE(engine::isShown(detail()->btn3));
    EXPECT_TRUE(engine::isShown(detail()->btn4));
    tap("eqIns1/nodeBtn/btn3");
    ASSERT_TRUE(engine::isShown(ui()->eqPool));
    // Weapon 3 is on the knight and its stock is 0, so only 7 is offered in its place.
    EXPECT_EQ(listed(), (std::vector<int>{7}));
    tap(std::string(kTab) + "eqPool/cell1");
    ASSERT_TRUE(placedOn(ui()->eqIns2));
    EXPECT_EQ(compare()->id, 7);
    EXPECT_EQ(compare()->idOld, 3);
    tap("eqIns2/side2/btnHan");
    EXPECT_EQ(knight().jian_id, 7);
    // A replacement moves two counts: 7 goes from 2 to 1 as it is put on, and 3 goes from 0 back
    // to 1.
    EXPECT_EQ(stock(7), 1);
    EXPECT_EQ(stock(3), 1);
    EXPECT_EQ(slotPicture(ui()->eqObj_jian), CommonSet::getEquipLogo(7));

    // Take off: back to stock, the slot empty.
    tap(std::string(kTab) + "wq");
    tap("eqIns1/nodeBtn/btn4");
    EXPECT_EQ(knight().jian_id, 0);
    EXPECT_EQ(stock(7), 2);
    // An empty slot has a picture of its own, asked for with a negative id: -11 for the weapon
    // slot and, in the one-key test, -12 for armour.
    EXPECT_EQ(slotPicture(ui()->eqObj_jian), CommonSet::getEquipLogo(-11));
    // The file is read back to show that the changes were saved, not just held in memory. Index 6
    // is weapon 7 and index 2 is weapon 3.
    const SaveData onDisk = savedRecord();
    EXPECT_EQ(onDisk.hero(HT::Qishi).jian_id, 0);
    EXPECT_EQ(onDisk.lsEquip[6], 2);
    EXPECT_EQ(onDisk.lsEquip[2], 1);
}

TEST_F(EquipTest, AMagicHeroListsOnlyEvenWeapons) {
    // The six weapons are split by parity between the two heroes: 2, 8 and 34 for the mage, 1, 5
    // and 33 for the knight. The high ids 33 and 34 follow the same rule.
    for (int id : {1, 2, 5, 8, 33, 34}) own(id, 1);
    openHeroPage();
    tapHero("Fashi");
    tap(std::string(kTab) + "wq");
    EXPECT_EQ(listed(), (std::vector<int>{2, 8, 34}));
    tapHero("Qishi");
    EXPECT_FALSE(engine::isShown(ui()->eqPool)) << "another hero closes the list";
    tap(std::string(kTab) + "wq");
    EXPECT_EQ(listed(), (std::vector<int>{1, 5, 33}));
    // Closing and opening the page again starts without it too.
    tapHero("Fashi");
    tap(std::string(kTab) + "wq");
    tap("btnClose");
    tapUi("Canvas/menu/btnHero");
    stepFrames(1);
    EXPECT_FALSE(engine::isShown(ui()->eqPool));
}

TEST_F(EquipTest, ArmourAndAccessoriesListByKind) {
    // 51 and 52 are neighbours on the border between the kinds: 51 is listed as armour and 52 as
    // an accessory.
    for (int id : {35, 40, 51, 52, 60, 68}) own(id, 1);
    openHeroPage();
    tap(std::string(kTab) + "fj");
    EXPECT_EQ(listed(), (std::vector<int>{35, 40, 51}));
    tap(std::string(kTab) + "sp");
    EXPECT_EQ(listed(), (std::vector<int>{52, 60, 68}));
}

// The highest id in stock wins in each slot: weapon 7 over 3, armour 45 over 36. The pieces passed
// over keep their count. The mage comes second, so 45 is already gone and armour 36 is the best
// left, while the one weapon in stock, 3, is odd and does not fit.
TEST_F(EquipTest, OneKeyWearTakesTheHighestOwnedPieces) {
    own(3, 1);
    own(7, 1);
    own(36, 1);
    own(45, 1);
    own(55, 1);
    openHeroPage();
    tap(std::string(kTab) + "btnOneKey");
    EXPECT_EQ(knight().jian_id, 7);
    EXPECT_EQ(knight().kai_id, 45);
    EXPECT_EQ(knight().jie_id, 55);
    EXPECT_EQ(stock(3), 1);
    EXPECT_EQ(stock(7), 0);
    EXPECT_EQ(stock(36), 1);
    EXPECT_EQ(stock(45), 0);

    // The mage has no even weapon: it wears armour only (the knight holds the rest).
    tapHero("Fashi");
    tap(std::string(kTab) + "btnOneKey");
    EXPECT_EQ(hero(HT::Fashi).jian_id, 0);
    EXPECT_EQ(hero(HT::Fashi).kai_id, 36);
    EXPECT_EQ(hero(HT::Fashi).jie_id, 0);

    // One-key take-off gives everything back.
    tapHero("Qishi");
    tap(std::string(kTab) + "btnOneKeyTuo");
    EXPECT_EQ(knight().jian_id, 0);
    EXPECT_EQ(knight().kai_id, 0);
    EXPECT_EQ(knight().jie_id, 0);
    EXPECT_EQ(stock(7), 1);
    EXPECT_EQ(stock(45), 1);
    EXPECT_EQ(stock(55), 1);
    EXPECT_EQ(slotPicture(ui()->eqObj_kai), CommonSet::getEquipLogo(-12));
}

TEST_F(EquipTest, OneKeyWearReplacesEvenAHigherWornPiece) {
    // The worn weapon is written straight into the record, so the stock of 33 starts at 0. One-key
    // wear chooses among stock alone and does not compare with what is worn: 1 goes on, and 33
    // comes back as a stock of 1.
    knight().jian_id = 33;
    own(1, 1);
    openHeroPage();
    tap(std::string(kTab) + "btnOneKey");
    EXPECT_EQ(knight().jian_id, 1);
    EXPECT_EQ(stock(1), 0);
    EXPECT_EQ(stock(33), 1);
}

// The worn piece and the stock must add up to two throughout: stock goes 2, 1, 2, 1 as armour 40
// is put on, taken off and put on again.
TEST_F(EquipTest, TakingOffAndWearingAgainKeepsTheCounts) {
    own(40, 2);
    openHeroPage();
    tap(std::string(kTab) + "fj");
    tap(std::string(kTab) + "eqPool/cell1");
    tap("eqIns1/nodeBtn/btn1");
    EXPECT_EQ(stock(40), 1);
    tap(std::string(kTab) + "fj");
    tap("eqIns1/nodeBtn/btn4");
    EXPECT_EQ(stock(40), 2);
    tap(std::string(kTab) + "fj");
    tap(std::string(kTab) + "eqPool/cell1");
    tap("eqIns1/nodeBtn/btn1");
    EXPECT_EQ(stock(40), 1);
    EXPECT_EQ(knight().kai_id, 40);
}

TEST_F(EquipTest, AStaleWearOfferNeitherWearsAMissingPieceNorLosesTheWornOne) {
    own(3, 1);
    openHeroPage();
    tap(std::string(kTab) + "wq");
    tap(std::string(kTab) + "eqPool/cell1");  // the offer to wear 3 stays open
    tap(std::string(kTab) + "btnOneKey");      // meanwhile 3 is worn by one-key
    ASSERT_EQ(knight().jian_id, 3);
    ASSERT_EQ(stock(3), 0);
    // The wear call arrives when the stock of 3 is 0 and 3 is already worn. It must change
    // nothing: the slot keeps 3, and the count neither drops below 0 nor rises to 1.
    ui()->aClChuan(3);
    EXPECT_EQ(knight().jian_id, 3);
    EXPECT_EQ(stock(3), 0) << "no piece made from nothing";
}

TEST_F(EquipTest, ComparedArmourShowsBothDefenceLinesOnBothSides) {
    knight().kai_id = 40;
    own(45, 1);
    openHeroPage();
    tap(std::string(kTab) + "fj");
    tap("eqIns1/nodeBtn/btn3");
    tap(std::string(kTab) + "eqPool/cell1");
    // The labels without a suffix describe the worn piece, here 40, and those ending in 2 describe
    // the piece offered, here 45.
    EquipHuan* h = compare();
    EXPECT_EQ(text(h->insTxt1), "物理防御+" + sd->getEquipData(40, "effect1"));
    EXPECT_EQ(text(h->insTxt2), "魔法防御+" + sd->getEquipData(40, "effect2"));
    EXPECT_EQ(text(h->insTxt1_2), "物理防御+" + sd->getEquipData(45, "effect1"));
    EXPECT_EQ(text(h->insTxt2_2), "魔法防御+" + sd->getEquipData(45, "effect2"));
    EXPECT_EQ(text(h->insName2), sd->getEquipData(45, "equip_name"));
}

TEST_F(EquipTest, ASuitPieceMovesItsTextAndButtonDown) {
    // 51 is of the xiuluo suit, 45 of none.
    knight().kai_id = 45;
    own(51, 1);
    openHeroPage();
    tap(std::string(kTab) + "fj");
    tap("eqIns1/nodeBtn/btn3");
    tap(std::string(kTab) + "eqPool/cell1");
    EquipHuan* h = compare();
    EXPECT_FALSE(engine::isShown(h->nodeSuit));
    EXPECT_TRUE(engine::isShown(h->nodeSuit2));
    EXPECT_EQ(text(h->stName2), GameData::suitXiuluo[0]);
    // flagBtn2 marks the button's usual place. Suit text on the offered side pushes btnHan 0.4
    // units below it, so the marker's y less the button's y is positive. On the worn side, which
    // has no suit, nodeTxt stays level with flagTxt.
    const float dy = h->flagBtn2->transform()->localPosition().y - h->btnHan->transform()->localPosition().y;
    EXPECT_FLOAT_EQ(dy, 0.4f * EquipShow::kUnit);
    EXPECT_FLOAT_EQ(h->nodeTxt->transform()->localPosition().y, h->flagTxt->transform()->localPosition().y);
}

TEST_F(EquipTest, SuitLinesAreGreenOnlyWithTheFullSuit) {
    // 33, 51 and 68: the whole xiuluo suit for a physical hero.
    knight().jian_id = 33;
    knight().kai_id = 51;
    own(68, 1);
    openHeroPage();
    tap(std::string(kTab) + "wq");
    EXPECT_EQ(text(detail()->stIns1), GameData::suitXiuluo[1]);
    // The suit's text is shown even when pieces are missing; only its colour tells whether the
    // bonus is active.
    EXPECT_NE(detail()->stIns1->color().g, 1.0f) << "two of three: grey-green";
    tap("eqIns1/btnClose");
    // The stock holds only 68, so one-key wear fills the accessory slot and must leave 33 and 51
    // on. Were either lost, ifSuit would be false and the colour checks below would mean nothing.
    tap(std::string(kTab) + "btnOneKey");
    ASSERT_TRUE(sd->dataObj(HT::Qishi)->equipMsg.ifSuit);
    tap(std::string(kTab) + "wq");
    EXPECT_EQ(detail()->stIns1->color().g, 1.0f);
    EXPECT_FLOAT_EQ(detail()->stIns1->color().r, float(0x55) / 255.0f);
    // In this pop-up the suit text moves the whole button group down, by 0.5 units against 0.4 in
    // the compare pop-up.
    const float dy = detail()->flagBtn->transform()->localPosition().y - detail()->nodeBtn->transform()->localPosition().y;
    EXPECT_FLOAT_EQ(dy, 0.5f * EquipShow::kUnit);
}

}  // namespace
