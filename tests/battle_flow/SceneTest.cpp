// The battle scene holds every object the battle finds by tag, name or path.
#include <cstdio>

#include <gtest/gtest.h>

#include "battle/MSKpanal.h"
#include "battle/SuccedMgr.h"
#include "battle/piaozi.h"
#include "battle/sanOneMgr.h"
#include "battle/soBean.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "tests/battle_flow/FlowFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

TEST_F(FlowTest, SceneHoldsWhatTheBattleFinds) {
    enter(Mod::basic);
    // The lookup by tag is tried for eight tags in turn, and the tag is streamed into the message
    // so that a failure names the missing object.
    for (const std::string& tag : {GameData::tagSpwan, GameData::tagUi, GameData::tagShuij, GameData::tagAudio,
                                   GameData::tagEff, GameData::tagComm, GameData::tagGromo, GameData::tagMainCamera})
        EXPECT_NE(engine().findWithTag(tag), nullptr) << tag;
    EXPECT_NE(engine::Camera::main(engine()), nullptr);
    // These paths are looked up as literal strings, so renaming or re-parenting one of the objects
    // in the scene breaks the lookup at run time and not at compile time.
    for (const char* path : {"Canvas", "Canvas/PanelTop/ButtonSpeed", "Canvas/PanelRight/MSKpanal", "taZuo1",
                             "taZuo2", "taZuo3", "diban", "Canvas/sanOneUI", "Canvas/uiSuccess"})
        EXPECT_NO_THROW(object(path)) << path;
    EXPECT_NE(object("Canvas/PanelRight/MSKpanal")->getComponent<MSKpanal>(), nullptr);

    UIManager* u = ui();
    ASSERT_NE(u, nullptr);
    auto* picker = u->sanOneUI->getComponent<sanOneMgr>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->lsBeans.size(), 3u);
    for (const auto& b : picker->lsBeans) {
        ASSERT_NE(b.get(), nullptr);
        // The link has to run both ways: the picker lists three beans, and each bean's smr must
        // point back to that same picker and not to another instance.
        EXPECT_EQ(b->getComponent<soBean>()->smr.get(), picker);
    }
    EXPECT_NE(u->uiSuccess->getComponent<SuccedMgr>(), nullptr);
    EXPECT_NE(u->piaozi->getComponent<piaozi>(), nullptr);
    // The UI's own references must lead to the same objects the fixture finds. A second crystal or
    // spawner in the scene would show up here as a pointer mismatch.
    EXPECT_EQ(u->shuij.get(), crystal());
    EXPECT_EQ(u->spm.get(), spm());

    // The ground lies under every other collider: a tap on the crystal hits the crystal.
    const engine::Vec3 at = engine().findWithTag(GameData::tagShuij)->transform()->position();
    EXPECT_EQ(engine().service<engine::Physics2D>().raycast({at.x, at.y + 0.5f}).tag, GameData::tagShuij);
    // At (8, 0), away from the crystal, the ray does reach the ground. The hit above therefore
    // proves the order of the two colliders and not the absence of the ground.
    EXPECT_EQ(engine().service<engine::Physics2D>().raycast({8, 0}).tag, "diban");
}

TEST_F(FlowTest, ServicesKeepTheirFirstInstanceAcrossBattleLoads) {
    enter(Mod::basic);
    // Both pointers are taken before the second load, because the later checks compare identity:
    // one object per tag is not enough, it must be the one from the first battle.
    engine::GameObject* common = engine().findWithTag(GameData::tagComm);
    engine::GameObject* effects = engine().findWithTag(GameData::tagEff);
    loadScene("Battle2");
    // The counts below are taken two frames after the load, so a duplicate that the new scene
    // brings may exist briefly as long as it is gone by then.
    stepFrames(2);
    EXPECT_EQ(engine().findGameObjectsWithTag(GameData::tagComm).size(), 1u);
    EXPECT_EQ(engine().findGameObjectsWithTag(GameData::tagEff).size(), 1u);
    EXPECT_EQ(engine().findGameObjectsWithTag(GameData::tagGromo).size(), 1u);
    EXPECT_EQ(engine().findWithTag(GameData::tagComm), common);
    EXPECT_EQ(engine().findWithTag(GameData::tagEff), effects);
    // For the spawner only the number matters. Its pointer is not compared, so it may be a new
    // object in each battle.
    EXPECT_EQ(engine().findGameObjectsWithTag(GameData::tagSpwan).size(), 1u);
}

struct EnterCase {
    const char* name;
    Mod mode;
    int scene, round;
};

class EveryMode : public FlowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EveryMode, EntersAndRuns) {
    const EnterCase& c = GetParam();
    // The case's scene and round go straight to enter(), so "basic_2_3" starts basic mode in scene
    // 2, round 3.
    enter(c.mode, c.scene, c.round);
    // Ten seconds of battle; a perk pick is taken as it comes.
    for (int f = 0; f < 600; ++f) {
        // A time scale of 0 is accepted for one reason only, an open perk pick. The first perk on
        // offer is clicked so that battle time can go on; the assertion ends the test at once if
        // the battle is frozen without a choice.
        if (engine().time().timeScale() == 0) {
            auto* p = ui()->sanOneUI->getComponent<sanOneMgr>();
            ASSERT_TRUE(p->waitingChoice()) << "frozen with nothing to choose";
            p->handClick(p->lsThisSan.front());
        }
        stepFrames(1);
    }
    EXPECT_FALSE(spm()->guaiStructList.empty());
    // Each panel is tied to one mode, so the fangxian case expects both of them to be hidden.
    EXPECT_EQ(ui()->panalCard3->activeSelf(), c.mode == Mod::basic);
    EXPECT_EQ(ui()->panalCard6->activeSelf(), c.mode == Mod::kapai);
    // The chapter's crystal model and scenery.
    EXPECT_EQ(crystal()->nodeCry2->activeSelf(), c.scene == 2);
}

// The three modes run in scene 1, and basic and kapai run again in scene 2, where nodeCry2 must be
// active.
INSTANTIATE_TEST_SUITE_P(FlowTest, EveryMode,
                         ::testing::Values(EnterCase{"basic_1_5", Mod::basic, 1, 5},
                                           EnterCase{"fangxian_1_4", Mod::fangxian, 1, 4},
                                           EnterCase{"kapai_1_15", Mod::kapai, 1, 15},
                                           EnterCase{"basic_2_3", Mod::basic, 2, 3},
                                           EnterCase{"kapai_2_5", Mod::kapai, 2, 5}),
                         CaseName{});

TEST_F(FlowTest, ScriptedFirstBattleWaitsForItsTutorial) {
    // The flag is set before enter() so that the battle already starts with it. With it the
    // spawner's list is still empty after five seconds, while the cases above expect entries after
    // ten.
    sd->mysaveData.ifTchNe1 = true;
    enter(Mod::basic, 1, 1);
    stepSeconds(5);
    EXPECT_TRUE(spm()->guaiStructList.empty());
    EXPECT_GT(engine().time().timeScale(), 0);  // no perk pick is opened
    // At a local height of 3000 the perk panel is parked out of the way; an open one sits at 0.
    EXPECT_FLOAT_EQ(ui()->sanOneUI->transform()->localPosition().y, 3000);
    EXPECT_FALSE(ui()->btnPause->activeSelf());
}

}  // namespace
