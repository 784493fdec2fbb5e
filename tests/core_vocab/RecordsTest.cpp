/*
 * Checks the small record types that carry buffs, attack and card events, rectangles and goods
 * between parts of the game. The buff tests cover how an id is classified and how one object is
 * reused, the event and goods tests cover argument order, and the rectangle test covers its edges.
 * Arguments are mostly distinct numbers, so that two swapped fields would show up. Only the attack
 * event test needs an engine, because it depends on an object being destroyed.
 */
#include <gtest/gtest.h>

#include "VocabFixture.h"
#include "core/BuffBean.h"
#include "core/CommonSet.h"
#include "core/EnemyAttackEventArgs.h"
#include "core/FatRect.h"

namespace {

namespace GD = GameData;

// Holds what each of the three set-up functions should make of the same id. An id outside a
// function's own group must leave that function's fallback value.
struct BuffCase {
    int id;
    GD::BigBuffTp tp;
    GD::CtrlType ctrl;
    GD::InsAboat ins;
    GD::BuffOther other;
};

// Ids up to 10 are Ctrl, 11 to 20 Ins and 21 upwards other. CtrlType and InsAboat have Null for
// "not mine", but BuffOther falls back to pojia, which is also the value for id 21. othType
// therefore means something only when buffTp is other.
TEST(BuffBean, ClassifiesEveryIdWithFallbacks) {
    const BuffCase cases[] = {
        {-3, GD::BigBuffTp::Ctrl, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
        {0, GD::BigBuffTp::Ctrl, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
        {1, GD::BigBuffTp::Ctrl, GD::CtrlType::xuanyun, GD::InsAboat::Null, GD::BuffOther::pojia},
        {5, GD::BigBuffTp::Ctrl, GD::CtrlType::bingdong, GD::InsAboat::Null, GD::BuffOther::pojia},
        {6, GD::BigBuffTp::Ctrl, GD::CtrlType::zhimang, GD::InsAboat::Null, GD::BuffOther::pojia},
        {8, GD::BigBuffTp::Ctrl, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
        {10, GD::BigBuffTp::Ctrl, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
        {11, GD::BigBuffTp::Ins, GD::CtrlType::Null, GD::InsAboat::hp, GD::BuffOther::pojia},
        {16, GD::BigBuffTp::Ins, GD::CtrlType::Null, GD::InsAboat::atkSped, GD::BuffOther::pojia},
        {19, GD::BigBuffTp::Ins, GD::CtrlType::Null, GD::InsAboat::zhongdu, GD::BuffOther::pojia},
        {20, GD::BigBuffTp::Ins, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
        {21, GD::BigBuffTp::other, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
        {22, GD::BigBuffTp::other, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::podun},
        {28, GD::BigBuffTp::other, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::zuzhou},
        {30, GD::BigBuffTp::other, GD::CtrlType::Null, GD::InsAboat::Null, GD::BuffOther::pojia},
    };
    for (const auto& c : cases) {
        BuffBean ctrl, ins, other;
        ctrl.initCtrl(c.id, true, 2.0f);
        ins.initIns(c.id, true, 2.0f, true, false, 5.0f, 0.5f, 7);
        other.initOther(c.id, true, 2.0f);
        // buffTp follows from the id and not from the function called: initCtrl with id 16 still
        // gives Ins, with ctrlType left at Null.
        for (const BuffBean* b : {&ctrl, &ins, &other}) EXPECT_EQ(b->buffTp, c.tp) << "id " << c.id;
        EXPECT_EQ(ctrl.ctrlType, c.ctrl) << "id " << c.id;
        EXPECT_EQ(ins.insType, c.ins) << "id " << c.id;
        EXPECT_EQ(other.othType, c.other) << "id " << c.id;
    }
}

TEST(BuffBean, SetUpsFillTheirFieldsAndResetTimers) {
    BuffBean b;
    EXPECT_EQ(b.id, 0);
    EXPECT_FALSE(b.isGoing);
    // Leftover timer values imitate a bean that has already been running, so that the set-up has
    // something to reset.
    b.timer = 3;
    b.pertimer = 1;
    b.initIns(18, true, 4.0f, false, true, 0.2f, 0.5f, 30);
    EXPECT_EQ(b.id, 18);
    EXPECT_EQ(b.insType, GD::InsAboat::zhuoshao);
    EXPECT_TRUE(b.isGoing);
    EXPECT_EQ(b.goTime, 4.0f);
    EXPECT_FALSE(b.isInsAdd);
    EXPECT_TRUE(b.isInsPer);
    EXPECT_EQ(b.ins, 0.2f);
    EXPECT_EQ(b.perTm, 0.5f);
    EXPECT_EQ(b.onceDam, 30);
    EXPECT_EQ(b.timer, 0.0f);
    EXPECT_EQ(b.pertimer, 0.0f);

    b.timer = 2;
    // The same bean is set up again as another kind. The timer must restart at zero, or the new
    // buff would begin with 2 of its 1.5 already used up.
    b.initCtrl(3, false, 1.5f);
    EXPECT_EQ(b.ctrlType, GD::CtrlType::jingu);
    // isGoing copies the flag passed in; setting up a buff doesn't start it by itself.
    EXPECT_FALSE(b.isGoing);
    EXPECT_EQ(b.goTime, 1.5f);
    EXPECT_EQ(b.timer, 0.0f);
}

using RecordsEngineTest = VocabEngineTest;

TEST_F(RecordsEngineTest, EventTargetReadsAsMissingOnceDestroyed) {
    engine::GameObject* target = eng().createObject("monster");
    AttackEventArgs a(1, GD::HeroType::Qishi, nullptr, 1, 1, {}, false, "", target);
    eng().destroy(target);
    // The engine is stepped between destroy and the check, so the test promises a null target only
    // from the next step on. Code that keeps an event for later must test Target() before using
    // it.
    eng().step();
    EXPECT_EQ(a.Target(), nullptr);
}

TEST(CardEventArgs, FactoryKeepsArgumentOrder) {
    // The first four arguments all differ, so any two of them stored in each other's place would
    // fail a check below.
    auto c = CommonSet::GetCardEvent(12, 3, 90, 1.2f, {5, -1, 0});
    EXPECT_EQ(c->Id(), 12);
    EXPECT_EQ(c->Lv(), 3);
    EXPECT_EQ(c->Damag(), 90);
    EXPECT_EQ(c->Per(), 1.2f);
    EXPECT_EQ(c->Pos(), engine::Vec3(5, -1, 0));
}

TEST(FatRect, EdgesAreOutside) {
    FatRect r;
    // The order is x1, x2, y1, y2, so this rectangle runs from -1 to 2 across and from -3 to 4
    // upwards.
    r.setValu(-1, 2, -3, 4);
    EXPECT_EQ(r.x1, -1.0f);
    EXPECT_EQ(r.y2, 4.0f);
    const struct {
        float x, y;
        bool inside;
    } cases[] = {
        {0, 0, true},   {-1, 0, false}, {2, 0, false},     {0, -3, false},
        {0, 4, false},  {1.99f, 3.99f, true}, {-1.01f, 0, false}, {0, 4.01f, false},
    };
    // Three ways of asking the same question must agree, though their arguments differ: the
    // six-number ifInFatRect takes the point first, while ifInRect takes the bounds first. A point
    // on any edge is outside, so touching doesn't count as a hit.
    for (const auto& c : cases) {
        EXPECT_EQ(CommonSet::ifInFatRect(engine::Vec3(c.x, c.y), r), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(CommonSet::ifInFatRect(c.x, c.y, -1, 2, -3, 4), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(CommonSet::ifInRect(-1, 2, -3, 4, {c.x, c.y}), c.inside) << c.x << "," << c.y;
    }
}

TEST(GoodData, FactoriesFillTheRecord) {
    const goodData g = CommonSet::getGood(6, 12, 30);
    EXPECT_EQ(g.goodId, 6);
    EXPECT_EQ(g.secId, 12);
    EXPECT_EQ(g.count, 30);
    // getGood takes no percentage and leaves perc at 0; getDropPer sets it from its fourth
    // argument.
    EXPECT_EQ(g.perc, 0);
    const goodData d = CommonSet::getDropPer(7, 1, 1, 35);
    EXPECT_EQ(d.goodId, 7);
    EXPECT_EQ(d.perc, 35);
}

}  // namespace
