// The card screen of the lobby: opening, build queues and their timer,
// speed-up, cancel, the video fill, unlocks and the hand, all by taps.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsForge.h"
#include "core/UiTools.h"
#include "engine/Time.h"
#include "lobby/HondMgr.h"
#include "tests/lobby_cards/CardsFixture.h"

namespace {

// Opening must select card 1 by itself, without a tap on the list, so the labels, panels and frame
// checked here come from that first selection alone.
TEST_F(CardsTest, OpeningShowsCardOneAtOnce) {
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    CardMgr* m = cards();
    EXPECT_EQ(object("Canvas/kapai")->transform()->position(), ui()->onlinePos_hero);
    EXPECT_EQ(m->sel_cdID, 1);
    // The first selection draws the info panel too.
    EXPECT_EQ(engine::labelText(m->cdname), sd->getCardData(1, 1, 2));
    EXPECT_EQ(engine::labelText(m->lvBig), "1");
    EXPECT_TRUE(engine::isShown(m->insBing));
    EXPECT_FALSE(engine::isShown(m->insSkill));
    // Models are indexed from zero while card ids start at 1, so card 1 is entry 0 and card 13
    // further down is entry 12.
    EXPECT_TRUE(engine::isShown(m->lsCardModels[0]));
    EXPECT_EQ(engine::labelText(m->insB_hp), std::to_string(sd->card_Obj(1)->hp));
    EXPECT_TRUE(engine::isShown(bean(1)->kuang));

    // Another card: the spell panel, the previous card's frame goes.
    tapUi(item(13));
    // Card 13 is still locked at this progress, yet it can be selected; its caption then names the
    // level that unlocks it.
    EXPECT_EQ(m->sel_cdID, 13);
    EXPECT_FALSE(engine::isShown(bean(1)->kuang));
    EXPECT_TRUE(engine::isShown(m->insSkill));
    EXPECT_FALSE(engine::isShown(m->lsCardModels[0]));
    EXPECT_TRUE(engine::isShown(m->lsCardModels[12]));
    EXPECT_EQ(engine::labelText(bean(13)->howLockTxt), "通关1-25解锁");

    // Closing hides the models; opening again shows card 1 with its model.
    tapUi("Canvas/kapai/btnClose");
    EXPECT_FALSE(engine::isShown(m->lsCardModels[12]));
    tapUi("Canvas/menu/btnKapai");
    // The screen was closed with card 13 selected. The selection is not kept: each opening starts
    // over at card 1, and the soldier panel has to replace the spell panel again.
    EXPECT_EQ(m->sel_cdID, 1);
    EXPECT_TRUE(engine::isShown(m->lsCardModels[0]));
    EXPECT_TRUE(engine::isShown(m->insBing));
}

// One unit of card 1 takes 20 seconds, so three take 60. The test follows a queue from the dialog
// through the first finished unit to the empty queue and the file on disk.
TEST_F(CardsTest, ThreeUnitsOfCardOneTakeAMinuteAndOneIsReadyAfterTwentySeconds) {
    setGold(1000);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    tapUi(item(1));
    tapUi(act(1, "btnBuid1"));
    CardMgr* m = cards();
    const int price = CommonSet::carBuidGold(1, 1);
    ASSERT_TRUE(engine::isShown(m->buidCfm));
    // The dialog opens at the largest count allowed, the smaller of the free room and what the
    // gold pays for. With 1000 gold the room of 10 is the limit.
    EXPECT_EQ(m->numBuid, 10) << "the room of the card, all affordable";
    // At the largest count the plus button must already wear its posAddHui picture, before it is
    // tapped.
    EXPECT_EQ(engine::pictureOf(m->btnPlus), GameData::posAddHui);
    // Seven taps on minus bring the count from 10 to 3, and the total shown must follow it.
    for (int i = 0; i < 7; ++i) tapUi("Canvas/kapai/buidCfm/btnDele");
    EXPECT_EQ(engine::labelText(m->texNum), "3");
    EXPECT_EQ(engine::labelText(m->texGold), std::to_string(3 * price));
    tapUi("Canvas/kapai/buidCfm/btnYes");
    EXPECT_FALSE(engine::isShown(m->buidCfm));
    // Gold is taken for the whole order at once on Yes, not unit by unit as the timer runs.
    EXPECT_EQ(sd->mysaveData.getGold(), 1000 - 3 * price);
    EXPECT_EQ(card(1).nowBuid, 3);
    EXPECT_TRUE(card(1).ifBuiding);
    EXPECT_EQ(timeLeft(1), "01:00");
    EXPECT_TRUE(engine::isShown(bean(1)->timerNode));
    EXPECT_TRUE(engine::isShown(bean(1)->btnBuid2));

    // The two steps fall on either side of the 20 second mark: nothing is ready at 19.9 s, one
    // unit is at 20.1 s.
    stepSeconds(19.9);
    EXPECT_EQ(card(1).yesBuid, 0);
    stepSeconds(0.2);
    EXPECT_EQ(card(1).yesBuid, 1);
    EXPECT_EQ(card(1).nowBuid, 2);
    EXPECT_EQ(timeLeft(1), "00:40");
    EXPECT_EQ(engine::labelText(bean(1)->buidNum), "x1");
    // Daily task 14 counts units when they are finished, not when they are queued: three were
    // ordered, but only one counts so far.
    EXPECT_EQ(sd->getJobDt(14)->fishNum, 1);

    // 20.1 + 40 = 60.1 s, just past the end of the third unit.
    stepSeconds(40);
    EXPECT_EQ(card(1).yesBuid, 3);
    EXPECT_FALSE(card(1).ifBuiding);
    EXPECT_FALSE(engine::isShown(bean(1)->timerNode));
    // onDisk() runs a frame, flushes the pending save and parses the file, so these checks cover
    // what was stored and not just the state in memory.
    const SaveData saved = onDisk();
    EXPECT_EQ(saved.scardMsg1.yesBuid, 3);
    EXPECT_EQ(saved.scardMsg1.nowBuid, 0);
}

// The price is the whole seconds left divided by ten, rounded down, plus one: 59 gives 5 + 1 = 6
// and 60 gives 6 + 1 = 7.
struct SpeedCase {
    const char* name;
    int secondsLeft;
    int price;
};

class SpeedUp : public CardsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedUp, CostsATenthOfTheSecondsLeftPlusOne) {
    setGold(1000);
    setZuan(100);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 3);  // 60 s
    // The extra 0.05 s carries the clock just past a whole second. For 59 left it runs 1.05 s; for
    // 60 left it runs 0.05 s, too little for the countdown to move.
    stepSeconds(60 - GetParam().secondsLeft + 0.05);
    // If the countdown is not exactly at the case's value, the price below would prove nothing, so
    // the test stops here.
    ASSERT_EQ(bean(1)->tmAll, GetParam().secondsLeft);
    tapUi(act(1, "btnBuid2"));
    ASSERT_TRUE(engine::isShown(cards()->buidNow));
    EXPECT_EQ(engine::labelText(cards()->zuanTex), std::to_string(GetParam().price));
    tapUi("Canvas/kapai/buidNow/btnYes");
    EXPECT_EQ(sd->mysaveData.getZuan(), 100 - GetParam().price);
    // With 9 or 10 seconds left two units are already done and diamonds finish the third; with 59
    // or 60 they finish all three. The total is the same either way.
    EXPECT_EQ(card(1).yesBuid, 3);
    EXPECT_EQ(card(1).nowBuid, 0);
    EXPECT_FALSE(card(1).ifBuiding);
    EXPECT_EQ(sd->getJobDt(14)->fishNum, 3) << "units finished by the timer and by diamonds";
    EXPECT_FALSE(engine::isShown(bean(1)->timerNode));
}

// The values pair up around a multiple of ten, where the price steps: 59 and 60, 9 and 10.
INSTANTIATE_TEST_SUITE_P(Seconds, SpeedUp,
                         ::testing::Values(SpeedCase{"FiftyNine", 59, 6}, SpeedCase{"Sixty", 60, 7},
                                           SpeedCase{"Ten", 10, 2}, SpeedCase{"Nine", 9, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CardsTest, TooFewDiamondsFinishNothing) {
    setGold(1000);
    // One diamond short: the full 60 seconds cost 60 / 10 + 1 = 7.
    setZuan(6);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 3);
    tapUi(act(1, "btnBuid2"));
    EXPECT_EQ(engine::labelText(cards()->zuanTex), "7");
    tapUi("Canvas/kapai/buidNow/btnYes");
    // A refused payment leaves diamonds, queue and running timer as they were, and only raises the
    // shortage label.
    EXPECT_EQ(sd->mysaveData.getZuan(), 6);
    EXPECT_EQ(card(1).nowBuid, 3);
    EXPECT_TRUE(card(1).ifBuiding);
    EXPECT_TRUE(engine::isShown(cards()->buzu_zuan));
    stepSeconds(1.5);
    EXPECT_FALSE(engine::isShown(cards()->buzu_zuan)) << "the label rises and goes";
}

TEST_F(CardsTest, ConfirmingNeverChargesMoreThanThePlayerHas) {
    setGold(1000);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    tapUi(item(1));
    tapUi(act(1, "btnBuid1"));
    // The count of 10 was fixed while 1000 gold was there; the next step takes gold away under the
    // open dialog, so Yes has to check the price again.
    ASSERT_EQ(cards()->numBuid, 10);
    setGold(100);  // spent elsewhere while the dialog stood open
    tapUi("Canvas/kapai/buidCfm/btnYes");
    EXPECT_EQ(sd->mysaveData.getGold(), 100);
    // An order that cannot be paid is refused whole, not cut down. A unit costs at most 100 here,
    // since 1000 paid for ten, so the remaining 100 would have bought one.
    EXPECT_EQ(card(1).nowBuid, 0);
    EXPECT_FALSE(card(1).ifBuiding);
    EXPECT_TRUE(engine::isShown(cards()->buzu_gold));

    // Too poor for one unit: the dialog does not open.
    setGold(CommonSet::carBuidGold(1, 1) - 1);
    tapUi(act(1, "btnBuid1"));
    EXPECT_FALSE(engine::isShown(cards()->buidCfm));
    // The plus button stops at what the gold pays for.
    setGold(2 * CommonSet::carBuidGold(1, 1));
    tapUi(act(1, "btnBuid1"));
    // Now gold is the tighter limit: the card has room for 10, but the dialog opens at 2.
    EXPECT_EQ(cards()->numBuid, 2);
    tapUi("Canvas/kapai/buidCfm/btnPlus");
    EXPECT_EQ(cards()->numBuid, 2);
}

TEST_F(CardsTest, CancellingTheLastUnitRefundsItAndStopsTheTimer) {
    setGold(1000);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 2);
    // At 21 s the first unit is done and the second is one second into its 20, so the cancel hits
    // a unit already being built. It is still refunded in full.
    stepSeconds(21);
    ASSERT_EQ(card(1).yesBuid, 1);
    const int gold = sd->mysaveData.getGold();
    tapUi(act(1, "btnBuid2/btnDel"));
    EXPECT_EQ(sd->mysaveData.getGold(), gold + CommonSet::carBuidGold(1, 1));
    EXPECT_EQ(card(1).nowBuid, 0);
    EXPECT_FALSE(card(1).ifBuiding);
    EXPECT_EQ(card(1).yesBuid, 1);
    EXPECT_FALSE(engine::isShown(bean(1)->timerNode));
    // Thirty seconds would be more than enough for the cancelled unit to finish, so a timer left
    // running would show up as a second ready unit.
    stepSeconds(30);
    EXPECT_EQ(card(1).yesBuid, 1);
}

TEST_F(CardsTest, ACancelRefundsWhatTheUnitCostWhenItWasQueued) {
    setGold(1000);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 10);
    const int paid = CommonSet::carBuidGold(1, 1);
    ASSERT_EQ(sd->mysaveData.getGold(), 1000 - 10 * paid);
    // The level is changed in the save directly, from 1 to 6; startShow() then makes the bean take
    // it over, which the next check confirms.
    card(1).setLvAdd(5);  // five level-ups while the units wait
    bean(1)->startShow();
    ASSERT_EQ(bean(1)->cdlv, 6);
    // Unless the price rises with the level, a refund at the current price would look the same as
    // one at the price paid.
    ASSERT_GT(CommonSet::carBuidGold(1, 6), paid);
    const int gold = sd->mysaveData.getGold();
    // Each call removes one unit. All ten were bought at level 1, so the refunds add up to 10 *
    // paid, and removing the last one ends the building.
    for (int i = 0; i < 10; ++i) bean(1)->clDelet();
    EXPECT_EQ(sd->mysaveData.getGold(), gold + 10 * paid);
    EXPECT_FALSE(card(1).ifBuiding);
}

// Prices are remembered per unit, not per queue: two units bought at level 1 and one at level 2
// share a queue and must keep their own prices in the save file.
TEST_F(CardsTest, AQueueKeepsThePricesThroughARestart) {
    setGold(1000);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 2);
    const int first = CommonSet::carBuidGold(1, 1);
    card(1).setLvAdd(1);
    bean(1)->startShow();
    queue(1, 1);
    const int second = CommonSet::carBuidGold(1, 2);
    // restart() closes the lobby, flushes the save and builds the game state anew from the same
    // data folder, so the prices can only come from the file.
    restart();
    tapUi("Canvas/menu/btnKapai");
    ASSERT_EQ(card(1).nowBuid, 3);
    const int gold = sd->mysaveData.getGold();
    bean(1)->clDelet();
    EXPECT_EQ(sd->mysaveData.getGold(), gold + second) << "the last queued unit goes first";
    bean(1)->clDelet();
    bean(1)->clDelet();
    // Removal runs from the back of the queue: the level 2 unit first, then the two from level 1.
    EXPECT_EQ(sd->mysaveData.getGold(), gold + second + 2 * first);
}

TEST_F(CardsTest, AQueueFromAnOlderSaveRefundsNoMoreThanTheFirstLevelPrice) {
    card(1).lv = 4;
    card(1).nowBuid = 2;
    card(1).ifBuiding = true;
    // An empty lsPaid beside two queued units stands for a queue without recorded prices. It is
    // set before the lobby opens, so the screen starts from it.
    card(1).lsPaid.clear();
    setGold(0);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    bean(1)->clDelet();
    // The card is at level 4, but what its units cost is unknown. The refund falls back to the
    // level 1 price, so levelling up cannot turn a cancel into a profit.
    EXPECT_EQ(sd->mysaveData.getGold(), CommonSet::carBuidGold(1, 1));
    EXPECT_EQ(card(1).nowBuid, 1);
}

// The speed-up dialog belongs to the card it was opened for. Following the selection at the moment
// of Yes would charge card 5's price and finish card 1's queue.
TEST_F(CardsTest, TheSpeedUpFinishesTheCardItWasPricedFor) {
    setGold(5000);
    setZuan(100);
    card(5).lv = 1;
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 1);  // 20 s: 3 diamonds
    tapUi(item(5));
    tapUi(act(5, "btnBuid1"));
    tapUi("Canvas/kapai/buidCfm/btnYes");  // as many as there is room for
    const int queued = card(5).nowBuid;
    // Card 5 needs more than one unit queued, so that its price differs from the 3 diamonds card 1
    // would cost (20 / 10 + 1).
    ASSERT_GT(queued, 1);
    tapUi(act(5, "btnBuid2"));
    const int price = std::stoi(engine::labelText(cards()->zuanTex));
    ASSERT_EQ(price, bean(5)->tmAll / 10 + 1);
    ASSERT_GT(price, 3);
    tapUi(item(1));  // the card list stays tappable under the dialog
    ASSERT_EQ(cards()->sel_cdID, 1);
    tapUi("Canvas/kapai/buidNow/btnYes");
    EXPECT_EQ(sd->mysaveData.getZuan(), 100 - price);
    EXPECT_EQ(card(5).nowBuid, 0);
    EXPECT_EQ(card(5).yesBuid, queued);
    EXPECT_EQ(card(1).nowBuid, 1) << "the selected card keeps its queue";
}

// Progress on the current unit is kept in gotm as seconds spent, not as a finishing time, so time
// outside the lobby adds nothing to it.
TEST_F(CardsTest, QueuesRunOnlyWhileTheLobbyRuns) {
    setGold(1000);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 3);
    stepSeconds(10.05);
    ASSERT_EQ(card(1).gotm, 10);

    // A battle: its time does not count.
    sd->reInitGameData(1, 3, GameData::RoundMod::basic);
    engine().scenes().loadScene("Battle2");
    waitForScene("Battle2");
    // The battle is given many frames to run; gotm must still read 10 after them.
    stepFrames(30 * 60);
    EXPECT_EQ(card(1).gotm, 10);
    EXPECT_EQ(card(1).yesBuid, 0);
    EXPECT_TRUE(sd->ifUpCdTM);
    engine().time().setTimeScale(1);  // as the battle does on its way back
    engine().scenes().loadScene(kLobbySceneName);
    waitForScene(kLobbySceneName);
    stepFrames(2);
    // 60 seconds for three units less the 10 already spent. ifUpCdTM, true during the battle, is
    // false again once the lobby runs.
    EXPECT_EQ(timeLeft(1), "00:50");
    EXPECT_FALSE(sd->ifUpCdTM);

    // A closed game: neither does its time.
    restart();
    EXPECT_EQ(card(1).gotm, 10);
    EXPECT_EQ(timeLeft(1), "00:50");
    // 10 s before the battle and 10 s after the restart make up the 20 of the first unit; two
    // units, 40 s, remain.
    stepSeconds(10.05);
    EXPECT_EQ(card(1).yesBuid, 1);
    EXPECT_EQ(timeLeft(1), "00:40");
    EXPECT_EQ(onDisk().scardMsg1.yesBuid, 1);
}

TEST_F(CardsTest, TheVideoFillsEveryUnlockedCard) {
    setGold(1000);
    card(4).setLv(1);
    // Card 1 starts with 4 ready and gets 3 queued, card 4 starts empty, and card 2 stays locked,
    // so one video meets each situation.
    card(1).yesBuid = 4;
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 3);
    loadVideo();
    const int task = sd->getJobDt(14)->fishNum;
    tapUi("Canvas/kapai/btnOneKey");
    ASSERT_TRUE(engine::isShown(cards()->uiSureVedio));
    tapUi("Canvas/kapai/uiSureVedio/btnYes");
    watchVideo();
    EXPECT_FALSE(engine::isShown(cards()->uiSureVedio));
    // The fill goes to the card's limit and takes the queue with it: 10 ready and none waiting,
    // not 10 plus 3.
    EXPECT_EQ(card(1).yesBuid, 10);
    EXPECT_EQ(card(1).nowBuid, 0);
    EXPECT_FALSE(card(1).ifBuiding);
    EXPECT_EQ(card(4).yesBuid, 6);
    EXPECT_EQ(card(2).yesBuid, 0) << "a locked card is skipped";
    // The task counts only units the fill added: 4 to 10 is 6 for card 1, and 0 to 6 is 6 for card
    // 4, whose limit is 6.
    EXPECT_EQ(sd->getJobDt(14)->fishNum, task + 6 + 6);
    EXPECT_EQ(engine::labelText(bean(1)->buidNum), "x10");
    EXPECT_EQ(onDisk().scardMsg4.yesBuid, 6);
}

// Without a loaded video, Yes gives no units and leaves the dialog open; No is the way out.
TEST_F(CardsTest, NoVideoLoadedTheButtonDoesNothing) {
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    tapUi("Canvas/kapai/btnOneKey");
    tapUi("Canvas/kapai/uiSureVedio/btnYes");
    stepSeconds(2);
    EXPECT_EQ(card(1).yesBuid, 0);
    EXPECT_TRUE(engine::isShown(cards()->uiSureVedio));
    tapUi("Canvas/kapai/uiSureVedio/btnNo");
    EXPECT_FALSE(engine::isShown(cards()->uiSureVedio));
}

TEST_F(CardsTest, CardsTwoAndTwelveComeWithTheThirdClearedLevel) {
    openLobby();
    EXPECT_EQ(card(2).lv, 0);
    EXPECT_EQ(card(12).lv, 0);
    EXPECT_EQ(sd->mysaveData.lsHandCardCfg, (std::vector<int>{1}));
    // Progress changes while the lobby is open, as no battle is played here; the cards are
    // expected after the refresh on closing.
    sd->mysaveData.unlock_sc1_lv1 = 3;
    tapUi("Canvas/menu/btnKapai");
    tapUi("Canvas/kapai/btnClose");  // the refresh on closing
    EXPECT_EQ(card(2).lv, 1);
    EXPECT_EQ(card(12).lv, 1);
    EXPECT_EQ(sd->mysaveData.lsHandCardCfg, (std::vector<int>{1, 2, 12}));
    EXPECT_EQ(engine::pictureOf(bean(2)->logo), CommonSet::getCdYesLg(2));
    // A second start must neither lose the two cards nor add them to the hand again.
    restart();
    EXPECT_EQ(card(12).lv, 1);
    EXPECT_EQ(sd->mysaveData.lsHandCardCfg, (std::vector<int>{1, 2, 12}));
}

TEST_F(CardsTest, UnlockingWithShardsJoinsTheHandUpToEight) {
    SaveData& sv = sd->mysaveData;
    // Seven cards leave one place in a hand of eight: card 11 takes it, and card 14 finds the hand
    // full.
    sv.lsHandCardCfg = {1, 2, 3, 4, 5, 6, 8};
    for (int id : sv.lsHandCardCfg) card(id).setLv(1);
    card(11).setSp(50);
    card(14).setSp(20);
    card(16).setSp(20);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    EXPECT_TRUE(engine::isShown(bean(11)->yuan)) << "can be unlocked";
    tapUi(item(11));
    EXPECT_EQ(engine::labelText(bean(11)->btnUpTxt), "解锁");
    tapUi(act(11, "btnUp"));
    EXPECT_EQ(card(11).lv, 1);
    // The unlock uses up the shards: all 50 are gone.
    EXPECT_EQ(card(11).sp, 0);
    EXPECT_EQ(sv.lsHandCardCfg.size(), 8u);
    EXPECT_EQ(sv.lsHandCardCfg.back(), 11);
    EXPECT_EQ(engine::labelText(cards()->lvBig), "1");

    tapUi(item(14));
    tapUi(act(14, "btnUp"));
    // A full hand does not block the unlock itself, only the joining.
    EXPECT_EQ(card(14).lv, 1);
    EXPECT_EQ(sv.lsHandCardCfg.size(), 8u) << "a ninth card stays out of the hand";
    EXPECT_EQ(std::count(sv.lsHandCardCfg.begin(), sv.lsHandCardCfg.end(), 14), 0);

    // Levelling up takes the shards and advances the daily task.
    card(14).setSp(100);
    // The shards were written straight to the save, so the screen is redrawn before the button is
    // used. The same button that unlocked the card now levels it up.
    cards()->doInit();
    tapUi(item(14));
    const int task = sd->getJobDt(10)->fishNum;
    tapUi(act(14, "btnUp"));
    EXPECT_EQ(card(14).lv, 2);
    EXPECT_EQ(sd->getJobDt(10)->fishNum, task + 1);
    EXPECT_EQ(engine::labelText(cards()->lvBig), "2");
    EXPECT_EQ(onDisk().scardMsg14.lv, 2);
}

TEST_F(CardsTest, ConditionCardsWaitForTheirLevels) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.ifPassCom_1 = true;
    // One level short of the 2-10 that card 6 asks for.
    sv.unlock_sc2_lv1 = 9;
    card(6).setSp(100);
    card(15).setSp(30);  // spells 11 and 15 need 50 shards
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    tapUi(item(6));
    EXPECT_EQ(engine::labelText(bean(6)->howLockTxt), "通关2-10解锁");
    tapUi(act(6, "btnUp"));
    // 100 shards do not stand in for the missing level. Card 15 fails the other way, on shards: 30
    // of 50.
    EXPECT_EQ(card(6).lv, 0);
    tapUi(item(15));
    tapUi(act(15, "btnUp"));
    EXPECT_EQ(card(15).lv, 0);

    sv.unlock_sc2_lv1 = 10;
    tapUi("Canvas/kapai/btnClose");  // the refresh on closing
    tapUi("Canvas/menu/btnKapai");
    EXPECT_EQ(engine::labelText(bean(6)->upTxtLock), "可解锁");
    EXPECT_TRUE(engine::isShown(bean(6)->upTxtLock));
    // Unlike cards 2 and 12, this card does not come by itself: reaching the level makes it
    // unlockable, and the player still taps the button.
    tapUi(item(6));
    tapUi(act(6, "btnUp"));
    EXPECT_EQ(card(6).lv, 1);
}

TEST_F(CardsTest, TheCardBadgeFollowsWhatCanBeDone) {
    openLobby();
    HondMgr* hd = ui()->hdMgr->getComponent<HondMgr>();
    // The badge starts off, so that its appearance below can only come from the shards added in
    // between.
    EXPECT_FALSE(hd->btnKapTan->activeSelf());
    card(1).setSp(100);
    tapUi("Canvas/menu/btnKapai");
    tapUi("Canvas/kapai/btnClose");
    EXPECT_TRUE(hd->btnKapTan->activeSelf());
}

// Three units are ready, so the tutorial call offers the remaining 10 - 3 = 7, all covered by 2000
// gold.
TEST_F(CardsTest, TutorialBuildFillsCardOneAndAFullCardBuildsNothing) {
    setGold(2000);
    card(1).yesBuid = 3;
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    bean(1)->clBuidTch1();
    CardMgr* m = cards();
    ASSERT_TRUE(engine::isShown(m->buidCfm));
    EXPECT_EQ(m->numBuid, 7);
    EXPECT_EQ(engine::pictureOf(m->btnPlus), GameData::posAddHui);
    tapUi("Canvas/kapai/buidCfm/btnYes");
    EXPECT_EQ(card(1).nowBuid, 7);
    EXPECT_EQ(sd->mysaveData.getGold(), 2000 - 7 * CommonSet::carBuidGold(1, 1));

    bean(1)->clBuidTch1();  // ten ready or queued: a count of 0
    EXPECT_EQ(m->numBuid, 0);
    const int gold = sd->mysaveData.getGold();
    // Yes with a count of 0 must be harmless: no unit joins the queue and no gold moves.
    tapUi("Canvas/kapai/buidCfm/btnYes");
    EXPECT_EQ(card(1).nowBuid, 7);
    EXPECT_EQ(sd->mysaveData.getGold(), gold);
}

TEST_F(CardsTest, ASaveResetRedrawsTheCards) {
    setGold(1000);
    card(5).setLv(1);
    openLobby();
    tapUi("Canvas/menu/btnKapai");
    queue(1, 2);
    // The reset replaces the saved data under an open card screen with a running queue;
    // DoByReset() then has to bring the beans in line with it.
    sd->ResetData(engine::DateTime(2026, 12, 18, 9, 30, 0));
    ui()->DoByReset();
    EXPECT_EQ(card(5).lv, 0);
    EXPECT_EQ(engine::pictureOf(bean(5)->logo), CommonSet::getCdNotLg(5));
    EXPECT_FALSE(card(1).ifBuiding);
    // Just over a second gives the countdown time to tick, so a bean still holding its old queue
    // would show its timer again.
    stepSeconds(1.1);
    EXPECT_FALSE(engine::isShown(bean(1)->timerNode));
    EXPECT_EQ(bean(1)->tmAll, 0);
}

}  // namespace
