// The skill tab: unlocks by level, upgrades for level x 10 skill stones, the
// five free video upgrades a day, and the skill info pop-up.
#include <string>

#include "core/PicsButtons.h"
#include "core/PicsSkills.h"
#include "core/RewardVideoSdk.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "lobby/heroSkillMgr.h"
#include "tests/lobby_hero/HeroFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Common ground for the skill tab tests: opening the tab, reading captions and pips, and playing a
// reward video through to its end.
class SkillTest : public HeroPageTest {
protected:
    static constexpr const char* kTab = "hero_right/heroSkills/";
    heroSkillMgr* mgr() { return ui()->skillMgr.get(); }
    void openSkills() {
        openHeroPage();
        tap("hero_right/sk");
    }
    // The caption while it shows.
    static std::string caption(const engine::Ref<engine::Text>& t) {
        // A null or hidden caption gives an empty string, so a comparison with an expected text
        // also proves that the caption is visible.
        return t && t->gameObject()->activeSelf() ? t->text() : "";
    }
    // Six pips stand for levels 2 to 7, so the number lit is the skill level minus one.
    int lit(const std::array<engine::Ref<engine::Image>, 6>& pips) {
        int n = 0;
        for (const auto& p : pips) n += picture(p) == GameData::skQlv1;
        return n;
    }

    // A video ready to play from the stand-in service.
    gomore* videoReady() {
        gomore* g = gomore::Instance.get();
        // A method that returns a value cannot use ASSERT_NE, so the failure is recorded here and
        // the null return lets the caller stop.
        EXPECT_NE(g, nullptr);
        if (!g) return nullptr;
        auto& sdk = engine().service<RewardVideoSdk>();
        // A short load and a short video keep both waits well inside the frame limits of the
        // loops.
        sdk.config().fillDelay = 0.1;
        sdk.config().videoSeconds = 0.5;
        // The SDK is set up once per game object; later calls in the same test only load another
        // video.
        if (!g->isInitSdk) g->initSdk1();
        g->loadExVedioHeng1();
        // The wait ends after 600 frames at the latest, so a video that never loads fails the
        // check below and does not hang the test.
        for (int i = 0; i < 600 && !g->topen->rewardVideoAdLoadSuccess; ++i) stepFrames(1);
        EXPECT_TRUE(g->topen->rewardVideoAdLoadSuccess);
        return g;
    }
    // Taps the confirmation's video button and watches the video to its end.
    void watchVideo() {
        gomore* g = videoReady();
        if (!g) return;
        tap("skSure/btnVideo");
        ASSERT_TRUE(g->playing) << "the video started";
        // The reward has to be reported before the video is closed. The next loop then waits for
        // the play state to end, so the caller sees the upgrade already applied.
        for (int i = 0; i < 120 && !g->topen->giveReward; ++i) stepFrames(1);
        engine().service<RewardVideoSdk>().closeNow();
        for (int i = 0; i < 120 && g->playing; ++i) stepFrames(1);
        stepSeconds(0.5);
    }
};

// One purchase attempt: the skill level before it, the stones held, and whether they cover the
// price of level x 10.
struct CostCase {
    int level;
    int stones;
    bool pays;
};

class SkillCostTest : public SkillTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(SkillCostTest, AnUpgradeCostsTheLevelTimesTen) {
    const CostCase c = GetParam();
    // The level and the stones are set before the page opens, so the tab is drawn from them.
    knight().skill_3_lv = c.level;
    setStones(c.stones);
    openSkills();
    tap(std::string(kTab) + "btnUp3");
    ASSERT_TRUE(engine::isShown(mgr()->showSure));
    EXPECT_EQ(text(mgr()->needUp), std::to_string(c.level * 10));
    EXPECT_EQ(text(mgr()->skStone), std::to_string(c.stones));
    // Only the green channel is checked: 1 when the stones suffice, 0 when they do not. At level 3
    // the price is 30, so 29 stones give 0.
    EXPECT_EQ(mgr()->skStone->color().g, c.pays ? 1.0f : 0.0f);
    EXPECT_EQ(engine::pictureOf(mgr()->btnSure), c.pays ? GameData::btnPos_lan : GameData::btnPos_hui);
    tap("skSure/btnSure");
    // Level 3 with 30 stones ends at level 4 with 0 stones; with 29 stones both numbers stay as
    // they were.
    EXPECT_EQ(knight().skill_3_lv, c.pays ? c.level + 1 : c.level);
    EXPECT_EQ(sd->mysaveData.getSkup(), c.pays ? c.stones - c.level * 10 : c.stones);
    EXPECT_EQ(engine::isShown(mgr()->showSure), !c.pays) << "a refused upgrade leaves the confirmation open";
    EXPECT_EQ(lit(mgr()->lsQmsk), knight().skill_3_lv - 1);
    EXPECT_EQ(savedRecord().hero(HT::Qishi).skill_3_lv, knight().skill_3_lv);
}

// Each price is tried with exactly enough stones and with one too few. Level 6 is the last one
// that can be paid for, as level 7 ends the row.
INSTANTIATE_TEST_SUITE_P(Levels, SkillCostTest,
                         ::testing::Values(CostCase{1, 9, false}, CostCase{1, 10, true}, CostCase{3, 29, false},
                                           CostCase{3, 30, true}, CostCase{6, 60, true}, CostCase{6, 59, false}),
                         CaseName{});

// The last upgrade costs 60, so 1000 stones become 940. The second tap finds the skill at its top
// level, opens no confirmation and takes nothing more.
TEST_F(SkillTest, SixToSevenLightsEveryPipAndEndsTheRow) {
    knight().skill_1_lv = 6;
    setStones(1000);
    openSkills();
    tap(std::string(kTab) + "btnUp1");
    tap("skSure/btnSure");
    EXPECT_EQ(knight().skill_1_lv, 7);
    EXPECT_EQ(lit(mgr()->lsQsk1), 6);
    EXPECT_EQ(caption(mgr()->btn1TxNot), "满级");
    EXPECT_EQ(engine::pictureOf(mgr()->btn1), GameData::btnPos_hui);
    tap(std::string(kTab) + "btnUp1");
    EXPECT_FALSE(engine::isShown(mgr()->showSure));
    EXPECT_EQ(sd->mysaveData.getSkup(), 940);
}

TEST_F(SkillTest, PassivesUnlockAtLevelsTenAndThirty) {
    SavedHeroMsg& fs = hero(HT::Fashi);
    fs.hero_lv = 9;
    setStones(1000);
    openSkills();
    tapHero("Fashi");
    EXPECT_EQ(caption(mgr()->btn1TxNot), "10级解锁");
    EXPECT_EQ(caption(mgr()->btn2TxNot), "30级解锁");
    tap(std::string(kTab) + "btnUp1");
    EXPECT_FALSE(engine::isShown(mgr()->showSure)) << "a locked passive is refused";
    EXPECT_FALSE(fs.canBd1);
    // The level is written straight into the record, so the hero is tapped again to make the tab
    // read it. Level 10 opens the first passive while the second still waits for 30.
    fs.hero_lv = 10;
    tapHero("Fashi");
    EXPECT_TRUE(fs.canBd1);
    EXPECT_FALSE(fs.canBd2);
    EXPECT_EQ(caption(mgr()->btn1TxUp), "升级");
    tap(std::string(kTab) + "btnUp1");
    EXPECT_TRUE(engine::isShown(mgr()->showSure));
}

TEST_F(SkillTest, FiveFreeVideoUpgradesADay) {
    ASSERT_EQ(sd->mysaveData.perUpNum, 5);
    setStones(0);
    openSkills();
    tap(std::string(kTab) + "btnUp3");
    EXPECT_EQ(engine::labelText(mgr()->btnVideo), "免费升级5/5");
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // The confirmation is already open from the tap before the loop or from the one that ends
        // each pass; a further tap is made only if it is closed.
        if (!engine::isShown(mgr()->showSure)) tap(std::string(kTab) + "btnUp3");
        watchVideo();
        // After the first video the skill is at level 2 with 4 uses left; after the fifth it is at
        // level 6 with none.
        EXPECT_EQ(knight().skill_3_lv, 1 + n);
        EXPECT_EQ(sd->mysaveData.perUpNum, 5 - n);
        EXPECT_FALSE(engine::isShown(mgr()->showSure));
        tap(std::string(kTab) + "btnUp3");
        EXPECT_EQ(engine::labelText(mgr()->btnVideo), "免费升级" + std::to_string(5 - n) + "/5");
    }
    EXPECT_EQ(sd->mysaveData.getSkup(), 0) << "no stones taken";
    EXPECT_EQ(engine::pictureOf(mgr()->btnVideo), GameData::btnPos_hui);
    // None left: the button refuses and asks for no video.
    gomore* g = videoReady();
    const int shows = engine().service<RewardVideoSdk>().showsIssued();
    tap("skSure/btnVideo");
    EXPECT_FALSE(g->playing);
    EXPECT_EQ(engine().service<RewardVideoSdk>().showsIssued(), shows);
    EXPECT_EQ(knight().skill_3_lv, 6);
    EXPECT_EQ(savedRecord().perUpNum, 0);
}

TEST_F(SkillTest, AnotherHeroClosesTheConfirmationOfTheFirst) {
    setStones(1000);
    openSkills();
    tap(std::string(kTab) + "btnUp1");
    ASSERT_TRUE(engine::isShown(mgr()->showSure));
    tapHero("Fashi");  // level 1: its passives are locked
    EXPECT_FALSE(engine::isShown(mgr()->showSure));
    // With the confirmation closed there is no button to tap, so its handler is called directly.
    // It must not spend stones on the locked passive of the hero now shown.
    mgr()->clUpSure();
    EXPECT_EQ(hero(HT::Fashi).skill_1_lv, 1) << "a locked passive is never paid for";
    EXPECT_EQ(sd->mysaveData.getSkup(), 1000);
}

// No video is loaded before the tap, so neither the skill level nor the day's count of free
// upgrades may change.
TEST_F(SkillTest, NoVideoLoadedMeansNoUpgrade) {
    openSkills();
    tap(std::string(kTab) + "btnUp3");
    tap("skSure/btnVideo");
    EXPECT_EQ(knight().skill_3_lv, 1);
    EXPECT_EQ(sd->mysaveData.perUpNum, 5);
}

TEST_F(SkillTest, InfoShowsTheDefaultTextAtLevelOneAndTheCoolDown) {
    openSkills();
    tap(std::string(kTab) + "skill1");
    ASSERT_TRUE(engine::isShown(mgr()->showInfo));
    EXPECT_EQ(text("skillShow/insName"), sd->getSkillData(HT::Qishi, 1, 0, "name"));
    EXPECT_EQ(text("skillShow/insTxt1"), sd->getSkillData(HT::Qishi, 1, 0, "show_default"));
    EXPECT_EQ(text("skillShow/cdTxt"), sd->getSkillData(HT::Qishi, 1, 0, "cd") + "s");
    EXPECT_EQ(text("skillShow/skTxt"), "自动技能");
    tap("skillShow/btnClose");
    // The pip's name carries the skill and the step, here skill 3 and step 2, and the pop-up shows
    // that step's upgrade text in place of the default one.
    tap(std::string(kTab) + "pip3_2");
    EXPECT_EQ(text("skillShow/insTxt1"), sd->getSkillData(HT::Qishi, 3, 2, "show_up"));
    EXPECT_EQ(text("skillShow/skTxt"), "手动技能");
    // Skill 3 is cast by hand and its pop-up hides the cool-down line that skill 1 showed.
    EXPECT_FALSE(object("Canvas/hero/skillShow")->transform()->find("cdTxt")->gameObject()->activeSelf());
}

}  // namespace
