// Allied soldiers: kinds, targeting spread, attacks and the barbarian's blast.
#include <cmath>
#include <map>
#include <set>

#include "combat/dan_fs.h"
#include "combat/dan_gong.h"
#include "core/UnitStates.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/Zibao.h"
#include "heroes/cry_bing.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Tests the one soldier controller, cry_bing, across its six kinds. The soldier helper spawns a
// template and then applies the kind's numbers, and the tests step the scene and read locks,
// states and positions. Shots are picked up by shotsOver as soon as one exists. Death is tested
// along two paths: the barbarian vanishes at once and leaves a Zibao, while another kind stays for
// its death clip.
class SoldierTest : public HeroTest {
protected:
    cry_bing* soldier(HT kind, engine::Vec3 at) {
        static const std::map<HT, std::string> names{
            {HT::Bing_jian, "bing_jian"},   {HT::Bing_juren, "bing_juren"}, {HT::Bing_gong, "bing_gong"},
            {HT::Bing_qiang, "bing_qiang"}, {HT::Bing_yeman, "bing_yeman"}, {HT::Bing_mofa, "bing_mofa"}};
        // The names table holds only the six soldier kinds; at throws std::out_of_range for
        // another HeroType.
        cry_bing* b = spawn<cry_bing>(names.at(kind), at);
        b->ht = kind;
        b->HeroInitByType(kind);
        // Comes after HeroInitByType, so the fixed life of 500 is not replaced by what that call
        // sets.
        b->_life_begin = b->_life_now = 500;
        return b;
    }
    // Shots of a kind seen over some seconds (they hit and go quickly).
    template <class T> std::vector<T*> shotsOver(double seconds) {
        std::vector<T*> seen;
        std::set<int> ids;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            stepFrames(1);
            for (T* s : engine().findObjectsOfType<T>())
                if (ids.insert(s->instanceId()).second) seen.push_back(s);
            // Returns on the first frame with a shot, while the raw pointers are still valid.
            // Callers must read them before stepping again, since a shot may be destroyed on any
            // later frame.
            if (!seen.empty()) return seen;
        }
        return seen;
    }
};

TEST_F(SoldierTest, KindsTakeTheirNumbers) {
    struct Case {
        HT kind;
        float speed, attackRange, searchRange, hitDelay;
        int focusLimit;
    };
    const Case cases[] = {
        {HT::Bing_jian, 1.5f, 1.5f, 10, 0.45f, 1},     {HT::Bing_juren, 1.3f, 1.5f, 8, 0.45f, 1},
        {HT::Bing_gong, 1.3f, 14.5f, 14.5f, 0.45f, 1}, {HT::Bing_qiang, 1.6f, 1.5f, 10, 0.45f, 0},
        {HT::Bing_yeman, 1.6f, 1.5f, 8, 0.45f, 1},     {HT::Bing_mofa, 1.3f, 14.5f, 14.5f, 0.1f, 1},
    };
    for (const Case& c : cases) {
        cry_bing* b = soldier(c.kind, {0, 0, 0});
        EXPECT_FLOAT_EQ(b->speed, c.speed) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(b->attackRange, c.attackRange);
        EXPECT_FLOAT_EQ(b->searchRange, c.searchRange);
        EXPECT_FLOAT_EQ(b->ka_gong_CD, c.hitDelay);
        // The limit is read back through message handler slot 1; Bing_qiang is the only kind with
        // 0.
        EXPECT_EQ(b->getComponent<HeroHandlMSG>()->getHeroIns(1), c.focusLimit);
        EXPECT_EQ(b->gong, 0);
    }
    stepFrames(1);
    EXPECT_EQ(spm->heroListOnline.front().obj->getComponent<cry_bing>()->npt, GameData::NpcTp::bing);
}

TEST_F(SoldierTest, RangedCooldownIsDrawnInTenths) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        cry_bing* b = soldier(i % 2 ? HT::Bing_gong : HT::Bing_mofa, {0, 0, 0});
        // Rounded rather than cut off, because 0.7f times 10 need not be exactly 7. The allowed
        // range of 7 to 15 stands for 0.7 to 1.5 s.
        const int tenths = static_cast<int>(std::lround(b->attackCd * 10));
        EXPECT_NEAR(b->attackCd * 10, tenths, 1e-4);
        EXPECT_GE(tenths, 7);
        EXPECT_LE(tenths, 15);
        seen.insert(tenths);
    }
    // Nine values are possible, so 60 draws should show well over three; a fixed cooldown would
    // show one.
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(SoldierTest, SpreadOverMonstersNotYetTaken) {
    GuaiCtrl* near = guai({2, 0, 0});
    GuaiCtrl* far = guai({5, 0, 0});
    cry_bing* a = soldier(HT::Bing_jian, {0, 0, 0});
    // Each soldier gets two frames to take its lock before the next one appears, since the next
    // choice depends on which monsters are already taken.
    stepFrames(2);
    cry_bing* b = soldier(HT::Bing_jian, {0, 0.2f, 0});
    stepFrames(2);
    cry_bing* c = soldier(HT::Bing_jian, {4, 0, 0});
    stepFrames(2);
    EXPECT_EQ(a->lockHero.get(), near->gameObject());
    // For b the near monster is about 2 away and the far one 5, yet it goes to the far one because
    // the near one is taken.
    EXPECT_EQ(b->lockHero.get(), far->gameObject());
    EXPECT_EQ(c->lockHero.get(), far->gameObject());  // both taken: the nearer
    EXPECT_TRUE(near->ifBeLock);
    EXPECT_TRUE(far->ifBeLock);
}

TEST_F(SoldierTest, MageSoldierShootsFromAnyHeightSwordsmanWalksToTheRow) {
    GuaiCtrl* g = guai({0.5f, 2, 0});
    cry_bing* m = soldier(HT::Bing_mofa, {0, 0, 0});
    const auto bolts = shotsOver<dan_fs>(1.5);
    EXPECT_NEAR(m->transform()->position().y, 0, 1e-4);
    ASSERT_FALSE(bolts.empty());
    EXPECT_EQ(bolts[0]->targetObj.get(), g->gameObject());

    cry_bing* s = soldier(HT::Bing_jian, {0, -1, 0});
    // The swordsman starts three units below the monster and has to climb, whereas the mage above
    // fired without changing its height.
    stepSeconds(1.5);
    EXPECT_GT(s->transform()->position().y, -0.9f);
}

TEST_F(SoldierTest, ArcherLooseArrowsAlongItsFacing) {
    guai({6, 0, 0});
    soldier(HT::Bing_gong, {0, 0, 0});
    // Slightly longer than the longest cooldown that can be drawn, 1.5 s.
    const auto arrows = shotsOver<dan_gong>(1.6);
    ASSERT_FALSE(arrows.empty());
    EXPECT_FLOAT_EQ(arrows[0]->_dir.x, 1);
    EXPECT_FLOAT_EQ(arrows[0]->speed, 8);
    EXPECT_EQ(arrows[0]->args->hType, HT::Bing_gong);
}

TEST_F(SoldierTest, SwordsmanStrikesAndDropsADeadTarget) {
    GuaiCtrl* g = guai({1, 0, 0}, 1000);
    cry_bing* s = soldier(HT::Bing_jian, {0, 0, 0});
    for (int i = 0; i < 120 && s->_state != State::WT_Attack; ++i) stepFrames(1);
    ASSERT_EQ(s->_state, State::WT_Attack);
    // Life is set to 0 directly, without handle_damage, so the soldier has to notice the death
    // from the target's life on its next frame, in the middle of its blow.
    g->_life_now = 0;
    stepFrames(1);
    EXPECT_EQ(s->_state, State::Idle);
    EXPECT_FALSE(s->ifLockTarget);
}

TEST_F(SoldierTest, BarbarianLeavesABlastThatStrikesWhenItsClipEnds) {
    GuaiCtrl* inside = guai({2, 0, 0}, 1000);
    GuaiCtrl* outside = guai({6, 0, 0}, 1000);
    cry_bing* b = soldier(HT::Bing_yeman, {0, 0, 0});
    stepFrames(1);
    engine::Ref<engine::GameObject> body(b->gameObject());
    b->handle_damage(100000);
    EXPECT_TRUE(b->dead);
    stepFrames(1);  // gone at the end of the frame in which the blast is made
    EXPECT_FALSE(body);
    const auto blasts = engine().findObjectsOfType<Zibao>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->args->skill_ID, 4);
    EXPECT_TRUE(spm->heroListOnline.empty());
    // Read once the soldier itself is gone, so its own blows cannot change the value during the
    // wait.
    const double before = inside->_life_now;
    stepSeconds(0.5);
    EXPECT_DOUBLE_EQ(inside->_life_now, before);
    stepSeconds(0.5);
    EXPECT_TRUE(engine().findObjectsOfType<Zibao>().empty());
    EXPECT_DOUBLE_EQ(outside->_life_now, 1000);
}

TEST_F(SoldierTest, OtherSoldiersPlayTheirDeathThenGo) {
    cry_bing* b = soldier(HT::Bing_juren, {0, 0, 0});
    stepFrames(1);
    engine::Ref<engine::GameObject> body(b->gameObject());
    b->handle_damage(100000);
    stepFrames(2);
    // Unlike the barbarian's, this body is still there after two frames.
    ASSERT_TRUE(body);
    EXPECT_EQ(b->deadStep, 2);
    stepSeconds(1);
    // Counted by a search, because b points to a destroyed object by now.
    EXPECT_EQ(engine().findObjectsOfType<cry_bing>().size(), 0u);
}

}  // namespace
