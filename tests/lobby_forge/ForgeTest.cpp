// The forge through the lobby: its menu button, cells, count buttons, forge
// button and close button, and the stock in the save after a restart.
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "core/TextsNames.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "lobby/EquipBean.h"
#include "lobby/ZhuzaoMgr.h"
#include "lobby/pageCtrl.h"
#include "tests/lobby_forge/ForgeFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Tests drive the forge panel by taps and compare what it shows with what the save holds. A test
// first stocks pieces, materials and gold, then calls openForge, because the count offered is
// worked out from the save as the panel opens. It then picks a cell with tapPiece, taps the
// recipe's buttons and reads both the ZhuzaoMgr fields and the stock. Amounts are mostly multiples
// of ZhuzaoMgr::recipeOf, so the expected counts hold whatever the recipe costs. Some tests end
// with restart to show that the result reached the file.
class Forge : public ForgeLobby {
protected:
    void openForge() {
        unlockForge();
        openLobby();
        tapUi("Canvas/menu/btnZhuzao");
        stepFrames(1);
    }
    ZhuzaoMgr* forge() { return ui()->zhuzao->getComponent<ZhuzaoMgr>(); }
    // The cell of a piece: its tab first, then its page.
    void tapPiece(int id) {
        const char* tab = id <= 34 ? "btWq" : id <= 51 ? "btFj" : "btShi";
        const char* node = id <= 34 ? "wqNode" : id <= 51 ? "fjNode" : "shiNode";
        const int first = id <= 34 ? 1 : id <= 51 ? 35 : 52;
        // The tab is tapped only when its plain button is found: btWq is inactive while the weapon
        // tab is open, with btWq_s shown in its place.
        if (engine().find(std::string("Canvas/zhuzao/") + tab)) {
            tapUi(std::string("Canvas/zhuzao/") + tab);
            stepFrames(1);  // the pager sets itself up once shown
        }
        const int page = (id - first) / 12;
        auto* pc = engine().find(std::string("Canvas/zhuzao/") + node + "/" + node + "View")->getComponent<pageCtrl>();
        pc->pageTo(page);
        stepFrames(1);
        // Page nodes are numbered from 1 while pageTo counts from 0, hence the + 1.
        tapUi(std::string("Canvas/zhuzao/") + node + "/" + node + "View/row/page" + std::to_string(page + 1) + "/eq" +
              std::to_string(id));
    }
    // Ids start at 1 and the vectors at 0, so piece 5 is written to lsEquip[4]. An id of 0 would
    // wrap to a huge index, so a recipe without a second material must not be passed on to
    // material().
    void stock(int id, int n) { sd->mysaveData.lsEquip[static_cast<std::size_t>(id - 1)] = n; }
    void material(int id, int n) { sd->mysaveData.lsDropCai[static_cast<std::size_t>(id - 1)] = n; }
    // The picture tells whether the button is live: btnPos_lan when something can be forged,
    // btnPos_hui when the count is 0.
    std::string forgeButtonLook() { return engine::pictureOf(forge()->btnHech); }
};

TEST_F(Forge, OpeningSelectsPieceThreeOnTheWeaponTabWithTheCountAtItsMaximum) {
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipeOf(3);
    ASSERT_EQ(r.material1, 1);
    // One piece more than two forges need and gold for five: the odd piece must not round the
    // count up, and the smaller ratio, 2, wins.
    stock(1, r.materialAmount * 2 + 1);
    setGold(r.coinCost * 5);
    openForge();
    ZhuzaoMgr* z = forge();
    EXPECT_EQ(z->showID, 3);
    EXPECT_EQ(z->numHeMax, 2);
    EXPECT_EQ(text(z->txtUp), "2");
    EXPECT_TRUE(active(z->wqNode));
    EXPECT_FALSE(active(z->fjNode));
    EXPECT_FALSE(active(z->shiNode));
    EXPECT_TRUE(active(z->btWq_s));
    EXPECT_FALSE(active(z->btWq));
    EXPECT_EQ(forgeButtonLook(), GameData::btnPos_lan);
    EXPECT_FALSE(active(z->midNode)) << "piece 3 needs no second material";
}

// The three amounts are numbers of forges that each ingredient covers, not raw stock. In "gold"
// the pieces and the material are enough for 9 and the gold for 4, so 4 is expected.
struct LimitCase {
    const char* name;
    int pieces, units, goldTimes;
    int expected;
};

class ForgeLimit : public Forge, public ::testing::WithParamInterface<LimitCase> {};

// Piece 5 needs pieces, a second material and gold: the count is the smallest ratio.
TEST_P(ForgeLimit, CountIsTheSmallestOfPiecesMaterialAndGold) {
    const LimitCase& c = GetParam();
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipeOf(5);
    // The case only means something if piece 5 has a second material; an id of 0 would also make
    // material() index before the start.
    ASSERT_GT(r.material2, 0);
    stock(r.material1, c.pieces * r.materialAmount);
    material(r.material2, c.units * r.material2Amount);
    setGold(c.goldTimes * r.coinCost);
    openForge();
    tapPiece(5);
    ZhuzaoMgr* z = forge();
    EXPECT_EQ(z->showID, 5);
    EXPECT_EQ(z->numHeMax, c.expected);
    EXPECT_EQ(text(z->txtUp), std::to_string(c.expected));
    EXPECT_EQ(z->canHech, c.expected > 0);
    EXPECT_EQ(forgeButtonLook(), c.expected > 0 ? GameData::btnPos_lan : GameData::btnPos_hui);
    EXPECT_TRUE(active(z->midNode));
    EXPECT_EQ(text(z->nCaiAll), std::to_string(c.units * r.material2Amount));
    // Nothing forgeable: the forge button takes nothing.
    if (c.expected == 0) {
        // In "noGold" the gold is 0 before and after, so there the piece count is what shows that
        // nothing was forged.
        const int gold = sd->mysaveData.getGold();
        tapUi("Canvas/zhuzao/recipe/btnHech");
        EXPECT_EQ(sd->mysaveData.getGold(), gold);
        EXPECT_EQ(CommonSet::getEquipSata(5), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForgeLimit,
                         ::testing::Values(LimitCase{"pieces", 2, 9, 9, 2}, LimitCase{"material", 9, 3, 9, 3},
                                           LimitCase{"gold", 9, 9, 4, 4}, LimitCase{"noPieces", 0, 9, 9, 0},
                                           LimitCase{"noMaterial", 9, 0, 9, 0}, LimitCase{"noGold", 9, 9, 0, 0}),
                         CaseName{});

TEST_F(Forge, ForgingTakesEveryIngredientAdvancesTasksAndIsSavedAfterARestart) {
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipeOf(5);
    stock(r.material1, 3 * r.materialAmount);
    // The spare unit here and the 10 gold below must survive, which shows that exactly three
    // forges were paid for.
    material(r.material2, 3 * r.material2Amount + 1);
    setGold(3 * r.coinCost + 10);
    // Forging advances tasks 7 and 8 alike and both start from the same count, so this one
    // baseline serves the checks on task 8 too.
    const int task7 = sd->getJobDt(7)->fishNum;
    openForge();
    tapPiece(5);
    ASSERT_EQ(forge()->numAddAft, 3);
    // Minus and plus move the count within 0 and the maximum.
    tapUi("Canvas/zhuzao/recipe/btnJian");
    EXPECT_EQ(text(forge()->txtUp), "2");
    tapUi("Canvas/zhuzao/recipe/btnAdd");
    // From 2 the first plus reaches 3 and this second one must stay there, as 3 is the maximum.
    tapUi("Canvas/zhuzao/recipe/btnAdd");
    EXPECT_EQ(text(forge()->txtUp), "3");
    tapUi("Canvas/zhuzao/recipe/btnHech");

    EXPECT_EQ(CommonSet::getEquipSata(5), 3);
    EXPECT_EQ(CommonSet::getEquipSata(r.material1), 0);
    EXPECT_EQ(CommonSet::getCaidSata(r.material2), 1);
    EXPECT_EQ(sd->mysaveData.getGold(), 10);
    EXPECT_EQ(sd->getJobDt(7)->fishNum, task7 + 3);
    EXPECT_EQ(sd->getJobDt(8)->fishNum, task7 + 3);
    EXPECT_EQ(forge()->numAddAft, 0) << "the count is the new maximum";
    EXPECT_EQ(forgeButtonLook(), GameData::btnPos_hui);

    restart();
    EXPECT_EQ(CommonSet::getEquipSata(5), 3);
    EXPECT_EQ(CommonSet::getEquipSata(r.material1), 0);
    EXPECT_EQ(CommonSet::getCaidSata(r.material2), 1);
    EXPECT_EQ(sd->mysaveData.getGold(), 10);
    EXPECT_EQ(sd->getJobDt(8)->fishNum, task7 + 3);
}

TEST_F(Forge, EachForgedPieceIsRecordedOnceInTheSave) {
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipeOf(5);
    stock(r.material1, 2 * r.materialAmount);
    material(r.material2, 2 * r.material2Amount);
    setGold(2 * r.coinCost);
    openForge();
    tapPiece(5);
    // Lowering the count to 1 splits the work over two taps. After the first, the count becomes
    // the new maximum, again 1, so the second tap forges the other piece.
    tapUi("Canvas/zhuzao/recipe/btnJian");
    ASSERT_EQ(forge()->numAddAft, 1);
    tapUi("Canvas/zhuzao/recipe/btnHech");
    tapUi("Canvas/zhuzao/recipe/btnHech");
    ASSERT_EQ(CommonSet::getEquipSata(5), 2);
    // Two were forged, yet the list holds the id a single time.
    EXPECT_EQ(sd->mysaveData.lsZhuzao, std::vector<int>{5});
    restart();
    EXPECT_EQ(sd->mysaveData.lsZhuzao, std::vector<int>{5});
}

// Twelve at once finish tasks 7 and 8 together; a suit piece of achievement 9 counts once.
TEST_F(Forge, TwelveAtOnceFinishTasksSevenAndEightAndTheAchievementCountsOnce) {
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipeOf(64);
    ASSERT_GT(r.material1, 0);
    stock(r.material1, 12 * r.materialAmount);
    // The second material is optional in a recipe; 0 means none, and there is nothing to stock.
    if (r.material2 > 0) material(r.material2, 12 * r.material2Amount);
    setGold(12 * r.coinCost);
    const int score = sd->getScoreDt(9)->fishNum;
    openForge();
    tapPiece(64);
    ASSERT_EQ(forge()->numAddAft, 12);
    tapUi("Canvas/zhuzao/recipe/btnHech");
    EXPECT_EQ(CommonSet::getEquipSata(64), 12);
    // Step 1 is a finished task whose reward is still to be claimed; claiming moves it to 2.
    EXPECT_EQ(sd->getJobDt(7)->step, 1);
    EXPECT_EQ(sd->getJobDt(8)->step, 1);
    // One more, not twelve: the achievement counts the kind of piece, not the number made.
    EXPECT_EQ(sd->getScoreDt(9)->fishNum, score + 1);
}

// Gold spent elsewhere after the count was chosen: the forge takes only what is there.
TEST_F(Forge, TheForgeNeverTakesMoreThanThePlayerHolds) {
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipeOf(3);
    stock(1, 6 * r.materialAmount);
    setGold(3 * r.coinCost);
    openForge();
    ASSERT_EQ(forge()->numAddAft, 3);
    // The count of 3 was chosen with gold for three. At the tap the gold covers one forge with 1
    // left over, so one piece is made and only one recipe's worth of piece 1 goes from the six
    // held.
    setGold(r.coinCost + 1);
    tapUi("Canvas/zhuzao/recipe/btnHech");
    EXPECT_EQ(CommonSet::getEquipSata(3), 1);
    EXPECT_EQ(sd->mysaveData.getGold(), 1);
    EXPECT_EQ(CommonSet::getEquipSata(1), 5 * r.materialAmount);
}

class ForgeBase : public Forge, public ::testing::WithParamInterface<int> {};

TEST_P(ForgeBase, BasePiecesAreNeverForgeable) {
    const int id = GetParam();
    // Every piece, every material and the gold are plentiful, so a shortage cannot be the reason
    // for the refusal.
    for (int k = 1; k <= 68; ++k) stock(k, 50);
    for (int k = 1; k <= 14; ++k) material(k, 50);
    setGold(10'000'000);
    openForge();
    tapPiece(id);
    ZhuzaoMgr* z = forge();
    EXPECT_EQ(z->showID, id);
    EXPECT_FALSE(z->canHech);
    EXPECT_EQ(text(z->txtUp), "0");
    EXPECT_EQ(text(z->txtAll), "0");
    EXPECT_EQ(text(z->txtNeed), "0");
    EXPECT_EQ(forgeButtonLook(), GameData::btnPos_hui);
    tapUi("Canvas/zhuzao/recipe/btnAdd");
    EXPECT_EQ(text(z->txtUp), "0");
    tapUi("Canvas/zhuzao/recipe/btnHech");
    // The 50 put in stock are unchanged, so the tap neither made nor used up the piece.
    EXPECT_EQ(CommonSet::getEquipSata(id), 50);
    EXPECT_FALSE(ZhuzaoMgr::canForgeOnce(id));
    z->ifShowTan();
    // This list is indexed by the id itself, unlike lsEquip and lsEqBeans, which use the id less
    // one.
    EXPECT_FALSE(z->lsEqHdStat[static_cast<std::size_t>(id)]);
}

// Two pieces from the first tab and the first piece of each of the other two, so tapPiece goes
// through all three tabs.
INSTANTIATE_TEST_SUITE_P(Pieces, ForgeBase, ::testing::Values(1, 2, 35, 52));

TEST_F(Forge, TheBadgeIsSetWhenThePanelCloses) {
    stock(1, 4);
    setGold(5000);
    openForge();
    ASSERT_TRUE(ZhuzaoMgr::canForgeOnce(3));
    // The menu's badge stays off while the panel is open, even though piece 3 can already be
    // forged; only its cell shows it.
    EXPECT_FALSE(active(badges()->btnZhuzTan));
    EXPECT_TRUE(active(forge()->lsEqBeans[2]->yuan)) << "piece 3's cell shows its dot";
    // Piece 5 also needs a second material, which is not stocked here, so its cell has no dot.
    EXPECT_FALSE(active(forge()->lsEqBeans[4]->yuan));
    tapUi("Canvas/zhuzao/btnClose");
    EXPECT_TRUE(active(badges()->btnZhuzTan));
    // Closing is checked by position: the panel is moved to its parking place.
    EXPECT_EQ(ui()->zhuzao->transform()->position(), ui()->offlinePos_hero);
}

TEST_F(Forge, InfoPopUpsNameThePieceItsSuitAndTheMaterial) {
    openForge();
    tapUi("Canvas/zhuzao/recipe/logoZao");
    ZhuzaoMgr* z = forge();
    EXPECT_TRUE(active(z->equipShow));
    EXPECT_EQ(text(z->insName), sd->getEquipData(3, "equip_name"));
    EXPECT_EQ(text(z->insTxt1), sd->getEquipData(3, "distribute") + "+" + sd->getEquipData(3, "effect1"));
    tapUi("Canvas/zhuzao/equipShow/btnOk");
    EXPECT_FALSE(active(z->equipShow));

    // Selects the piece directly, without its tab and page. The same logo then opens the suit
    // pop-up instead of the plain one.
    z->clEquip(10);  // a magic weapon of the mithril suit
    tapUi("Canvas/zhuzao/recipe/logoZao");
    EXPECT_TRUE(active(z->equipShowSuit));
    EXPECT_EQ(text(z->stType), GameData::suitMiyin[0]);
    EXPECT_EQ(text(z->stIns1), GameData::suitMiyin[2]);
    tapUi("Canvas/zhuzao/equipShowSuit/btnOk");

    // Piece 10 must still be selected here, because piece 3 has no second material and hides
    // midNode.
    tapUi("Canvas/zhuzao/recipe/midNode/midlogo");
    EXPECT_TRUE(active(z->equipShowCai));
    EXPECT_EQ(text(z->caiName), CommonSet::getCaiName(z->ncaiID));
}

}  // namespace
