// The battle's one-time tips and the defence mode's three placement steps, in
// the scene "Battle2".
#include <gtest/gtest.h>

#include "combat/buidDrag.h"
#include "core/EnemyAttackEventArgs.h"
#include "tests/battle_e2e/PlayerFixture.h"
#include "tutorial/PanalFail.h"
#include "tutorial/PanelNe62.h"
#include "tutorial/PanelNe63.h"
#include "tutorial/PanelTchNe6.h"
#include "tutorial/TeachXuan.h"
#include "engine/Text.h"
#include "core/HeroTags.h"

namespace {

// Plays battles through taps and stepped frames and checks when each tip opens, what a tap does to
// it and whether the battle runs or stands still. A test first sets the save flags and the built
// cards and then calls enter(), so the battle starts with them. After that it waits with
// framesUntil() for a panel's canClickNext, because a tap during the reveal has no effect. The
// time scale serves as the sign of a pause: 0 while a lesson holds the battle, 1 once it lets go.
class Tips : public PlayerBattle {
protected:
    void lose() {
        // Two seconds of play with a perk picked after each frame, so the first deal is answered
        // and cannot leave the battle paused.
        for (int f = 0; f < 120; ++f) {
            stepFrames(1);
            pickPerk();  // the first perk deal pauses the battle
        }
        // With one point of life left, a single hit decides the battle; it needs no attacker.
        crystal()->sj_life_now = 1;
        crystal()->beDamaged(nullptr, EnemyAttackEventArgs{});
        for (int f = 0; f < 60 * 5 && result() == Result::none; ++f) stepFrames(1);
        // A failed ASSERT leaves only this helper, so the calling test goes on with its own
        // checks.
        ASSERT_EQ(result(), Result::defeat);
    }
    // Real-time frames until `done` holds (at most `limit` frames).
    template <class F>
    int framesUntil(F done, int limit = 60 * 20) {
        // Counts the frames stepped, 0 if the condition already holds. Running into the limit is
        // not reported as a failure, so callers check the state afterwards.
        int f = 0;
        while (!done() && f < limit) {
            stepFrames(1);
            ++f;
        }
        return f;
    }
    buidDrag* firstButton() { return engine().find("Canvas/PanelCard5/buidBtn1")->getComponent<buidDrag>(); }
};

TEST_F(Tips, TheFirstDefeatShowsItsTipOnceAndATapDuringTheRevealDoesNothing) {
    // False means that the tip has not been shown yet; the defeat sets it to true.
    sd->mysaveData.ifHaveFail = false;
    enter(1, GameData::EasyLv::com);
    lose();
    EXPECT_TRUE(sd->mysaveData.ifHaveFail);
    ASSERT_TRUE(ui()->showTchFail->activeSelf());
    auto* tip = ui()->showTchFail->getComponent<PanalFail>();
    ASSERT_NE(tip, nullptr);
    tapUi("Canvas/showTchFail/box");
    EXPECT_TRUE(ui()->showTchFail->activeSelf()) << "still revealing";
    framesUntil([&] { return tip->canClickNext; });
    EXPECT_TRUE(tip->canClickNext);
    EXPECT_NE(tip->texShow->getComponent<engine::Text>()->text().find("再接再厉吧！"), std::string::npos);
    tapUi("Canvas/showTchFail/box");
    EXPECT_FALSE(ui()->showTchFail->activeSelf());
    stepFrames(1);
    EXPECT_NE(dataFile(SingtonData::kSaveName)->find("\"ifHaveFail\":true"), std::string::npos);

    // A second defeat, in the next battle, shows no tip.
    ui()->reGame(false);
    // The flag is still set from the first defeat, and this is what keeps the tip closed now.
    lose();
    EXPECT_FALSE(ui()->showTchFail->activeSelf());
}

TEST_F(Tips, TheSelectionHintClosesItselfThreeAndAHalfSecondsAfterItsText) {
    enter(1, GameData::EasyLv::com);
    stepFrames(2);
    engine::GameObject* hint = nullptr;
    // The argument true includes inactive objects; without it the closed hint would not be found.
    for (TeachXuan* t : engine().findObjectsOfType<TeachXuan>(true)) hint = t->gameObject();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf()) << "nothing in the battle opens it";
    // The pause shows that both the reveal and the closing delay run without scaled time.
    engine().time().setTimeScale(0);
    hint->setActive(true);
    auto* t = hint->getComponent<TeachXuan>();
    framesUntil([&] { return t->canClickNext; });
    const int after = framesUntil([&] { return !hint->activeSelf(); });
    // 3.5 s are 210 frames, and the tolerance allows six frames either way.
    EXPECT_NEAR(after / 60.0, 3.5, 0.1);
    EXPECT_EQ(engine().time().timeScale(), 1);
}

TEST_F(Tips, TheFirstDefenceBattleRunsItsThreePlacementStepsAndNeverStalls) {
    SaveData& sv = sd->mysaveData;
    sv.ifTchNe6 = true;
    sv.unlock_sc1_lv1 = 25;
    // Card 1 takes the first button, and its stock of 3 below leaves enough to see a deployment
    // lower it.
    sd->lsBdCfg = {1};
    sd->sCardObj(1)->yesBuid = 3;
    enter(1, GameData::EasyLv::com, Mod::fangxian);
    framesUntil([&] { return ui()->showTchNe61->activeSelf(); }, 120);
    ASSERT_TRUE(ui()->showTchNe61->activeSelf());
    EXPECT_EQ(engine().time().timeScale(), 0) << "the lesson pauses the battle";
    auto* p1 = ui()->showTchNe61->getComponent<PanelTchNe6>();
    tapUi("Canvas/PanelTeach/showTchNe61/quan");
    EXPECT_TRUE(ui()->showTchNe61->activeSelf()) << "a tap before the text is out does nothing";
    framesUntil([&] { return p1->canClickNext; });
    tapUi("Canvas/PanelTeach/showTchNe61/quan");
    EXPECT_FALSE(ui()->showTchNe61->activeSelf());
    EXPECT_TRUE(firstButton()->ifSel) << "the ring pressed the first built card";
    ASSERT_TRUE(ui()->showTchNe62->activeSelf());
    EXPECT_EQ(engine().time().timeScale(), 0);

    auto* p2 = ui()->showTchNe62->getComponent<PanelNe62>();
    tapWorld({-1.5f, 2.6f, 0});
    stepFrames(2);
    // This panel leaves by moving up to y 3000, not by being switched off, so its position tells
    // whether the press counted.
    EXPECT_EQ(ui()->showTchNe62->transform()->localPosition().y, 0) << "a press while it reveals is ignored";
    EXPECT_EQ(countTagged(GameData::heroTagBing), 0) << "the battle is still paused";
    framesUntil([&] { return p2->canClickNext; });
    // The battle resumes as soon as the text is out, before any tap, so that the next press can
    // deploy.
    EXPECT_EQ(engine().time().timeScale(), 1);
    // Read right before the press, so the later comparison counts this deployment alone.
    const int before = sd->sCardObj(1)->yesBuid;
    tapWorld({-1, 2.6f, 0});
    EXPECT_EQ(ui()->showTchNe62->transform()->localPosition().y, 3000) << "moved out of view";
    stepSeconds(0.3);
    EXPECT_EQ(sd->sCardObj(1)->yesBuid, before - 1) << "the same press deployed a unit";
    EXPECT_GE(countTagged(GameData::heroTagBing), 1);
    // The third step pauses the battle again, and that is the signal that it has opened.
    framesUntil([&] { return engine().time().timeScale() == 0; }, 60);
    engine::GameObject* step3 = engine().find("Canvas/PanelTeach/PanelNe63");
    ASSERT_NE(step3, nullptr);
    auto* p3 = step3->getComponent<PanelNe63>();
    framesUntil([&] { return p3->canClickNext; });
    tapUi("Canvas/PanelTeach/PanelNe63/quan");
    EXPECT_FALSE(step3->activeSelf());
    EXPECT_FALSE(sv.ifTchNe6);
    EXPECT_FALSE(firstButton()->ifSel) << "the card is put down again";
    EXPECT_EQ(engine().time().timeScale(), 1);
    // Three more seconds would show a step that opened again and paused the battle.
    stepSeconds(3);
    EXPECT_GT(engine().time().timeScale(), 0);
}

TEST_F(Tips, TheLastPlacementRingLeavesABuiltTowerDown) {
    SaveData& sv = sd->mysaveData;
    sv.ifTchNe6 = true;
    sv.unlock_sc1_lv1 = 25;
    sd->lsBdCfg = {7};
    // Two in stock leave one after the lesson's press, so the last tap could still build if the
    // button were selected.
    sd->sCardObj(7)->yesBuid = 2;
    enter(1, GameData::EasyLv::com, Mod::fangxian);
    framesUntil([&] { return ui()->showTchNe61->activeSelf(); }, 120);
    ASSERT_TRUE(ui()->showTchNe61->activeSelf());
    auto* p1 = ui()->showTchNe61->getComponent<PanelTchNe6>();
    framesUntil([&] { return p1->canClickNext; });
    tapUi("Canvas/PanelTeach/showTchNe61/quan");
    ASSERT_TRUE(firstButton()->ifSel);
    auto* p2 = ui()->showTchNe62->getComponent<PanelNe62>();
    framesUntil([&] { return p2->canClickNext; });
    tapWorld({-1, 2.6f, 0});
    stepSeconds(0.3);
    ASSERT_EQ(sd->sCardObj(7)->yesBuid, 1) << "the press built the tower";
    framesUntil([&] { return engine().time().timeScale() == 0; }, 60);
    auto* p3 = engine().find("Canvas/PanelTeach/PanelNe63")->getComponent<PanelNe63>();
    framesUntil([&] { return p3->canClickNext; });
    tapUi("Canvas/PanelTeach/PanelNe63/quan");
    EXPECT_FALSE(firstButton()->ifSel) << "the button stays down";
    EXPECT_TRUE(sd->canHeroMove);
    // A different spot from the first press, so the tower standing there cannot be the reason that
    // nothing is built.
    tapWorld({1, 1.6f, 0});
    stepSeconds(0.3);
    EXPECT_EQ(sd->sCardObj(7)->yesBuid, 1) << "a later ground tap builds nothing";
}

TEST_F(Tips, WithNothingBuiltTheLessonWaitsForALaterBattle) {
    sd->mysaveData.ifTchNe6 = true;
    // With no card in the list there is nothing to place: the panel stays closed and the flag
    // stays set for another battle.
    sd->lsBdCfg.clear();
    enter(1, GameData::EasyLv::com, Mod::fangxian);
    stepSeconds(3);
    EXPECT_FALSE(ui()->showTchNe61->activeSelf());
    EXPECT_TRUE(sd->mysaveData.ifTchNe6);
}

}  // namespace
