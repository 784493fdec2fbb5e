// The crystal's part of the scene: names, colliders and placement inside the
// battle field of both screen-shape classes.
#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/battle_crystal/CrystalFixture.h"
#include "tests/support/CaseName.h"

namespace {

class Layout : public CrystalTest {};

// The two rectangles are separate cases because the crystal places itself by the field it finds,
// so a layout that fits one may stick out of the other.
struct FieldCase {
    const char* name;
    FatRect war;
};

class FieldLayout : public CrystalTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldLayout, NamedControlsHaveCollidersInsideTheField) {
    const FatRect war = GetParam().war;
    // The field goes in before makeCrystal, so the crystal already meets the rectangle under test
    // when it is built.
    sd->warRect = war;
    makeCrystal(Mod::basic);
    EXPECT_EQ(crystal->tag(), GameData::tagShuij);
    EXPECT_NE(crystal->getComponent<HeroHandlMSG>(), nullptr);
    EXPECT_NE(crystal->getComponent<engine::Collider2D>(), nullptr);
    for (const char* path :
         {"cry_quan/cry_up", "fazhen1", "fazhen2", "fazhen3", "fazhen4", "fazhen1/youquan1/hero_1",
          "fazhen2/youquan2/hero_2", "fazhen3/youquan3/ta1_jian", "fazhen3/youquan3/ta1_fa",
          "fazhen4/youquan4/ta2_jian", "fazhen4/youquan4/ta2_fa", "cry_quan/cry_bing_1"}) {
        SCOPED_TRACE(path);
        engine::Transform* t = crystal->transform()->find(path);
        // An ASSERT rather than an EXPECT, because t is dereferenced in the next lines and a
        // missing path would crash the run.
        ASSERT_NE(t, nullptr);
        EXPECT_NE(t->gameObject()->getComponent<engine::Collider2D>(), nullptr);
        EXPECT_TRUE(CommonSet::ifInFatRect(t->position(), war));
    }
    EXPECT_TRUE(CommonSet::ifInFatRect(crystalPos(), war));
    // Towers stand on the outer lanes, the upper above the lane split, the lower below 0.
    EXPECT_GT(sj->fazhen3.get()->transform()->position().y, 2.3f);
    EXPECT_LT(sj->fazhen4.get()->transform()->position().y, 0);
}

// Each of the four numbers of "middle" is nearer to zero than its counterpart in "wide", so the
// same controls have less room there.
INSTANTIATE_TEST_SUITE_P(Layout, FieldLayout,
                         ::testing::Values(FieldCase{"wide", FatRect(-6.7f, 14.7f, -4.2f, 4.8f)},
                                           FieldCase{"middle", FatRect(-6.52f, 12, -3.75f, 4)}),
                         CaseName{});

TEST_F(Layout, EachControlIsTheTopmostColliderAtItsCentre) {
    makeCrystal(Mod::basic);
    // The crystal's ring and the four summoning rings are opened together, so their buttons can
    // take part in the ray test and a button covered by a neighbour's collider shows up.
    sj->cry_quan.get()->setActive(true);
    for (auto* ring : {sj->youquan1.get(), sj->youquan2.get(), sj->youquan3.get(), sj->youquan4.get()})
        ring->setActive(true);
    auto& physics = engine().service<engine::Physics2D>();
    for (const char* path : {"cry_quan/cry_up", "fazhen1", "fazhen3", "fazhen1/youquan1/hero_1",
                             "fazhen3/youquan3/ta1_jian", "fazhen4/youquan4/ta2_fa"}) {
        SCOPED_TRACE(path);
        engine::Transform* t = crystal->transform()->find(path);
        // The ray gets x and y alone. Where colliders overlap, the one it reports is the one a tap
        // would reach, and that has to be the control itself.
        const engine::RaycastHit2D hit = physics.raycast(t->position().xy());
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.gameObject, t->gameObject());
    }
    // The crystal's own centre is tested with every ring still open, and by tag instead of by
    // object.
    const engine::RaycastHit2D hit = physics.raycast(crystalPos().xy());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.tag, GameData::tagShuij);
}

}  // namespace
