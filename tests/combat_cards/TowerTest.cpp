// Towers built by cards: target choice, shot intervals and aim.
#include <gtest/gtest.h>

#include "combat/ToweCtrl.h"
#include "core/CardDatObj.h"
#include "tests/combat_cards/CardsFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Tower = CardsTest;
using TT = GameData::TowerType;

TEST_F(Tower, ShootsTheUnclaimedMonsterEvenIfFarther) {
    engine::GameObject* t = effect(62, {0, 0, 1});
    GuaiCtrl* claimed = still(G::SlameHg, {2, 0, 0});
    GuaiCtrl* free = still(G::SlameHg, {6, 0, 0});
    // The nearer monster, 2 units away, is already claimed, so distance alone would pick it; only
    // the claim rule sends the tower to the one 6 units away.
    claimed->ifBeLock = true;
    stepSeconds(0.5);
    auto* tower = t->getComponent<ToweCtrl>();
    EXPECT_EQ(tower->targetObj.get(), free->gameObject());
    EXPECT_TRUE(free->ifBeLock) << "claimed for good";
}

TEST_F(Tower, ShootsTheNearestClaimedOneWhenAllAreClaimedAndIgnoresFarOrOutside) {
    engine::GameObject* t = effect(62, {0, 0, 1});
    GuaiCtrl* a = still(G::SlameHg, {4, 0, 0});
    GuaiCtrl* b = still(G::SlameHg, {2, 1, 0});
    // With both claimed, distance decides: a is 4 away and b is sqrt(4 + 1), about 2.24, so b has
    // to win although it was added later.
    a->ifBeLock = b->ifBeLock = true;
    stepSeconds(0.5);
    EXPECT_EQ(t->getComponent<ToweCtrl>()->targetObj.get(), b->gameObject());

    // The first tower has to go, or it could claim a monster and spoil the checks on the second
    // one.
    engine().destroy(t);
    engine::GameObject* lone = effect(62, {-6, 0, 1});
    a->transform()->setPosition({14.9f, 0, 0});  // in reach, but outside the battle field
    b->transform()->setPosition({14.5f, 0, 0});  // 20.5 away
    a->ifBeLock = b->ifBeLock = false;
    stepSeconds(0.5);
    EXPECT_EQ(lone->getComponent<ToweCtrl>()->targetObj.get(), nullptr);
    EXPECT_FALSE(a->ifBeLock);
    EXPECT_FALSE(b->ifBeLock);
}

// One tower kind: the effect number that builds it, the kind and shot interval in seconds it
// should report, and the card whose attack it should take over.
struct IntervalCase {
    int effect;
    TT kind;
    float interval;
    int card;
};

class TowerInterval : public CardsTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(TowerInterval, FirstShotOneIntervalAfterBuildThenEveryInterval) {
    const IntervalCase c = GetParam();
    setCardLevel(c.card, 1);
    sd->setCardIns(c.card, 1);
    still(G::SlameHg, {5, 0, 0});
    auto* tower = effect(c.effect, {0, 0, 1})->getComponent<ToweCtrl>();
    stepFrames(1);
    ASSERT_EQ(tower->tt, c.kind);
    EXPECT_FLOAT_EQ(tower->gong_cd, c.interval);
    EXPECT_EQ(tower->gong, sd->card_Obj(c.card)->atk);
    std::vector<double> shots;
    // A shot is recognised by its timer: gongtimer grows from frame to frame and falls back when
    // the tower fires, so a value below the last one marks a shot.
    float last = tower->gongtimer;
    double t = 0;
    // Seven seconds are needed by the slowest kind: at 1.5 s it fires at 1.5, 3, 4.5 and 6, just
    // the four shots asked for below.
    for (int f = 0; f < 60 * 7; ++f) {
        stepFrames(1);
        t += 1.0 / 60;
        if (tower->gongtimer < last) shots.push_back(t);
        last = tower->gongtimer;
    }
    ASSERT_GE(shots.size(), 4u);
    // The tolerance of 0.04 s is a little over two frames of 1/60 s, since shots can only fall on
    // frame borders and one frame has already run before t starts.
    EXPECT_NEAR(shots[0], c.interval, 0.04);
    for (std::size_t k = 1; k < shots.size(); ++k) EXPECT_NEAR(shots[k] - shots[k - 1], c.interval, 0.04);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TowerInterval,
                         ::testing::Values(IntervalCase{62, TT::jianta, 0.4f, 7}, IntervalCase{63, TT::liannu, 0.3f, 8},
                                           IntervalCase{64, TT::mofata, 1.0f, 9},
                                           IntervalCase{65, TT::tongtian, 1.5f, 10}),
                         CaseName{});

TEST_F(Tower, CrossbowTurnsToItsTarget) {
    auto* tower = effect(63, {0, 0, 1})->getComponent<ToweCtrl>();
    GuaiCtrl* g = still(G::SlameHg, {4, 0, 0});
    // Slightly longer than the crossbow's 0.3 s interval, so at least one shot, and with it one
    // turn, falls into each wait.
    stepSeconds(0.35);
    EXPECT_NEAR(tower->xuanzh, 90, 0.01);
    EXPECT_TRUE(tower->istoRight);
    g->transform()->setPosition({0, -3, 0});
    stepSeconds(0.35);
    // The target is now straight below. Together with 90 for a target on the right, this fixes the
    // angle's scale: it counts from straight down, and down is reported as 360, not 0.
    EXPECT_NEAR(tower->xuanzh, 360, 0.01);
}

TEST_F(Tower, ShotsHurtMonstersAsTowerHits) {
    GuaiCtrl* g = still(G::SlameHg, {3, 0, 0});
    effect(62, {0, 0, 1});
    stepSeconds(3);
    EXPECT_GT(lost(g), 0);
}

TEST_F(Tower, KeepsTheAttackItWasBuiltWith) {
    setCardLevel(7, 1);
    sd->setCardIns(7, sd->sCardObj(7)->lv);
    auto* tower = effect(62, {0, 0, 1})->getComponent<ToweCtrl>();
    stepFrames(1);
    const int built = tower->gong;
    setCardLevel(7, 60);
    sd->setCardIns(7, sd->sCardObj(7)->lv);
    // Guards the last check: if level 60 gave the same attack as level 1, an unchanged tower value
    // would prove nothing.
    ASSERT_NE(sd->card_Obj(7)->atk, built);
    stepSeconds(1);
    EXPECT_EQ(tower->gong, built);
}

}  // namespace
