// Lanes and goals, walking, facing, the search boxes and the lane walk to the crystal.
#include "tests/combat_monsters/MonstersFixture.h"

// The heights sit on both sides of each border: lane 1 lies above 2.3, lane 2 above 0 up to and
// including 2.3, lane 3 at 0 and below. The middle lane's goal is at x -0.5, the outer two stop at
// 1.5, and each walker keeps its own height.
TEST_F(MonstersTest, LaneWalkersTakeTheirLaneByHeight) {
    const struct {
        float y;
        int lane;
        float goalX;
    } cases[] = {{2.31f, 1, 1.5f}, {2.3f, 2, -0.5f}, {0.01f, 2, -0.5f}, {0, 3, 1.5f}, {-2, 3, 1.5f}};
    for (const auto& c : cases) {
        GuaiCtrl* g = spawn(G::SlameHg, {8, c.y, 0});
        // Called directly, so the choice is checked without waiting for the delay that the frame
        // loop puts before it.
        g->setByLuxian();
        EXPECT_EQ(g->luxian, c.lane) << "y " << c.y;
        EXPECT_FLOAT_EQ(g->endPostion.x, c.goalX) << "y " << c.y;
        EXPECT_FLOAT_EQ(g->endPostion.y, c.y);
    }
}

// For these kinds height does not decide as it does for lane walkers: the caster at y -1 gets lane
// 1 and the fireball at y 3 gets lane 2. The bomb heads for one fixed point whatever its start.
TEST_F(MonstersTest, GoalsOfTheOtherAttackKinds) {
    GuaiCtrl* caster = spawn(G::FengMo, {8, -1, 0});
    caster->setByLuxian();
    EXPECT_EQ(caster->luxian, 1);
    EXPECT_FLOAT_EQ(caster->endPostion.x, sd->warRect.x2 - 1);
    GuaiCtrl* fireball = spawn(G::Huoqiu, {8, 3, 0});
    fireball->setByLuxian();
    EXPECT_EQ(fireball->luxian, 2);
    EXPECT_FLOAT_EQ(fireball->endPostion.x, 0);
    GuaiCtrl* bomb = spawn(G::BianfuShi, {8, 3, 0});
    bomb->setByLuxian();
    EXPECT_EQ(bomb->endPostion, engine::Vec3(1, 0, 0));
    GuaiCtrl* nest = spawn(G::RedChao, {8, 3, 0});
    nest->setByLuxian();
    // The nest's post is only known to lie within a rectangle, so its bounds are checked; the 1e-5
    // allows for float rounding at the edges.
    EXPECT_GE(nest->endPostion.x, 5.0f);
    EXPECT_LE(nest->endPostion.x, 7.9f + 1e-5f);
    EXPECT_GE(nest->endPostion.y, -2.1f - 1e-5f);
    EXPECT_LE(nest->endPostion.y, 2.0f + 1e-5f);
}

// Two frames are about 0.03 s, too early for a choice, so the lane is still 0. Another 0.15 s
// passes the tenth of a second, and height 2.5 gives lane 1.
TEST_F(MonstersTest, TheLaneIsChosenATenthOfASecondAfterTheFirstFrame) {
    GuaiCtrl* g = spawn(G::SlameHg, {8, 2.5f, 0});
    stepFrames(2);
    EXPECT_EQ(g->luxian, 0);
    stepSeconds(0.15);
    EXPECT_EQ(g->luxian, 1);
    EXPECT_FLOAT_EQ(g->endPostion.x, 1.5f);
}

TEST_F(MonstersTest, WalkingStepStopsOnTheGoalAndFacesIt) {
    GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
    // The arguments are speed, elapsed time and goal: 2 * 0.5 moves it one unit, from x 5 to 4.
    g->MovePoints(2, 0.5f, {2, 1, 0});
    EXPECT_NEAR(g->transform()->position().x, 4, 1e-5);
    EXPECT_FALSE(g->istoRight);  // walking toward -x
    EXPECT_GT(g->transform()->localScale().x, 0);
    // The step would be 10 units with only 2 left, so this shows that a long step ends on the goal
    // and does not overshoot.
    g->MovePoints(2, 5, {2, 1, 0});
    EXPECT_NEAR(g->transform()->position().x, 2, 1e-5);
    g->MovePoints(2, 0.5f, {6, 1, 0});
    EXPECT_TRUE(g->istoRight);
    // A positive x scale faces left and a negative one right. The bar is a child, so its own
    // negative scale cancels the parent's.
    EXPECT_LT(g->transform()->localScale().x, 0);
    // The life bar is turned back so that it is not mirrored.
    EXPECT_LT(g->xuetiao->transform()->localScale().x, 0);
    // Depth follows height.
    EXPECT_NEAR(g->transform()->position().z, 1 * 0.15f + 0.1f, 1e-5);
}

TEST_F(MonstersTest, SearchBoxPicksTheNearestUnitInFront) {
    GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
    addUnit({5 - 1.2f, 1, 0});
    // Added second on purpose: a search that took the first unit in the list would return the one
    // at distance 1.2 in place of this one at 0.7.
    engine::GameObject* near = addUnit({5 - 0.7f, 1, 0});
    addUnit({5 - 1.0f, 1 + 1.7f, 0});  // outside the half-height
    stepFrames(1);  // start: the monster finds the wave director
    // The frame above may have moved the monster, so it is put back to make the distances exact.
    g->transform()->setPosition({5, 1, 0});
    EXPECT_EQ(g->getTarget(), near);
}

// Each case puts a single unit dx away at the same height, so only the length and placing of the
// box decide. For the slime, a length of 4.5 reaches 2.25 to each side: 2.2 is found and 2.3 is
// not.
TEST_F(MonstersTest, SearchBoxPerKind) {
    const struct {
        G kind;
        float dx;
        bool found;
    } cases[] = {
        {G::SlameHg, -2.2f, true},        // box centred on the monster, 4.5 long
        {G::SlameHg, -2.3f, false},
        {G::SlameHg, 2.2f, true},
        {G::FengJuRen, 1.0f, true},       // behind the shieldless giant: still seen
        {G::FengJuRen_dun, 1.0f, false},  // behind the shield: ignored
        {G::FengJuRen_dun, -4.4f, true},
        {G::BossFenmo, 6.4f, true},       // the boss box spans twice its range
        {G::BossFenmo, -6.4f, true},
        {G::Bianfu, -0.5f, false},        // bats never pick a unit
        {G::HuoqiuJu, -0.5f, false},
        {G::Huoqiu, -0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(guaiKindName(c.kind)) + " dx " + std::to_string(c.dx));
        // Units of earlier cases would otherwise stay in the list as further candidates.
        spm->heroListOnline.clear();
        GuaiCtrl* g = spawn(c.kind, {5, 1, 0});
        engine::GameObject* u = addUnit({5 + c.dx, 1, 0});
        stepFrames(1);
        g->transform()->setPosition({5, 1, 0});
        EXPECT_EQ(g->getTarget() == u, c.found);
    }
}

TEST_F(MonstersTest, NoTargetOutsideTheBattlefield) {
    GuaiCtrl* g = spawn(G::SlameHg, {sd->warRect.x2 + 1, 1, 0});
    addUnit({sd->warRect.x2, 1, 0});
    EXPECT_EQ(g->getTarget(), nullptr);
}

// The unit is 2 to the left and half a unit higher, inside the slime's reach of 2.25. The 0.2 s
// covers the start and the delayed choice of lane.
TEST_F(MonstersTest, LaneWalkerLocksAUnitAndWalksUpToIt) {
    GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
    engine::GameObject* u = addUnit({3, 1.5f, 0});
    stepSeconds(0.2);
    EXPECT_TRUE(g->ifLockTarget);
    EXPECT_EQ(g->lockHero.get(), u);
    stepSeconds(2);
    // Within attack range it steps vertically until level, then attacks.
    EXPECT_LT(CommonSet::GetDistance(g->transform()->position(), u->transform()->position()), g->attackRange);
    // Being in range is not enough for the blow: the height must have closed from 1 to about 1.5
    // as well.
    EXPECT_NEAR(g->transform()->position().y, 1.5f, 0.06f);
    bool attacked = false;
    // The state is looked at after each frame, as a single look after a longer wait could miss the
    // attack.
    for (int frame = 0; frame < 60 * 3 && !attacked; ++frame) {
        stepFrames(1);
        attacked = g->_state == S::WT_Attack;
    }
    EXPECT_TRUE(attacked);
    // The unit leaves the box: the lock is dropped.
    u->transform()->setPosition({-5, -3, 0});
    stepFrames(2);
    EXPECT_FALSE(g->ifLockTarget);
}

TEST_F(MonstersTest, UpperLaneSwitchesToTheCrystalWhenItsTowerIsGone) {
    ShuijingManager* sj = addCrystal({-5, 0.5f, 0}, 10);
    GuaiCtrl* g = spawn(G::SlameHg, {4, 2.5f, 0});
    stepSeconds(0.2);
    // Without this check, lane 2 further down could simply be the first choice and no switch at
    // all.
    ASSERT_EQ(g->luxian, 1);
    stepSeconds(4);  // reaches x 1.5 with no upper tower
    EXPECT_EQ(g->luxian, 2);
    stepSeconds(6);
    EXPECT_TRUE(g->ifLockTarget);
    EXPECT_EQ(g->lockHero.get(), sj->gameObject());
    // It halts its attack range short of the crystal's x and does not walk onto it.
    EXPECT_NEAR(g->transform()->position().x, -5 + g->attackRange, 0.3f);
}

TEST_F(MonstersTest, SlimeFlingLandsAndChoosesItsLaneAgain) {
    GuaiCtrl* g = spawn(G::SlameHg_xiao, {5, 2.5f, 0});
    stepSeconds(0.2);
    // The lane was chosen at height 2.5. Moving the slime down to 0.5 makes a lane kept from
    // before the fling differ from one chosen afresh on landing near that height.
    g->transform()->setPosition({5, 0.5f, 0});
    g->feiSlm_dt(0);
    EXPECT_TRUE(g->isbeFei);
    EXPECT_LT(g->xSpeed, 0);  // the low bit 0 flies toward -x
    const float x0 = g->transform()->position().x;
    // At most 600 frames, ten seconds, so a slime that never lands fails the next check and does
    // not hang the run.
    for (int i = 0; i < 600 && g->isbeFei; ++i) stepFrames(1);
    EXPECT_FALSE(g->isbeFei);
    EXPECT_LT(g->transform()->position().x, x0);
    // The landing height is not fixed, so the expected lane is worked out from it with the same
    // borders, 2.3 and 0.
    EXPECT_EQ(g->luxian, g->transform()->position().y > 2.3f ? 1 : (g->transform()->position().y > 0 ? 2 : 3));
}

TEST_F(MonstersTest, GiantsAndBossesDoNotFly) {
    for (G kind : {G::FengJuRen, G::BossFenmo, G::RedChao}) {
        GuaiCtrl* g = spawn(kind, {5, 1, 0});
        stepSeconds(0.2);
        // Taken after the settling time, so that only movement in the one frame after the push is
        // compared.
        const engine::Vec3 before = g->transform()->position();
        g->jitui_ddt(true);
        stepFrames(1);
        EXPECT_FALSE(g->isbeFei) << guaiKindName(kind);
        EXPECT_NEAR(g->transform()->position().x, before.x, 1e-5) << guaiKindName(kind);
    }
}
