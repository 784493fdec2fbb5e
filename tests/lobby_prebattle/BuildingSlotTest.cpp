// The building slots of defence levels: purchases in order, the list of
// cards with built units, moving a card and the hand-over to the battle.
#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "lobby/BuidSHBean.h"
#include "lobby/ShowBdMgr.h"
#include "lobby/selBuidBtn.h"
#include "tests/lobby_prebattle/PrebattleFixture.h"

namespace {

// Gives each test one knight in the team and enough progress in chapter 1 for levels 3 and 4,
// which the tests open in different modes.
class BuildingSlots : public PrebattleTest {
protected:
    void SetUp() override {
        PrebattleTest::SetUp();
        unlockHeroes({HT::Qishi}, {HT::Qishi, HT::Nobody, HT::Nobody});
        sd->mysaveData.unlock_sc1_lv1 = 8;
    }
    // Ranks count from 1 as the slot handlers do, while the list starts at 0, so slot(1) is
    // lsBtnBuid[0].
    selBuidBtn* slot(int rank) { return sbm->lsBtnBuid[static_cast<std::size_t>(rank - 1)]->getComponent<selBuidBtn>(); }
    // setZuan adds its argument to the balance, so the difference is passed: from 900, a target of
    // 599 passes -301.
    void setDiamonds(int n) { sd->mysaveData.setZuan(n - sd->mysaveData.getZuan()); }
    // Puts a card at level 2 with n built units; with n at 0 it is a card that the list leaves
    // out.
    void built(int id, int n) {
        sd->mysaveData.cardMsg(id)->lv = 2;
        sd->mysaveData.cardMsg(id)->yesBuid = n;
    }
};

TEST_F(BuildingSlots, DefenceLevelShowsTheBuildingRowInsteadOfTheCards) {
    open(1, 4, Mod::fangxian, true);
    EXPECT_TRUE(engine::isShown(wc->selBuid));
    EXPECT_FALSE(engine::isShown(wc->selCard));
    EXPECT_FALSE(engine::isShown(wc->showBuid));
    // The same panel is opened again in basic mode, which shows that the building row is hidden
    // once more and does not linger.
    open(1, 3, Mod::basic, true);
    EXPECT_FALSE(engine::isShown(wc->selBuid));
    EXPECT_TRUE(engine::isShown(wc->selCard));
}

TEST_F(BuildingSlots, TheListClosesByItsButtonAndByATapOutside) {
    built(1, 3);
    open(1, 4, Mod::fangxian, true);
    stepFrames(1);
    const std::string row = "Canvas/warCfg/selBuid/buid1";
    const std::string list = "Canvas/warCfg/showBuid";
    tapUi(row);
    ASSERT_TRUE(engine::isShown(wc->showBuid));
    tapUi(list + "/btnClose");
    EXPECT_FALSE(engine::isShown(wc->showBuid));

    tapUi(row);
    ASSERT_TRUE(engine::isShown(wc->showBuid));
    // Inside the list, between its entries, it stays.
    const engine::Rect r = engine::RectTransform::of(wc->showBuid.get())->screenRect();
    tapAt({r.xMax() - 20, r.y + 20});  // the corner by the start button
    EXPECT_TRUE(engine::isShown(wc->showBuid));
    tapAt({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_TRUE(engine::isShown(wc->showBuid));
    // Outside it, where nothing else lies over the panel, it goes, and the slot keeps what it held.
    engine::GameObject* catcher = wc->showBuid->transform()->find("outside")->gameObject();
    const engine::Vec2 around[] = {{r.x - 30, r.y + r.height / 2}, {r.x + r.width / 2, r.yMax() + 30},
                                   {r.xMax() + 30, r.y + r.height / 2}, {r.x + 40, r.y - 30}, {r.x + 40, r.yMax() + 30}};
    const engine::Vec2* outside = nullptr;
    // Other controls may cover some of the points, so the first one whose raycast reaches the
    // catcher is used; the assertion stops the test if none does.
    for (const engine::Vec2& p : around)
        if (!outside && engine().service<engine::EventSystem>().raycast(p) == catcher) outside = &p;
    ASSERT_NE(outside, nullptr);
    tapAt(*outside);
    EXPECT_FALSE(engine::isShown(wc->showBuid));
    // Closing without a choice leaves the slot empty, which is id 0.
    EXPECT_EQ(slot(1)->id, 0);

    // Chosen from the list, the card sits in the slot.
    tapUi(row);
    tapUi(list + "/entry1");
    EXPECT_FALSE(engine::isShown(wc->showBuid));
    EXPECT_EQ(slot(1)->id, 1);
}

TEST_F(BuildingSlots, SlotsAreBoughtInOrderWithEnoughDiamonds) {
    SaveData& sv = sd->mysaveData;
    open(1, 4, Mod::fangxian, true);
    EXPECT_TRUE(engine::isShown(sbm->btnLock3));
    EXPECT_TRUE(engine::isShown(sbm->btnLock4));
    EXPECT_TRUE(engine::isShown(sbm->btnLock5));

    // The balance covers slots 4 and 5 together, so their refusal here can only come from the
    // order of purchase.
    setDiamonds(1500);
    sbm->clLockbtn4();  // slot 3 first
    sbm->clLockbtn5();
    EXPECT_FALSE(sv.lockPosBd4);
    EXPECT_FALSE(sv.lockPosBd5);
    EXPECT_EQ(sv.getZuan(), 1500);

    sbm->clLockbtn3();
    EXPECT_TRUE(sv.lockPosBd3);
    EXPECT_FALSE(engine::isShown(sbm->btnLock3));
    // Slot 3 costs 200, slot 4 costs 400 and slot 5 costs 600: 1500 falls to 1300 and then to 900.
    EXPECT_EQ(sv.getZuan(), 1300);
    EXPECT_TRUE(sd->savePending());
    sbm->clLockbtn3();  // bought once only
    EXPECT_EQ(sv.getZuan(), 1300);

    sbm->clLockbtn4();
    EXPECT_TRUE(sv.lockPosBd4);
    EXPECT_EQ(sv.getZuan(), 900);

    // One diamond below the price of 600 is refused and nothing is taken; exactly 600 is accepted
    // and leaves 0.
    setDiamonds(599);
    sbm->clLockbtn5();
    EXPECT_FALSE(sv.lockPosBd5);
    EXPECT_TRUE(engine::isShown(sbm->btnLock5));
    EXPECT_EQ(sv.getZuan(), 599);
    setDiamonds(600);
    sbm->clLockbtn5();
    EXPECT_TRUE(sv.lockPosBd5);
    EXPECT_EQ(sv.getZuan(), 0);
    EXPECT_FALSE(engine::isShown(sbm->btnLock5));
}

TEST_F(BuildingSlots, ListShowsOnlyCardsWithBuiltUnits) {
    open(1, 4, Mod::fangxian, true);
    // With no built units the list still opens, but holds no ids and shows no entries.
    sbm->clPosBuid(1);
    auto* list = wc->showBuid->getComponent<ShowBdMgr>();
    EXPECT_TRUE(engine::isShown(wc->showBuid));
    EXPECT_TRUE(list->lsBuidIds.empty());
    for (const auto& entry : list->lsBuids) EXPECT_FALSE(engine::isShown(entry));

    // Card 9 is built before card 2, yet the list is expected in the order of the ids. It is
    // filled anew when a slot is tapped.
    built(9, 3);
    built(2, 1);
    sbm->clPosBuid(2);
    EXPECT_EQ(list->lsBuidIds, (std::vector<int>{2, 9}));
    EXPECT_TRUE(engine::isShown(list->lsBuids[0]));
    EXPECT_TRUE(engine::isShown(list->lsBuids[1]));
    EXPECT_FALSE(engine::isShown(list->lsBuids[2]));
    auto* second = list->lsBuids[1]->getComponent<BuidSHBean>();
    EXPECT_EQ(second->id, 9);
    EXPECT_EQ(engine::labelText(second->buidNum), "x3");

    // The choice goes to slot 2, the slot whose tap opened the list last.
    second->clSel();
    EXPECT_FALSE(engine::isShown(wc->showBuid));
    EXPECT_EQ(slot(2)->id, 9);
    EXPECT_EQ(engine::labelText(slot(2)->buidNum), "x3");
    EXPECT_EQ(slot(2)->getComponent<engine::Image>()->sprite(), CommonSet::getCardLogo(9));
}

// A card can sit in one slot at a time: choosing card 7 for slot 2 empties slot 1, which gets back
// its add picture and loses its level label.
TEST_F(BuildingSlots, ChoosingACardForAnotherSlotMovesIt) {
    built(7, 2);
    open(1, 4, Mod::fangxian, true);
    sbm->clPosBuid(1);
    sbm->setBySel(7);
    EXPECT_EQ(slot(1)->id, 7);
    sbm->clPosBuid(2);
    sbm->setBySel(7);
    EXPECT_EQ(slot(2)->id, 7);
    EXPECT_EQ(slot(1)->id, 0);
    EXPECT_EQ(slot(1)->getComponent<engine::Image>()->sprite(), GameData::logoPosAdd);
    EXPECT_FALSE(engine::isShown(slot(1)->lvel));
}

TEST_F(BuildingSlots, TutorialPickNeedsBuiltUnits) {
    built(5, 0);
    sd->mysaveData.cardMsg(5)->yesBuid = 0;
    open(1, 4, Mod::fangxian, true);
    sbm->clPosBuid(1);
    sbm->setBySelTch(5);
    EXPECT_EQ(slot(1)->id, 0);
    // Slot 1 is still the chosen slot after the refusal, so the second pick needs no new tap on
    // it.
    built(5, 1);
    sbm->setBySelTch(5);
    EXPECT_EQ(slot(1)->id, 5);
}

TEST_F(BuildingSlots, BattleReceivesTheSlotCardsInSlotOrder) {
    SaveData& sv = sd->mysaveData;
    // The picks below use slots 3 and 5, so the slots that have to be bought are opened first.
    sv.lockPosBd3 = sv.lockPosBd4 = sv.lockPosBd5 = true;
    for (int id : {1, 9, 4}) built(id, 2);
    open(1, 4, Mod::fangxian, true);
    // Pairs of slot and card, filled out of order on purpose. The battle gets them by slot, so 1,
    // 9, 4, and the empty slots 2 and 4 leave no gap in the list.
    const std::pair<int, int> picks[] = {{5, 4}, {1, 1}, {3, 9}};
    for (auto [rank, id] : picks) {
        sbm->clPosBuid(rank);
        sbm->setBySel(id);
    }
    // The old entry has to be gone afterwards, which shows that the list is replaced and not added
    // to.
    sd->lsBdCfg = {99};  // left over from an earlier battle
    wc->mainBattleClick();
    EXPECT_EQ(sd->lsBdCfg, (std::vector<int>{1, 9, 4}));
    stepFrames(1);
    EXPECT_EQ(activeScene(), "Battle2");
}

}  // namespace
