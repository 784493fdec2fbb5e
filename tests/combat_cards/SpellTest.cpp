// Card spells and traps cast among monsters standing still.
#include <gtest/gtest.h>

#include "combat/csk_dujing.h"
#include "combat/csk_gunmu.h"
#include "combat/csk_jianci.h"
#include "combat/csk_luolei.h"
#include "combat/csk_majing.h"
#include "combat/csk_nai.h"
#include "combat/csk_qiang.h"
#include "core/CommonSet.h"
#include "heroes/cry_bing.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/combat_cards/CardsFixture.h"

namespace {

using Spell = CardsTest;

// Follows a chain in which every strike is its own object with a rank from 1 to 4. One monster
// stands at the cast point and must be hit by all four; the other stands 7 away and must not be
// hit.
TEST_F(Spell, LightningStrikesFourTimesAroundTheCastPoint) {
    setCardLevel(12, 3);
    const engine::Vec3 at{2, 0.5f, -1};
    GuaiCtrl* near = still(G::SlameHg, {2, 0.5f, 0});
    GuaiCtrl* far = still(G::SlameHg, {9, 0.5f, 0});
    engine::GameObject* first = effect(45, at);
    first->getComponent<csk_luolei>()->initData(4, 1, 0.3f, at.x, at.y, at.z);
    std::vector<int> ranks;
    std::vector<float> offsets;
    for (int f = 0; f < 400; ++f) {
        // Looks at the live strikes before every frame and records each rank once, when first
        // seen, together with its distance from the cast point. 400 frames are more than six
        // seconds, enough to see the chain finish.
        for (csk_luolei* s : live<csk_luolei>()) {
            if (std::find(ranks.begin(), ranks.end(), s->rank) != ranks.end()) continue;
            ranks.push_back(s->rank);
            offsets.push_back(CommonSet::GetDistance(s->transform()->position(), at));
        }
        stepFrames(1);
    }
    // Stops the test on a wrong chain, so the offsets indexed below are sure to exist.
    ASSERT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(offsets[0], 0);
    for (std::size_t k = 1; k < 4; ++k) {
        // Later strikes land in a ring 1 to 1.4 from the cast point, with 0.001 allowed for
        // rounding.
        EXPECT_GE(offsets[k], 0.999f) << "strike " << k + 1;
        EXPECT_LE(offsets[k], 1.401f) << "strike " << k + 1;
    }
    EXPECT_TRUE(live<csk_luolei>().empty()) << "the chain ends after four strikes";
    // Level 3 gives 200 x 1.2 = 240 per strike, so 960 in all.
    EXPECT_NEAR(lost(near), 4 * 240.0, 0.01) << "200 x (1 + 0.1 x 2) magic damage per strike";
    EXPECT_DOUBLE_EQ(lost(far), 0);
}

// Separates two radii: the trigger, which lies between 1.6 and 1.8, and the burst of 3. The
// monster at 2.9 is too far to set the trap off but is hit by the burst, and the one at 3.1 is
// spared. Distances count in x and y only: with the depth of 2, the monster at 2.9 would be about
// 3.5 from the placed point.
TEST_F(Spell, ParalysisTrapWaitsForAMonsterWithinItsTrigger) {
    setCardLevel(18, 1);
    GuaiCtrl* edge = still(G::SlameHg, {1.8f, 0, 0});
    GuaiCtrl* blast = still(G::SlameHg, {-2.9f, 0, 0});
    GuaiCtrl* outside = still(G::SlameHg, {0, 3.1f, 0});
    effect(50, {0, 0, 2});
    stepSeconds(3);
    ASSERT_EQ(live<csk_majing>().size(), 1u) << "1.8 away does not set it off " << edge->transform()->position().x << " " << blast->transform()->position().x<< " " << outside->transform()->position().y;
    EXPECT_DOUBLE_EQ(lost(edge), 0);
    edge->transform()->setPosition({1.6f, 0, 0});
    // Traps test every 0.4 s, so 0.45 s covers one full interval wherever the move falls in it.
    stepSeconds(0.45);
    EXPECT_TRUE(live<csk_majing>().empty());
    EXPECT_DOUBLE_EQ(lost(edge), 100);
    EXPECT_DOUBLE_EQ(lost(blast), 100) << "the burst reaches 3 around the placed point";
    EXPECT_DOUBLE_EQ(lost(outside), 0);
    EXPECT_FALSE(engine().findObjectsOfType<GuaiCtrl>().empty());
    EXPECT_NE(engine().find("csk_mabibao"), nullptr) << "the burst visual";
}

TEST_F(Spell, UntouchedTrapsGoAfterTenSecondsWithoutBurst) {
    effect(48, {0, 0, 2});
    effect(50, {3, 0, 2});
    // 9.8 s and then 10.2 s enclose the ten-second life. The burst visuals must be absent as well,
    // since a trap that fired would also be gone.
    stepSeconds(9.8);
    EXPECT_EQ(live<csk_dujing>().size(), 1u);
    EXPECT_EQ(live<csk_majing>().size(), 1u);
    stepSeconds(0.4);
    EXPECT_TRUE(live<csk_dujing>().empty());
    EXPECT_TRUE(live<csk_majing>().empty());
    EXPECT_EQ(engine().find("csk_dubao"), nullptr);
    EXPECT_EQ(engine().find("csk_mabibao"), nullptr);
}

TEST_F(Spell, TrapsTestForMonstersEveryFourTenths) {
    setCardLevel(19, 1);
    effect(48, {0, 0, 2});
    // Lets the trap run for a while first, so the monster appears at some point within a test
    // interval instead of at its start.
    stepSeconds(1);
    GuaiCtrl* g = still(G::SlameHg, {1, 0, 0});
    int frames = 0;
    // Counts frames until the trap is gone; the cap of 100 keeps a trap that never fires from
    // hanging the test. An interval of 0.4 s is 24 frames.
    while (!live<csk_dujing>().empty() && frames < 100) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_LE(frames * (1.0 / 60), 0.45) << "a test comes within 0.4 s";
    EXPECT_GE(lost(g), 100) << "the burst's 100 magic damage, then poison";
    // The upper bound is loose because the number of poison ticks depends on the frame in which
    // the burst came.
    EXPECT_LT(lost(g), 400);
}

TEST_F(Spell, RollingLogHitsEachMonsterOnceAndSparesTheBats) {
    setCardLevel(14, 1);
    GuaiCtrl* slime = still(G::SlameHg, {2, 0, 0});
    std::vector<GuaiCtrl*> bats;
    // All four bat kinds stand together, and the loss of each is checked under its kind number.
    for (G k : {G::Bianfu, G::BianfuBig, G::BianfuTou, G::BianfuTu}) bats.push_back(still(k, {3, 0.5f, 0}));
    effect(41, {0, 0, -1});
    stepSeconds(1);
    EXPECT_DOUBLE_EQ(lost(slime), 200) << "once although it stays in front of the log for several frames";
    for (GuaiCtrl* b : bats) EXPECT_DOUBLE_EQ(lost(b), 0) << static_cast<int>(b->_gt);
    stepSeconds(5);
    EXPECT_DOUBLE_EQ(lost(slime), 200);
    EXPECT_TRUE(live<csk_gunmu>().empty()) << "gone once it left the scene";
}

// Level 3 gives 3 + 4 = 7 s. The wall is still there after 3 frames and 6.8 s, about 6.85 s, and
// gone 0.3 s later. Shots have to be registered with addDanG, the list in which the result is
// read.
TEST_F(Spell, WallStandsItsCardLevelPlusFourSecondsAndRemovesShots) {
    setCardLevel(15, 3);
    effect(43, {0, 0, -1});
    engine::GameObject* shot = engine().createObject("shot");
    shot->transform()->setPosition({0.5f, 1, 0});
    sd->addDanG(shot);
    engine::GameObject* away = engine().createObject("away");
    away->transform()->setPosition({-0.5f, 1, 0});
    sd->addDanG(away);
    stepFrames(3);
    // The first entry stays in the list, but its reference reads null once the object is
    // destroyed.
    EXPECT_TRUE(sd->lsDanG.front().get() == nullptr) << "the shot in front of the wall is gone";
    EXPECT_NE(engine().find("away"), nullptr) << "a shot behind it flies on";
    engine().destroy(away);
    stepSeconds(6.8);
    EXPECT_EQ(live<csk_qiang>().size(), 1u);
    stepSeconds(0.3);
    EXPECT_TRUE(live<csk_qiang>().empty());
}

TEST_F(Spell, SpikeFieldPulsesAboutOnceASecondForThirtySeconds) {
    setCardLevel(16, 1);
    GuaiCtrl* g = still(G::SlameHg, {2, 0, 0});
    effect(44, {0, 0, 2});
    // Stopping at half a second keeps the count clear of a pulse boundary: five pulses of 30 make
    // 150.
    stepSeconds(5.5);
    EXPECT_DOUBLE_EQ(lost(g), 5 * 30.0);
    stepSeconds(25);
    EXPECT_TRUE(live<csk_jianci>().empty());
}

TEST_F(Spell, HealingTotemHealsUnitsWithinFourEachSecondForTenSeconds) {
    setCardLevel(11, 1);
    auto unit = [&](engine::Vec3 at) {
        engine::GameObject* u = addUnit(at);
        auto* h = u->addComponent<cry_bing>();
        // The unit's own behaviour is switched off, so its life changes only through the totem.
        h->setEnabled(false);
        u->addComponent<HeroHandlMSG>();
        h->_life_begin = 1000;
        h->_life_now = 100;
        return h;
    };
    cry_bing* near = unit({3, 0, 0});
    cry_bing* far = unit({4.5f, 0, 0});
    engine::GameObject* totem = factory->getEff2(31);
    totem->transform()->setPosition({0, 0, 2});
    stepSeconds(2.5);
    // Two pulses fall within 2.5 s: 100 + 2 x 100 = 300. The other unit, at 4.5, is outside the
    // radius of 4.
    EXPECT_DOUBLE_EQ(near->_life_now, 300) << "10 % of the maximum per pulse";
    EXPECT_DOUBLE_EQ(far->_life_now, 100);
    stepSeconds(8);
    EXPECT_TRUE(live<csk_nai>().empty());
    // Ten pulses would bring 100 + 1000 = 1100, so this checks that healing stops at the maximum.
    EXPECT_LE(near->_life_now, 1000);
}

// The monster stands at the very point where both effects are placed, so any damage of their own
// would show.
TEST_F(Spell, FreezeAndRageObjectsDoNothingByThemselves) {
    GuaiCtrl* g = still(G::SlameHg, {0, 0, 0});
    effect(42, {0, 0, -1});
    effect(47, {0, 0, -1});
    stepSeconds(2);
    EXPECT_DOUBLE_EQ(lost(g), 0);
}

}  // namespace
