// The first battle's lessons on the real battle scene: the intro, the coin
// arithmetic of the summon lessons, the outro, and the battle screen's guards.
#include <algorithm>
#include <string>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "combat/ToweCtrl.h"
#include "combat/csk_luolei.h"
#include "core/CommonSet.h"
#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "heroes/HeroBase.h"
#include "tests/support/FreshGameTest.h"
#include "tutorial/HerBaseNoSee.h"
#include "tutorial/OutAddTch.h"
#include "tutorial/PanelFashi.h"
#include "tutorial/PanelHuan.h"
#include "tutorial/PanelJuji.h"
#include "tutorial/PanelNeZhao.h"
#include "tutorial/PanelNew1.h"
#include "tutorial/PanelNew2.h"
#include "tutorial/TeachMv.h"
#include "tutorial/TeachSk.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/TextsTutorial.h"

namespace {

using H = GameData::HeroType;

// Runs the lessons on the real scene. Unlike GameTest, it does not switch the lesson flags off. sd
// is ready after SetUp, but ui stays null until enter has loaded the battle, so each test calls
// enter, directly or through openDragonSwitch, before it touches the screen.
class FirstBattle : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        registerGameScenes(engine());
        sd = SingtonData::getInstance();
    }
    void TearDown() override {
        FreshGameTest::TearDown();
    }
    // Level 1-1 with the change step open up to the knight's switch buttons
    // (nullptr when the step does not get there).
    PanelHuan* openDragonSwitch() {
        enter();
        ui->showTianlong();
        // Waits are counted in frames from here on, because the open lesson sets the time scale to
        // 0 and stepSeconds throws then.
        if (!until([&] { return shown(ui->teach12); }, 200)) return nullptr;
        auto* p = on<PanelHuan>(ui->teach12);
        if (!until([&] { return p->step == 1 && p->canClickNext; }, 60 * 20)) return nullptr;
        p->dobyStep();
        p->clQuan();
        return p;
    }
    // Level 1-1 of a new save (or another level), the battle screen started.
    void enter(int round = 1) {
        sd->initDataRd1();
        // Set before the scene loads, so that the battle screen starts on this round.
        sd->roundNum = round;
        loadScene("Battle2");
        stepFrames(2);
        ui = UIManager::GetInstance();
        ASSERT_NE(ui, nullptr);
    }
    // Accepts an empty reference and answers false. on() has no such check: its reference must
    // hold an object, and its result is null when the component is missing.
    bool shown(const engine::Ref<engine::GameObject>& r) { return r.get() && r->activeInHierarchy(); }
    template <class T> T* on(const engine::Ref<engine::GameObject>& r) { return r->getComponent<T>(); }
    // Frames until `done` or `frames` have passed.
    template <class F> bool until(F done, int frames = 600) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // it is tested once more on return. It must therefore bear being called twice in the same
        // frame. With a limit of 10, the last test comes after the tenth step.
        for (int i = 0; i < frames && !done(); ++i) stepFrames(1);
        return done();
    }
    float scale() { return engine().time().timeScale(); }

    SingtonData* sd = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(FirstBattle, IntroSpeaksInTurnThenSummonsTheKnightAndOpensTheWalkStep) {
    enter();
    EXPECT_FALSE(shown(ui->btnPause));
    EXPECT_FALSE(shown(ui->showTchNe1));
    stepSeconds(0.25);
    ASSERT_TRUE(shown(ui->showTchNe1));
    auto* intro = on<PanelNew1>(ui->showTchNe1);
    stepFrames(1);
    EXPECT_EQ(intro->step, 1);
    // State 1 becomes 11 once its text is complete, and about a second later state 2 begins. In
    // the same way 21 is the second text complete.
    ASSERT_TRUE(until([&] { return intro->step == 11; }));
    EXPECT_EQ(intro->texShowFs->getComponent<engine::Text>()->text(), "快醒醒~");
    EXPECT_TRUE(shown(intro->logFs));
    stepSeconds(1.05);
    EXPECT_EQ(intro->step, 2);
    EXPECT_TRUE(shown(intro->logQs));
    EXPECT_FALSE(shown(intro->logFs));
    // The skip control completes a revealing text within two ticks.
    intro->test();
    stepSeconds(0.25);
    EXPECT_EQ(intro->step, 21);
    ASSERT_TRUE(until([&] { return intro->step == 5; }, 60 * 20));
    EXPECT_FALSE(shown(ui->teach2));
    intro->test();  // in state 5: closes at once
    EXPECT_FALSE(shown(ui->showTchNe1));
    EXPECT_EQ(sd->nowWave, 1);
    // Together with the 0.1 s below, this brackets the delay: the walk step is still closed 0.35 s
    // after the intro ends and open at 0.45 s.
    stepSeconds(0.35);
    EXPECT_FALSE(shown(ui->teach2));
    stepSeconds(0.1);
    EXPECT_TRUE(shown(ui->teach2));
    stepSeconds(2.5);
    engine::GameObject* knight = engine().findWithTag(GameData::heroTagQishi);
    ASSERT_NE(knight, nullptr);
    // The walk point lies inside the field; the waves start on arrival only.
    auto* walk = on<TeachMv>(ui->teach2);
    EXPECT_TRUE(CommonSet::inScene(walk->thisPos));
    SpawnManager* spm = tagged<SpawnManager>(GameData::tagSpwan);
    EXPECT_TRUE(spm->guaiStructList.empty());
    walk->clQuan();
    ASSERT_TRUE(until([&] { return !shown(ui->teach2); }, 60 * 10));
    const engine::Vec3 p = knight->transform()->position();
    // Arrival is measured in the field's plane, without z, and within one unit of the walk point.
    EXPECT_LT((engine::Vec2{p.x, p.y} - engine::Vec2{walk->thisPos.x, walk->thisPos.y}).length(), 1.0f);
    stepFrames(30);
    EXPECT_FALSE(spm->guaiStructList.empty()) << "the waves start on arrival";
}

// A tap on the ring while the knight is still coming out of its portal sends it
// all the same: the walk step does not wait for a second tap.
TEST_F(FirstBattle, TheWalkRingTappedWhileTheKnightArrivesSendsItAllTheSame) {
    enter();
    stepSeconds(0.25);
    auto* intro = on<PanelNew1>(ui->showTchNe1);
    // No text is skipped here, so the intro needs longer to reach its last state; the limit is
    // 1800 frames.
    ASSERT_TRUE(until([&] { return intro->step == 5; }, 60 * 30));
    intro->test();
    ASSERT_TRUE(until([&] { return shown(ui->teach2); }, 60));
    auto* walk = on<TeachMv>(ui->teach2);
    // Steps singly and stops at the first frame in which the knight can be found, so that the tap
    // falls during its arrival. A longer step could miss that moment.
    for (int f = 0; f < 60 * 3 && !engine().findWithTag(GameData::heroTagQishi); ++f) stepFrames(1);
    ASSERT_NE(engine().findWithTag(GameData::heroTagQishi), nullptr);
    stepFrames(1);
    walk->clQuan();
    ASSERT_TRUE(until([&] { return !shown(ui->teach2); }, 60 * 10)) << "the knight never set out";
}

TEST_F(FirstBattle, OnFirstOutsideLevelOneOneSummonsNoHeroAndStartsNoWave) {
    enter(2);
    stepSeconds(0.3);
    EXPECT_FALSE(shown(ui->showTchNe1)) << "no intro outside level 1-1";
    stepSeconds(3);
    // Counted before the call and compared afterwards, so knights already on the field do not
    // disturb the check.
    const auto knights = engine().findGameObjectsWithTag(GameData::heroTagQishi).size();
    ui->onFirst();
    stepSeconds(3);
    EXPECT_FALSE(shown(ui->teach2));
    EXPECT_EQ(engine().findGameObjectsWithTag(GameData::heroTagQishi).size(), knights);
}

TEST_F(FirstBattle, MageLessonGivesFortyAndTakesFortyAndUnlocksTheMageOnce) {
    enter();
    sd->zhaoGold = 7;
    // One hero and two free places: the lesson must fill the first free place and leave the other
    // as Nobody.
    sd->mysaveData.lsHandHeroCfg = {H::Qishi, H::Nobody, H::Nobody};
    ui->showTeach1();
    stepSeconds(0.35);
    EXPECT_FALSE(shown(ui->teach1));
    // Frames instead of seconds, since the lesson stops time when it opens. With the 0.35 s
    // before, it has to open between 0.35 s and about 0.52 s.
    ASSERT_TRUE(until([&] { return shown(ui->teach1); }, 10));
    EXPECT_EQ(scale(), 0);
    auto* p = on<PanelFashi>(ui->teach1);
    stepFrames(1);
    p->dobyStep();
    EXPECT_EQ(p->step, 0) << "before the first text completes a tap does nothing";
    ASSERT_TRUE(until([&] { return p->step == 1; }));
    p->dobyStep();
    EXPECT_EQ(p->step, 2);
    EXPECT_TRUE(shown(p->quan));
    p->clQuan();  // works while the second text reveals
    EXPECT_EQ(p->cl_step, 1);
    ShuijingManager* sj = tagged<ShuijingManager>(GameData::tagShuij);
    EXPECT_TRUE(sj->youquan1->activeSelf());
    EXPECT_EQ(sj->youquan1->getComponentInChildren<engine::Text>(true)->text(), "40");
    // The first tap on the ring only lights the crystal's ring with its price; this second one
    // pays, unlocks the mage and closes the lesson.
    p->clQuan();
    EXPECT_EQ(sd->zhaoGold, 7) << "+40, price 40: net 0";
    // The speed goes back to the one kept in sd, which need not be 1.
    EXPECT_FLOAT_EQ(scale(), sd->timescal);
    EXPECT_FALSE(shown(ui->teach1));
    const SaveData& sv = sd->mysaveData;
    EXPECT_EQ(std::count(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), H::Fashi), 1);
    EXPECT_EQ(sv.lsHandHeroCfg, (std::vector<H>{H::Qishi, H::Fashi, H::Nobody})) << "the mage once";
    EXPECT_TRUE(sv.hero(H::Fashi).unLock);
    // dataFile waits for background writes, so a save still under way is found as well.
    EXPECT_TRUE(dataFile("saveDat1020.json").has_value());
}

TEST_F(FirstBattle, SniperLessonGivesTwoHundredAndTakesAHundred) {
    enter();
    sd->zhaoGold = 3;
    ui->showTeach4();
    EXPECT_TRUE(shown(ui->teach4));
    EXPECT_EQ(scale(), 0);
    // Opening the lesson already gives 100: 3 + 100 = 103. The closing tap gives another 100 and
    // pays 100, so the balance stays at 103.
    EXPECT_EQ(sd->zhaoGold, 103);
    EXPECT_FALSE(sd->lockZhen2);
    // Fatal on purpose: the next two lines index places 1 and 2, which a shorter list would not
    // have.
    ASSERT_GE(sd->ls_hero_WtOn.size(), 3u);
    EXPECT_EQ(sd->ls_hero_WtOn[1], H::Fashi);
    EXPECT_EQ(sd->ls_hero_WtOn[2], H::Jujishou);
    stepFrames(1);
    auto* p = on<PanelJuji>(ui->teach4);
    // No wait for the text here, unlike the mage lesson: the first tap goes to step 2 at once and
    // the second one closes.
    p->dobyStep();
    EXPECT_EQ(p->step, 2);
    p->dobyStep();
    EXPECT_EQ(sd->zhaoGold, 103) << "+100 at the circle, price 100";
    EXPECT_EQ(sd->zhaoGold - 3, 100) << "net +100";
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(shown(ui->teach4));
    // Possible only because the lesson has set the time scale back to 1; the sniper needs this
    // time to appear on the field.
    stepSeconds(2.5);
    EXPECT_NE(engine().findWithTag(GameData::heroTagJujishou), nullptr);
}

TEST_F(FirstBattle, TheHandsSpellAndTowerActForTheirPrice) {
    sd->initDataStart();  // the card statistics, as the loading screen makes them
    enter();
    EXPECT_EQ(ui->CardID_1, 2);
    EXPECT_EQ(ui->CardID_2, 12);
    EXPECT_EQ(ui->CardID_3, 8);
    sd->mysaveData.ifFst_zhao = false;
    sd->zhaoGold = 500;
    // Prices come from the card data under the ids checked above, 12 in the second place and 8 in
    // the third, so a new price does not break the test.
    const int spellPrice = sd->card_Obj(12)->cost, towerPrice = sd->card_Obj(8)->cost;
    // With a price of 0 the balance checks below would pass without anything being paid.
    ASSERT_GT(spellPrice, 0);
    ASSERT_GT(towerPrice, 0);

    ui->clickCard2();
    // The last argument repeats the id of the card selected just before.
    ui->clickAfter(2, 0, 0, 12);
    EXPECT_EQ(sd->zhaoGold, 500 - spellPrice);
    // Looked for in every frame, so the lightning is found even if it lasts only briefly.
    ASSERT_TRUE(until([&] { return !engine().findObjectsOfType<csk_luolei>().empty(); }, 60)) << "the lightning falls";

    stepSeconds(0.5);
    ui->clickCard3();
    ui->clickAfter(2, 0, 0, 8);
    EXPECT_EQ(sd->zhaoGold, 500 - spellPrice - towerPrice);
    ASSERT_TRUE(until([&] { return ui->cardTa1.get() != nullptr; }, 60)) << "the tower stands";
    EXPECT_NE(ui->cardTa1->getComponent<ToweCtrl>(), nullptr);
}

TEST_F(FirstBattle, CardLessonSelectsCardOneOnceAndItsCatcherResumes) {
    enter();
    sd->zhaoGold = 0;
    ui->showTchNe7();
    stepSeconds(5.1);
    EXPECT_FALSE(shown(ui->teach8));
    // With the 5.1 s before, the lesson must open between 5.1 s and about 5.43 s after the call.
    ASSERT_TRUE(until([&] { return shown(ui->teach8); }, 20));
    EXPECT_EQ(scale(), 0);
    stepFrames(1);
    auto* p = on<PanelNeZhao>(ui->teach8);
    EXPECT_EQ(sd->zhaoGold, 50);
    p->clQuan2();
    EXPECT_EQ(p->step, 1) << "state 1: nothing";
    ASSERT_TRUE(until([&] { return p->step == 2; }));
    // The same call that did nothing in state 1 selects card 1 in state 2, and in state 4 it does
    // nothing again.
    p->clQuan2();
    EXPECT_EQ(p->step, 3);
    EXPECT_TRUE(ui->ifClickCard);
    EXPECT_EQ(ui->Sel_rank, 1);
    EXPECT_FALSE(shown(p->quan));
    ASSERT_TRUE(shown(p->tourange));
    ASSERT_TRUE(until([&] { return p->step == 4; }));
    p->clQuan2();
    EXPECT_EQ(p->step, 4) << "no second selection";
    // Calls the catcher's action directly, without a pointer tap; that ends the lesson and lets
    // time run on.
    p->tourange->getComponent<HerBaseNoSee>()->doByPam();
    EXPECT_FLOAT_EQ(scale(), sd->timescal);
    EXPECT_FALSE(shown(ui->teach8));
}

TEST_F(FirstBattle, MainSkillStepGivesThirtyEnergyOnlyOnceItsTextIsComplete) {
    enter();
    ui->onFirst();
    HeroBase* knight = nullptr;
    ASSERT_TRUE(until([&] {
        // Assigned inside the condition, so the pointer used later comes from the frame in which
        // the knight was found online.
        knight = engine::tagged<HeroBase>(engine(), GameData::heroTagQishi);
        return knight && knight->isOnline;
    }, 60 * 5));
    stepSeconds(1);  // out of the portal and free to act
    // From an empty meter the sum is 0 + 30 - 30 = 0. The zero alone would also fit a step that
    // did nothing, so the cast itself is checked too.
    sd->douNum = 0;
    ui->showTMSK();
    EXPECT_EQ(scale(), 0);
    stepFrames(1);
    auto* t = on<TeachSk>(ui->teachSk);
    // Called before the text is complete: the panel must stay open and no energy be given.
    t->cl_TMSK();
    EXPECT_TRUE(shown(ui->teachSk));
    EXPECT_EQ(sd->douNum, 0);
    ASSERT_TRUE(until([&] { return t->canClickNext; }));
    t->cl_TMSK();
    EXPECT_FALSE(shown(ui->teachSk));
    EXPECT_EQ(sd->douNum, 0) << "30 given, 30 taken by the cast";
    EXPECT_TRUE(knight->isMainSking) << "the first hero casts with an empty meter";
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(FirstBattle, DragonLessonWaitsForALiveKnightOnTheField) {
    enter();
    ui->showTianlong();
    stepSeconds(1.05);
    EXPECT_FALSE(shown(ui->teach12));
    // Opens between 1.05 s and about 1.22 s after the call; frames are used because opening stops
    // time.
    ASSERT_TRUE(until([&] { return shown(ui->teach12); }, 10));
    // No knight on the field: the director's hook does not call it; the step itself
    // moves the missing knight's ring to the origin.
    EXPECT_TRUE(shown(ui->teach12));
    EXPECT_EQ(scale(), 0);
}

// A perk deal that opens just after the change hides the lessons for a while; the
// change step still opens its tip and closes once the deal is done.
TEST_F(FirstBattle, DragonLessonEndsAfterAPerkDealThatOpensDuringIt) {
    PanelHuan* p = openDragonSwitch();
    ASSERT_NE(p, nullptr);
    // Makes the change, so that the perk deal below opens while the step is still finishing.
    p->clQuan2();
    stepFrames(2);
    ui->showSanOne();
    stepFrames(30);
    auto* picker = ui->sanOneUI->getComponent<sanOneMgr>();
    // Makes sure the deal is really open, since choosing a perk below would otherwise prove
    // nothing about the interruption.
    ASSERT_TRUE(picker->waitingChoice());
    picker->handClick(picker->lsThisSan[0]);
    stepFrames(180);  // the tip pauses the battle when it opens
    EXPECT_FALSE(shown(ui->teach12)) << "the change step never closed";
    EXPECT_TRUE(shown(p->offAdd)) << "its tip never opened";
}

// The change step shows the knight's switch buttons with the portraits of whom they call.
TEST_F(FirstBattle, DragonLessonShowsWhomTheSwitchButtonsCall) {
    PanelHuan* p = openDragonSwitch();
    // openDragonSwitch gives nullptr when a wait runs out, so this stops the test before the
    // buttons are read.
    ASSERT_NE(p, nullptr);
    HeroBase* k = CommonSet::heroObj(GameData::HeroType::Qishi)->getComponent<HeroBase>();
    ASSERT_TRUE(shown(k->changeHero));
    auto sprite = [](const engine::Ref<engine::GameObject>& b) {
        return b->getComponent<engine::SpriteRenderer>()->sprite();
    };
    // The expected path comes from the same look-up by hero type, so the test fixes who stands on
    // which side and not a file name.
    EXPECT_EQ(sprite(k->leftHero), CommonSet::getChHeroLogo(GameData::HeroType::Dilong));
    EXPECT_EQ(sprite(k->rightHero), CommonSet::getChHeroLogo(GameData::HeroType::Tianlong));
}

TEST_F(FirstBattle, OutroReturnsToTheLobbyOnlyOnceItsTextIsComplete) {
    enter();
    ui->delayshowNe2();
    // Brackets the delay: the outro is still hidden after 1.9 s and shown after 2.1 s.
    stepSeconds(1.9);
    EXPECT_FALSE(shown(ui->showTchNe2));
    stepSeconds(0.2);
    ASSERT_TRUE(shown(ui->showTchNe2));
    auto* p = on<PanelNew2>(ui->showTchNe2);
    stepFrames(1);
    EXPECT_FALSE(shown(p->btnSure));
    p->clQuan();
    EXPECT_TRUE(shown(ui->showTchNe2)) << "state 1: nothing";
    ASSERT_TRUE(until([&] { return p->step == 2; }));
    EXPECT_TRUE(shown(p->btnSure));
    std::string whole;
    // The text is revealed in chunks. Joining them gives the whole text, so a label that held only
    // the last chunk would fail.
    for (const std::string& c : TeachPanel::chunks(GameData::techNe5)) whole += c;
    EXPECT_EQ(p->texShowFs->getComponent<engine::Text>()->text(), whole) << "the label keeps the whole text";
    // Raised beforehand so that the false expected for ifShowXianEff below shows that the tap
    // cleared it.
    sd->ifShowXianEff = sd->ifBackRd = true;
    p->clQuan();
    EXPECT_FALSE(sd->mysaveData.ifTchNe2);
    EXPECT_FALSE(sd->ifShowXianEff);
    // The scene change takes effect at the end of a frame, so the name is read a few frames after
    // the tap.
    stepFrames(3);
    EXPECT_EQ(engine().scenes().activeSceneName(), "0508");
}

TEST_F(FirstBattle, TipAfterTheChangeClosesItselfTwoAndAHalfSecondsAfterItsText) {
    enter();
    // Taken straight from the change panel and opened by hand, so the change step itself does not
    // have to run.
    engine::GameObject* tip = on<PanelHuan>(ui->teach12)->offAdd.get();
    ASSERT_NE(tip, nullptr);
    tip->setActive(true);
    // With the battle stopped, the tip can reveal its text and close only if it counts real time.
    engine().time().setTimeScale(0);
    stepFrames(1);
    auto* t = tip->getComponent<OutAddTch>();
    t->clCha();
    EXPECT_TRUE(tip->activeSelf()) << "a tap during the reveal does nothing";
    ASSERT_TRUE(until([&] { return t->step == 1; }));
    // 140 frames are about 2.33 s and the tip is still open; 30 more make about 2.83 s and it is
    // closed. The 2.5 s mark, 150 frames, lies between.
    stepFrames(60 * 2 + 20);
    EXPECT_TRUE(tip->activeSelf());
    stepFrames(30);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_TRUE(shown(ui->tchSpeed));
}

}  // namespace
