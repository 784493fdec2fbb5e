// The defence mode's panel of built cards in the scene "Battle2": deploying
// from the built stock, refusals, the revive's refund, an empty stock, and a
// whole battle won with built units and a tower.
#include <gtest/gtest.h>

#include "combat/BuidUIMgr.h"
#include "combat/ToweCtrl.h"
#include "combat/buidDrag.h"
#include "core/HeroTags.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "tests/battle_e2e/PlayerFixture.h"

namespace {

// A player's battle in the defence mode, driven through real pointer input. A test calls
// enterDefence first, since the panel, its buttons and the main camera are looked up in the loaded
// scene. It then taps or drags a card and checks the remaining stock, the button's state and what
// stands on the field. Slots and cards are numbered separately: button, path and buttonCenter take
// the slot, counted from 1 in the order of the chosen cards, while stock takes the card id. With
// {{1, 3}, {7, 1}}, slot 2 holds card 7.
class DefenceMode : public PlayerBattle {
protected:
    // Chosen cards with their built stock, then the battle of chapter 1 `round`.
    void enterDefence(int round, std::vector<std::pair<int, int>> stock) {
        SaveData& sv = sd->mysaveData;
        sv.unlock_sc1_lv1 = 25;
        sv.unlock_sc1_lv2.assign(25, 0);
        // Slots follow the order of this list, so old choices must go first. Only listed cards get
        // a new stock; any other card keeps the count it had.
        sd->lsBdCfg.clear();
        for (auto [id, n] : stock) {
            sd->lsBdCfg.push_back(id);
            sd->sCardObj(id)->yesBuid = n;
        }
        enter(round, GameData::EasyLv::com, Mod::fangxian);
        stepFrames(2);
    }
    BuidUIMgr* panel() { return ui()->panalCard5->getComponent<BuidUIMgr>(); }
    buidDrag* button(int k) { return engine().find(path(k))->getComponent<buidDrag>(); }
    std::string path(int k) { return "Canvas/PanelCard5/buidBtn" + std::to_string(k); }
    int stock(int id) { return sd->sCardObj(id)->yesBuid; }
    engine::Vec2 screenOf(engine::Vec3 w) {
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(w);
        return {s.x, s.y};
    }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Input& in = engine().service<engine::Input>();
        in.injectPointerDown(from);
        stepFrames(1);
        // Five moves of one frame each, at 20, 40, 60, 80 and 100 percent of the way, let the drag
        // be handled over several frames and reach the target before the release.
        for (int i = 1; i <= 5; ++i) {
            in.injectPointerMove(from + (to - from) * (static_cast<float>(i) / 5));
            stepFrames(1);
        }
        in.injectPointerUp(to);
        stepFrames(1);
    }
    engine::Vec2 buttonCenter(int k) { return engine().find(path(k))->getComponent<engine::RectTransform>()->screenCenter(); }
};

TEST_F(DefenceMode, ASoldierCardWithStockThreeDeploysThreeSingleSoldiersThenShowsItsMask) {
    enterDefence(1, {{1, 3}, {7, 1}});
    EXPECT_EQ(sd->lsBdCont, (std::vector<int>{3, 1}));
    EXPECT_FALSE(engine().find("Canvas/PanelCard5/buidBtn3")) << "only the chosen cards have a button";
    const int gold = sd->zhaoGold;
    tapUi(path(1));
    stepFrames(2);
    ASSERT_TRUE(button(1)->ifSel);
    EXPECT_FALSE(sd->canHeroMove);
    // One tap on the card serves all three field taps, at x -0.9, -0.3 and 0.3; the stock goes 2,
    // 1, 0, and the card is down after the last.
    for (int n = 1; n <= 3; ++n) {
        tapWorld({-1.5f + 0.6f * static_cast<float>(n), -1.5f, 0});  // above the panel
        stepSeconds(0.3);
        EXPECT_EQ(countTagged(GameData::heroTagBing), n);
        EXPECT_EQ(stock(1), 3 - n);
    }
    EXPECT_FALSE(button(1)->ifSel);
    EXPECT_TRUE(button(1)->noShow->activeSelf());
    EXPECT_TRUE(sd->canHeroMove);
    EXPECT_EQ(sd->zhaoGold, gold) << "no summon coins";
    tapUi(path(1));
    stepFrames(2);
    EXPECT_FALSE(button(1)->ifSel) << "an empty card cannot be raised";
    stepFrames(1);
    const auto saved = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"yesBuid\":0"), std::string::npos);
}

TEST_F(DefenceMode, ATowerCardDroppedOutsideTheFieldComesBackRaisedAndUsesNothing) {
    enterDefence(1, {{7, 2}});
    // The refused drop leaves the stock at 2 and the card raised, so the second drag starts from
    // the button's centre as it is then, not from a remembered point.
    drag(buttonCenter(1), screenOf({16, 0, 0}));
    EXPECT_EQ(stock(7), 2);
    EXPECT_TRUE(button(1)->ifSel);
    EXPECT_EQ(button(1)->transform()->localPosition().x, button(1)->herPos.x);
    drag(buttonCenter(1), screenOf({2, 0, 0}));
    stepFrames(2);
    EXPECT_EQ(stock(7), 1);
    EXPECT_FALSE(button(1)->ifSel);
    ASSERT_NE(ui()->cardTa1.get(), nullptr);
    EXPECT_NE(ui()->cardTa1->getComponent<ToweCtrl>(), nullptr);
}

TEST_F(DefenceMode, AnEmptyTowerButtonDraggedOntoTheFieldSnapsBack) {
    enterDefence(1, {{7, 0}});
    // Read before the drag, as the button itself moves with it.
    const engine::Vec3 home = button(1)->transform()->localPosition();
    drag(buttonCenter(1), screenOf({2, 0, 0}));
    EXPECT_EQ(button(1)->transform()->localPosition().x, home.x);
    EXPECT_EQ(button(1)->transform()->localPosition().y, home.y);
    EXPECT_EQ(ui()->cardTa1.get(), nullptr);
    EXPECT_TRUE(button(1)->noShow->activeSelf());
}

TEST_F(DefenceMode, TappingAHeroPutsTheRaisedCardDown) {
    enterDefence(1, {{1, 3}});
    stepSeconds(2);  // the knight is on the field
    engine::GameObject* knight = CommonSet::heroObj(H::Qishi);
    ASSERT_NE(knight, nullptr);
    tapUi(path(1));
    stepFrames(2);
    ASSERT_TRUE(button(1)->ifSel);
    tapWorld(knight->transform()->position());
    stepFrames(2);
    EXPECT_FALSE(button(1)->ifSel);
    EXPECT_TRUE(sd->canHeroMove);
    EXPECT_EQ(stock(1), 3);
}

TEST_F(DefenceMode, AReviveAfterSevenOfTenUnitsUsedLeavesSix) {
    enterDefence(1, {{1, 10}, {3, 4}});
    // Lowered only after the battle has begun with ten. The revive gives three back: 3 left + 3 =
    // 6.
    sd->sCardObj(1)->yesBuid = 3;  // seven used
    panel()->rebornBuid();
    EXPECT_EQ(stock(1), 6);
    EXPECT_EQ(stock(3), 4) << "none used, nothing changes";
    EXPECT_EQ(button(1)->buidNum->getComponentInChildren<engine::Text>()->text(), "x6");
}

TEST_F(DefenceMode, ANewSaveWithNothingBuiltSaysSoAndNeverFreezes) {
    sd->mysaveData.ifTchNe6 = true;
    enterDefence(1, {});
    EXPECT_TRUE(panel()->noStock->activeSelf());
    stepSeconds(3);
    EXPECT_GT(engine().time().timeScale(), 0);
}

TEST_F(DefenceMode, UnitsBuiltButInNoSlotAreToldApartBesideTheButtonsForAWhile) {
    // Set before entering with an empty choice: enterDefence clears the slots but leaves these
    // counts, so there is stock that no button offers.
    sd->sCardObj(1)->yesBuid = 6;
    sd->sCardObj(13)->yesBuid = 2;
    enterDefence(1, {});
    engine::GameObject* note = panel()->noStock.get();
    ASSERT_TRUE(note->activeInHierarchy());
    EXPECT_EQ(note->getComponentInChildren<engine::Text>()->text(), BuidUIMgr::kNotChosen);
    const engine::Rect r = engine::RectTransform::of(note)->screenRect();
    for (const auto& b : panel()->lsBdBtns) {
        const engine::Rect br = engine::RectTransform::of(b.get())->screenRect();
        // Two rectangles overlap only when they do so on both axes; the strict comparisons let
        // edges touch.
        EXPECT_FALSE(r.x < br.xMax() && br.x < r.xMax() && r.y < br.yMax() && br.y < r.yMax()) << b->name();
    }
    stepSeconds(BuidUIMgr::kNoteSeconds + 0.5);
    EXPECT_FALSE(note->activeSelf()) << "the note does not stay all battle";
}

TEST_F(DefenceMode, NothingBuiltAtAllKeepsTheBuildHint) {
    // enterDefence resets no unlisted card, so each count is cleared here.
    for (int id = 1; id <= 19; ++id) sd->sCardObj(id)->yesBuid = 0;
    enterDefence(1, {});
    EXPECT_EQ(panel()->noStock->getComponentInChildren<engine::Text>()->text(), BuidUIMgr::kNothingBuilt);
}

TEST_F(DefenceMode, AScriptedPlayerWinsLevelTwoWithBuiltUnitsAndATower) {
    enterDefence(2, {{1, 12}, {3, 8}, {7, 2}});
    int towers = 0;
    // Run by play before every half second of battle, and it returns after one action. From the
    // first wave on, towers go first; otherwise slot 1's soldiers are used up before slot 2's.
    auto moves = [&] {
        if (stock(7) > 0 && sd->nowWave >= 1) {
            drag(buttonCenter(3), screenOf({2, 0, 0}));
            // Counts drags, not placed towers; the stock check at the end proves that both were
            // used.
            ++towers;
            return;
        }
        for (int k = 1; k <= 2; ++k) {
            const int id = sd->lsBdCfg[std::size_t(k - 1)];
            if (stock(id) <= 0) continue;
            // A card stays raised while it has stock, so it is tapped only when it is down.
            if (!button(k)->ifSel) {
                tapUi(path(k));
                stepFrames(2);
            }
            const float lanes[] = {-1.5f, 2.6f, 3.6f};  // above the panel, off the heroes' start
            // The falling stock spreads the units: 12 gives x -1.2 in lane -1.5, 11 gives x -0.9
            // in lane 3.6, and 10 gives x -1.2 in lane 2.6.
            tapWorld({-1.2f + 0.3f * static_cast<float>(stock(id) % 2), lanes[stock(id) % 3], 0});
            stepFrames(1);
            return;
        }
    };
    // With false, play makes none of its own scripted moves but still picks perks, without which a
    // deal would keep the game frozen.
    EXPECT_EQ(play(false, 1500, moves), Result::victory) << "after " << elapsed << " s, wave " << maxWave;
    EXPECT_EQ(maxWave, sd->allWave);
    EXPECT_EQ(stock(7), 0);
    EXPECT_GE(towers, 1);
    EXPECT_LT(stock(1), 12);
    EXPECT_NE(ui()->cardTa1.get(), nullptr);
}

}  // namespace
