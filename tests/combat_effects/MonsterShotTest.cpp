// Shots of the monsters: motion, what they hit (the crystal here) and their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/DanDantou.h"
#include "combat/danAddHP.h"
#include "combat/danLock.h"
#include "combat/danSanhua.h"
#include "combat/danShao.h"
#include "combat/danTegong.h"
#include "combat/dan_danmu.h"
#include "combat/dan_fengmo.h"
#include "core/CommonSet.h"
#include "tests/combat_effects/EffectsFixture.h"

namespace {

using MonsterShotTest = EffectsTest;

// Puts the shot in place and fills its direction, speed and attack record before a frame runs, so
// its first update already sees them. The object must already carry a T, because the pointer is
// used at once. The record is moved in, so the shot shares ownership of it.
template <class T> T* straight(engine::GameObject* go, engine::Vec3 at, engine::Vec2 dir, float speed,
                               std::shared_ptr<EnemyAttackEventArgs> a) {
    go->transform()->setPosition(at);
    T* s = go->getComponent<T>();
    s->_dir = dir;
    s->speed = speed;
    s->args = std::move(a);
    return s;
}

TEST_F(MonsterShotTest, PiercingShotHitsTheCrystalOnceAndFliesOn) {
    ShuijingManager* cry = addCrystal({3, -0.5f});  // aimed at 0.5 above it
    engine::Ref<engine::GameObject> s = em->getEffct(38);
    straight<dan_fengmo>(s.get(), {0, 0, 0}, {1, 0}, 7, enemyArgs());
    stepFrames(1);
    // One frame of travel shows the effective speed: 15.4 units a second is 2.2 times the 7 set
    // above, so the speed field is a base value and not the final rate.
    EXPECT_NEAR(s->transform()->position().x, 15.4f * float(kFrame), 1e-4);
    stepFrames(30);
    EXPECT_EQ(cry->sj_life_now, 9);
    EXPECT_TRUE(alive(s));
    // The frame cap makes a shot that never ends fail the next check instead of hanging the run.
    // The Ref reads null once its object is destroyed, which also ends the loop.
    for (int i = 0; i < 120 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr) << "gone once it left the scene";
    // Checked again after the whole flight, so a second hit on a later frame would show up as 8.
    EXPECT_EQ(cry->sj_life_now, 9);
}

TEST_F(MonsterShotTest, PiercingShotMissesACrystalBelowItsAimPoint) {
    // The crystal's aim point is 0.8 + 0.5 = 1.3 above the line y = 0, well outside this shot's
    // reach of 0.7, so the life stays at its initial 10.
    ShuijingManager* cry = addCrystal({3, 0.8f});  // aim point 1.3 above the shot's line
    engine::Ref<engine::GameObject> s = em->getEffct(38);
    straight<dan_fengmo>(s.get(), {0, 0, 0}, {1, 0}, 7, enemyArgs());
    stepFrames(60);
    EXPECT_EQ(cry->sj_life_now, 10);
}

TEST_F(MonsterShotTest, PiercingShotHitsEachUnitOnItsPathOnce) {
    // The two units at y = -0.4 and -0.6 are close enough to be hit, while the one at 1.5 is not.
    // A shot that struck the same unit on two successive frames would push the count past 2.
    addUnit({2, -0.4f});
    addUnit({4, -0.6f});
    addUnit({6, 1.5f});  // off its path
    engine::Ref<engine::GameObject> s = em->getEffct(38);
    straight<dan_fengmo>(s.get(), {0, 0, 0}, {1, 0}, 7, enemyArgs());
    for (int i = 0; i < 120 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    // The hits are counted through the log. std::count compares whole strings, so the text must
    // match the logged message to the last character.
    EXPECT_EQ(std::count(log.begin(), log.end(), "散花命中。。。。。。。。。。。。。。"), 2);
}

TEST_F(MonsterShotTest, BarrageShotVanishesWhereTwoUnitsStand) {
    addUnit({3, 0.1f});
    addUnit({3, -0.1f});
    engine::Ref<engine::GameObject> s = em->getEffct(37);
    straight<dan_danmu>(s.get(), {0, 0, 0}, {1, 0}, 7, enemyArgs());
    float lastX = 0;
    for (int i = 0; i < 60 && s.get(); ++i) {
        // Read before each step, because the position is out of reach once the step has destroyed
        // the shot. The last value is therefore up to one frame of travel short of the real end,
        // which the 0.26 in the tolerance allows for; the 0.3 is the barrage shot's reach.
        lastX = s->transform()->position().x;
        stepFrames(1);
    }
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_NEAR(lastX, 3, 0.3f + 0.26f) << "removed at the units, not at the scene's edge";
}

TEST_F(MonsterShotTest, FireArrowPassesOverUnits) {
    addUnit({2, 0});
    engine::Ref<engine::GameObject> s = em->getEff2(19);
    straight<danTegong>(s.get(), {4, 0, 0}, {-1, 0}, 7, enemyArgs(GameData::GuaiType::HuomoGong));
    // At a plain 7 units a second the arrow would cover 2.1 in this time and stop at x = 1.9.
    // Ending below 0 needs more than 13.3 a second, so this also depends on the raised speed.
    stepSeconds(0.3);  // well past the unit
    ASSERT_TRUE(alive(s));
    EXPECT_LT(s->transform()->position().x, 0.0f);
}

TEST_F(MonsterShotTest, BarrageShotVanishesOnTheCrystal) {
    ShuijingManager* cry = addCrystal({2, 0.1f});
    engine::Ref<engine::GameObject> s = em->getEffct(37);
    straight<dan_danmu>(s.get(), {0, 0, 0}, {1, 0}, 7, enemyArgs());
    for (int i = 0; i < 60 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(cry->sj_life_now, 9);
}

TEST_F(MonsterShotTest, BarrageShotLeavingTheSceneLogsItsDirection) {
    engine::Ref<engine::GameObject> s = em->getEffct(37);
    // Starting at x = -6 and flying left, the shot has nothing in its way, so the scene's edge is
    // what removes it. The log line carries the direction with one decimal per component.
    straight<dan_danmu>(s.get(), {-6, 0, 0}, {-1, 0}, 7, enemyArgs());
    for (int i = 0; i < 60 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "danmu destroy(-1.0, 0.0)"), log.end());
}

TEST_F(MonsterShotTest, FireArrowHitsOnlyTheCrystalAndMarksTheImpact) {
    ShuijingManager* cry = addCrystal({-2, 0});
    engine::Ref<engine::GameObject> s = em->getEff2(19);
    straight<danTegong>(s.get(), {3, 0.2f, -1}, {-1, 0}, 7, enemyArgs(GameData::GuaiType::HuomoGong));
    stepFrames(1);
    // fmod drops whole turns, so a rotation of 360 or -360 passes as well as 0. The angle is read
    // after one frame, when the shot has had an update to turn its picture.
    EXPECT_NEAR(std::fmod(s->transform()->rotationZ(), 360.0f), 0, 1e-3) << "picture drawn facing left";
    for (int i = 0; i < 60 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(cry->sj_life_now, 9);
    // The impact is a separate object, found by name, because the arrow itself is already gone. It
    // is expected at z = -7, whatever the arrow's own z of -1, and within 0.7 of the crystal's x
    // of -2.
    engine::GameObject* impact = engine().find("eff2_20");
    ASSERT_NE(impact, nullptr);
    EXPECT_FLOAT_EQ(impact->transform()->position().z, -7);
    EXPECT_LT(std::fabs(impact->transform()->position().x + 2), 0.7f);
}

TEST_F(MonsterShotTest, EachKindReachesTheCrystalAtItsOwnDistance) {
    const struct {
        const char* what;
        // Exactly one of the two is nonzero. It selects the getter that creates the shot, and a
        // nonzero second also makes it start at x = 6 and fly left.
        int effect, second;
        float reach;
        float aimAbove;  // the point tested against, above the crystal's position
    } kinds[] = {{"piercing", 38, 0, 0.7f, 0.5f}, {"barrage", 37, 0, 0.3f, 0}, {"fire arrow", 0, 19, 0.6f, 0}};
    for (const auto& k : kinds)
        for (const float miss : {-0.05f, 0.05f}) {
            const float off = k.reach + miss;
            // Shifts the crystal down by the aim height so that the tested point lands at off. For
            // the piercing shot, 0.7 - 0.05 = 0.65 puts the crystal at y = 0.15 and must hit; 0.75
            // puts it at 0.25 and must miss.
            ShuijingManager* cry = addCrystal({3, off - k.aimAbove});
            engine::Ref<engine::GameObject> s = k.effect ? em->getEffct(k.effect) : em->getEff2(k.second);
            const engine::Vec2 dir{k.second ? -1.0f : 1.0f, 0};
            s->transform()->setPosition({k.second ? 6.0f : 0.0f, 0, 0});
            // The object carries just one of these three components, so one branch fills it in and
            // the others see null.
            if (auto* a = s->getComponent<dan_fengmo>()) a->_dir = dir, a->speed = 7, a->args = enemyArgs();
            if (auto* a = s->getComponent<dan_danmu>()) a->_dir = dir, a->speed = 7, a->args = enemyArgs();
            if (auto* a = s->getComponent<danTegong>()) a->_dir = dir, a->speed = 7, a->args = enemyArgs();
            stepSeconds(0.5);
            EXPECT_EQ(cry->sj_life_now, miss < 0 ? 9 : 10) << k.what << " at " << off;
            // Clears the field between cases. The piercing shot outlives its hit and would
            // otherwise fly on into the next case, as would a shot that missed; the extra frame
            // passes before new objects are added.
            engine().destroy(cry->gameObject());
            if (s.get()) engine().destroy(s.get());
            stepFrames(1);
        }
}

TEST_F(MonsterShotTest, HealingShotSkipsItsOwnKindAndHealsTheFirstOtherMonster) {
    using G = GameData::GuaiType;
    // Three monsters stand in line at x = 2, 4 and 6. The first shares the kind in the shot's
    // record and is passed over, and the second takes the heal of 15 (50 to 65). The shot ends
    // there, so the monster set as its target gets nothing.
    GuaiCtrl* same = addGuai({2, 0}, G::HuomoXue);
    GuaiCtrl* other = addGuai({4, 0}, G::SlameLv);
    GuaiCtrl* target = addGuai({6, 0}, G::SlameHg);
    for (GuaiCtrl* g : {same, other, target}) g->_life_now = 50;
    engine::Ref<engine::GameObject> s = em->getEff2(18);
    s->transform()->setPosition({0, 0, 0});
    auto* h = s->getComponent<danAddHP>();
    h->target = target->gameObject();
    h->_dir = {1, 0};
    h->args = enemyArgs(G::HuomoXue);
    for (int i = 0; i < 120 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_DOUBLE_EQ(same->_life_now, 50);
    EXPECT_DOUBLE_EQ(other->_life_now, 65);
    EXPECT_DOUBLE_EQ(target->_life_now, 50);
}

TEST_F(MonsterShotTest, HealingShotVanishesWhenItsTargetDies) {
    GuaiCtrl* target = addGuai({6, 0});
    engine::Ref<engine::GameObject> s = em->getEff2(18);
    s->transform()->setPosition({0, 0, 0});
    auto* h = s->getComponent<danAddHP>();
    h->target = target->gameObject();
    h->args = enemyArgs(GameData::GuaiType::HuomoXue);
    stepFrames(3);
    ASSERT_TRUE(alive(s));
    // Only the life value is set to 0 and the monster object stays in place, so the shot must look
    // at its target's life and not just at whether the object exists.
    target->_life_now = 0;
    stepFrames(1);
    EXPECT_FALSE(alive(s));
}

TEST_F(MonsterShotTest, LockedShotChasesItsTarget) {
    ShuijingManager* cry = addCrystal({-4, 1});
    engine::Ref<engine::GameObject> s = em->getEff2(16);
    s->transform()->setPosition({3, -1, 0});
    auto* l = s->getComponent<danLock>();
    // No direction or speed is given: the shot works out its own way from (3, -1) to the crystal
    // at (-4, 1), so it has to move on both axes.
    l->targetObj = cry->gameObject();
    l->args = enemyArgs(GameData::GuaiType::SishenGu);
    for (int i = 0; i < 300 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(cry->sj_life_now, 9);
}

TEST_F(MonsterShotTest, LobbedShellLandsByItsMarkAndBlasts) {
    cam_shake* shake = addCameraAndSound();
    ShuijingManager* near = addCrystal({2.5f, 0.5f});
    engine::Ref<engine::GameObject> s = em->getEff2(4);
    s->transform()->setPosition({10, 0, 0});
    auto* d = s->getComponent<DanDantou>();
    d->args = enemyArgs(GameData::GuaiType::DanmuTou);
    // Must come after the position is set: the call itself creates the landing mark, before a
    // frame has run, at the start x less this arc's length, 10 - 8 = 2.
    d->jitui_2();
    // Held through a Ref of its own, because the shell is destroyed on landing and the mark's
    // removal is still to be checked after that.
    engine::Ref<engine::GameObject> mark = d->qan;
    ASSERT_TRUE(mark.get());
    EXPECT_EQ(mark->name(), "eff2_1");
    EXPECT_EQ(mark->transform()->position(), engine::Vec3(2, 0, 2));
    EXPECT_EQ(mark->transform()->localScale(), engine::Vec3(0.5f, 0.5f, 0.5f));
    float landedX = 0;
    for (int i = 0; i < 180 && s.get(); ++i) {
        landedX = s->transform()->position().x;
        stepFrames(1);
    }
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_NEAR(landedX, 2, 0.5f) << "about 8 to the left of its start";
    // The crystal is about 0.7 from the mark at (2, 0), so it is the blast around the landing
    // point that takes the one life.
    EXPECT_EQ(near->sj_life_now, 9);
    EXPECT_EQ(mark.get(), nullptr);
    EXPECT_NE(engine().find("eff2_5"), nullptr);
    EXPECT_EQ(shake->ii, 1);
    EXPECT_FLOAT_EQ(shake->shakeLevel, 6) << "the strong shake";
}

TEST_F(MonsterShotTest, LobbedShellArcsLandAtTheirDistances) {
    const struct {
        // A pointer to member function lets one loop run the three arcs. From x = 12 they should
        // come down near 6.4, 4 and 1.6.
        void (DanDantou::*arc)();
        float lent;
    } rows[] = {{&DanDantou::jitui_1, 5.6f}, {&DanDantou::jitui_2, 8}, {&DanDantou::jitui_3, 10.4f}};
    for (const auto& r : rows) {
        engine::Ref<engine::GameObject> s = em->getEff2(4);
        s->transform()->setPosition({12, 1, 0});
        auto* d = s->getComponent<DanDantou>();
        (d->*r.arc)();
        EXPECT_FLOAT_EQ(d->lent, r.lent);
        float landedX = 12;
        for (int i = 0; i < 180 && s.get(); ++i) {
            landedX = s->transform()->position().x;
            stepFrames(1);
        }
        EXPECT_NEAR(12 - landedX, r.lent, 0.6f);
    }
}

TEST_F(MonsterShotTest, FireBombLeavesAScatterBombThatCastsEightShots) {
    engine::Ref<engine::GameObject> s = em->getEff2(22);
    s->transform()->setPosition({10, 2, 0});
    auto* f = s->getComponent<danShao>();
    f->destination = {5, 0, 0};
    // Kept in a local so that the same record can be recognised later. Comparing shared pointers
    // compares addresses, so the checks below require the bomb and its pieces to pass on this very
    // record and not an equal copy.
    auto a = enemyArgs(GameData::GuaiType::HuomoFire);
    f->args = a;
    for (int i = 0; i < 300 && s.get(); ++i) stepFrames(1);
    ASSERT_EQ(s.get(), nullptr);
    engine::Ref<engine::GameObject> flash = engine().find("eff2_24");
    engine::Ref<engine::GameObject> bomb = engine().find("eff2_23");
    ASSERT_TRUE(flash.get());
    ASSERT_TRUE(bomb.get());
    EXPECT_FLOAT_EQ(bomb->transform()->position().z, -1);
    EXPECT_EQ(bomb->getComponent<danSanhua>()->args, a);
    // Taken while the bomb is waiting, so the later difference counts only the pieces it adds to
    // the list.
    const std::size_t registered = sd->lsDanG.size();
    stepSeconds(0.25);
    const auto pieces = engine().findObjectsOfType<dan_fengmo>();
    ASSERT_EQ(pieces.size(), 8U);
    EXPECT_EQ(sd->lsDanG.size(), registered + 8);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->args, a);
        EXPECT_FLOAT_EQ(pieces[i]->speed, 3);
        // Eight pieces at steps of 45 degrees fill the circle: piece 0 at 0, piece 7 at 315.
        // Matching by index relies on the search returning the pieces in the order they were cast.
        const engine::Vec2 want = CommonSet::AngleToDir(float(i) * 45);
        EXPECT_NEAR(pieces[i]->_dir.x, want.x, 1e-4) << i;
        EXPECT_NEAR(pieces[i]->_dir.y, want.y, 1e-4) << i;
    }
    stepSeconds(2);
    EXPECT_EQ(bomb.get(), nullptr) << "the spent bomb does not stay on the field";
}

TEST_F(MonsterShotTest, AtGameSpeedZeroMonsterShotsStandStill) {
    engine::Ref<engine::GameObject> s = em->getEffct(38);
    straight<dan_fengmo>(s.get(), {0, 0, 0}, {1, 0}, 7, enemyArgs());
    engine::Ref<engine::GameObject> shell = em->getEff2(4);
    shell->transform()->setPosition({10, 0, 0});
    shell->getComponent<DanDantou>()->jitui_1();
    // Two frames at normal speed put both shots in flight first, so the test covers stopping in
    // mid-motion. Afterwards the positions must be exactly equal, with no tolerance for drift.
    stepFrames(2);
    const engine::Vec3 a = s->transform()->position();
    const engine::Vec3 b = shell->transform()->position();
    engine().time().setTimeScale(0);
    stepFrames(30);
    EXPECT_EQ(s->transform()->position(), a);
    EXPECT_EQ(shell->transform()->position(), b);
}

}  // namespace
