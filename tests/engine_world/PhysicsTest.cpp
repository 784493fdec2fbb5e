/*
 * Checks 2D collider queries and the movement of rigidbodies. box() places colliders, physics()
 * fetches the engine's query service, and the tests compare the hits with the order expected from
 * z and creation. Bodies move in fixed steps of 0.02 s that are driven by frames() or step(), so
 * positions are checked after a known amount of time. Destroying an object takes effect at the end
 * of a frame, which matters wherever a test queries after a destroy.
 */
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"

#include "WorldTest.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;
using world_test::WorldTest;

class PhysicsTest : public WorldTest {
protected:
    // The default size of 2 x 2 reaches one unit from pos on each side, which the query points in
    // the tests rely on.
    BoxCollider2D* box(const std::string& name, Vec3 pos, Vec2 size = {2, 2}, const std::string& tag = "Untagged") {
        auto* go = eng().createObject(name);
        go->setTag(tag);
        go->transform()->setPosition(pos);
        auto* c = go->addComponent<BoxCollider2D>();
        c->setSize(size);
        return c;
    }
    Physics2D& physics() { return eng().service<Physics2D>(); }
};

// One row of the overlap table: the depth and state of two overlapping boxes, and which of them a
// query should return.
struct OverlapCase {
    const char* what;
    float zA, zB;        // A is created before B
    bool aActive, bActive;
    bool aEnabled, bEnabled;
    const char* expected;  // name of the hit, "" for none
};

TEST_F(PhysicsTest, OverlapRuleNearestThenLatest) {
    // In the rows with an inactive or disabled box, that box would otherwise win. In "disabled
    // ignored", for example, B at z 1 is nearer than A at z 5, yet A is expected.
    const OverlapCase cases[] = {
        {"smaller z is nearer", 1, 3, true, true, true, true, "A"},
        {"smaller z wins over creation", 3, 1, true, true, true, true, "B"},
        {"same z: latest created", 2, 2, true, true, true, true, "B"},
        {"inactive ignored", 2, 2, true, false, true, true, "A"},
        {"disabled ignored", 5, 1, true, true, true, false, "A"},
        {"nothing left", 2, 2, false, true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = box("A", {0, 0, c.zA});
        auto* b = box("B", {0.5f, 0.5f, c.zB});
        a->gameObject()->setActive(c.aActive);
        b->gameObject()->setActive(c.bActive);
        a->setEnabled(c.aEnabled);
        b->setEnabled(c.bEnabled);
        // A covers -1 to 1 and B covers -0.5 to 1.5 on both axes, so the point lies in both boxes.
        const auto hit = physics().raycast({0.2f, 0.2f});
        EXPECT_EQ(hit ? hit.name : std::string(), c.expected);
        eng().destroy(a->gameObject());
        eng().destroy(b->gameObject());
        // Lets the destroys take effect; otherwise this row's boxes would still answer the next
        // row's query.
        frames(1);
    }
}

TEST_F(PhysicsTest, HitCarriesTagNameAndAllAreSorted) {
    box("Far", {0, 0, 5}, {2, 2}, "Field");
    box("Near", {0, 0, -1}, {2, 2}, "Qishi");
    box("Mid", {0, 0, 2}, {2, 2});
    // Has the lowest z of all but does not contain the point, so depth must not matter before
    // containment.
    box("Away", {10, 0, -5}, {2, 2});
    const auto hit = physics().overlapPoint({0.9f, -0.9f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.tag, "Qishi");
    EXPECT_EQ(hit.gameObject->name(), "Near");
    const auto all = physics().overlapPointAll({0.9f, -0.9f});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "Near");
    EXPECT_EQ(all[1].name, "Mid");
    EXPECT_EQ(all[2].name, "Far");
    // The boxes end at x = 1, so 1.1 misses them.
    EXPECT_FALSE(physics().raycast({1.1f, 0}));
}

TEST_F(PhysicsTest, ShapesFollowScaleRotationAndOffset) {
    auto* b = box("Box", {0, 0, 0}, {1, 1});
    b->transform()->setLocalScale({4, 2, 1});  // 4 x 2 world units
    // The half extents are now 2 and 1, so y = 0.9 is inside and 1.1 is outside.
    EXPECT_TRUE(b->overlapPoint({1.9f, 0.9f}));
    EXPECT_FALSE(b->overlapPoint({1.9f, 1.1f}));
    b->transform()->setLocalRotationZ(90);  // now 2 wide, 4 tall
    EXPECT_TRUE(b->overlapPoint({0.9f, 1.9f}));
    EXPECT_FALSE(b->overlapPoint({1.9f, 0.5f}));

    auto* go = eng().createObject("Circle");
    go->transform()->setPosition({10, 0, 0});
    go->transform()->setLocalScale({3, 1, 1});
    auto* c = go->addComponent<CircleCollider2D>();
    // The radius grows with the x scale of 3, not the y scale of 1: 0.5 × 3 = 1.5. With its centre
    // at x 13 the circle spans 11.5 to 14.5.
    c->setRadius(0.5f);
    c->setOffset({1, 0});  // centre at x 13 after scale
    EXPECT_TRUE(c->overlapPoint({14.4f, 0}));
    EXPECT_FALSE(c->overlapPoint({11.4f, 0}));
    // From x 15 to the circle's edge at 14.5 is 0.5, which 0.6 bridges and 0.4 does not.
    EXPECT_TRUE(c->overlapCircle({15, 0}, 0.6f));
    EXPECT_FALSE(c->overlapCircle({15, 0}, 0.4f));
}

TEST_F(PhysicsTest, OverlapCircleFindsTouchingColliders) {
    box("Left", {-3, 0, 0}, {2, 2});
    box("Right", {3, 0, 1}, {2, 2});
    // The facing edges are at x -2 and 2, so a radius of 2.1 touches both boxes and 1.9 neither.
    // Left comes first because of its smaller z.
    auto hits = physics().overlapCircle({0, 0}, 2.1f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].name, "Left");
    EXPECT_TRUE(physics().overlapCircle({0, 0}, 1.9f).empty());
}

TEST_F(PhysicsTest, UnsimulatedBodyHidesItsCollider) {
    auto* b = box("Body", {0, 0, 0});
    auto* rb = b->gameObject()->addComponent<Rigidbody2D>();
    EXPECT_TRUE(physics().raycast({0, 0}));
    // The collider itself stays enabled; the body on the same object takes it out of the queries.
    rb->setSimulated(false);
    EXPECT_FALSE(physics().raycast({0, 0}));
}

TEST_F(PhysicsTest, VelocityMovesBodyOverOneSecondOfFixedSteps) {
    auto* go = eng().createObject("Wave");
    go->transform()->setPosition({1, 2, 3});
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->setVelocity({-7, 0.5f});
    // Each step moves the body by -0.14 in x and 0.01 in y; z belongs to the transform and stays
    // as it was.
    frames(60);  // 50 fixed steps of 0.02 s
    const Vec3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 1 - 7, 1e-3f);
    EXPECT_NEAR(p.y, 2 + 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 3);
    EXPECT_EQ(rb->velocity(), (Vec2{-7, 0.5f}));  // no gravity by default
}

TEST_F(PhysicsTest, BodiesThatDoNotMove) {
    auto* still = eng().createObject("Static")->addComponent<Rigidbody2D>();
    still->setBodyType(engine::RigidbodyType2D::Static);
    still->setVelocity({5, 0});
    auto* hidden = eng().createObject("Hidden")->addComponent<Rigidbody2D>();
    hidden->setVelocity({5, 0});
    hidden->gameObject()->setActive(false);
    eng().time().setTimeScale(1);
    // Half a second at this velocity would carry a moving body 2.5 units.
    frames(30);
    EXPECT_FLOAT_EQ(still->position().x, 0);
    EXPECT_FLOAT_EQ(hidden->position().x, 0);
    auto* paused = eng().createObject("Paused")->addComponent<Rigidbody2D>();
    paused->setVelocity({5, 0});
    // At time scale 0 no game time builds up for fixed steps, so even an active dynamic body stays
    // put.
    eng().time().setTimeScale(0);
    frames(30);
    EXPECT_FLOAT_EQ(paused->position().x, 0);
}

TEST_F(PhysicsTest, MovePositionLandsAtTheNextFixedStep) {
    auto* go = eng().createObject("Mover");
    go->transform()->setPosition({0, 0, 4});
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->setVelocity({1, 0});
    rb->movePosition({2.5f, -1});
    EXPECT_FLOAT_EQ(go->transform()->position().x, 0);  // not yet
    // The requested position replaces the velocity for this one step: x ends at 2.5, not 2.52, and
    // z keeps its 4. The next step adds 1 × 0.02 again.
    eng().step(0.02);
    EXPECT_EQ(go->transform()->position(), (Vec3{2.5f, -1, 4}));
    eng().step(0.02);
    EXPECT_NEAR(go->transform()->position().x, 2.52f, 1e-5f);
}

TEST_F(PhysicsTest, DestroyedColliderLeavesQueries) {
    auto* b = box("Gone", {0, 0, 0});
    eng().destroy(b->gameObject());
    EXPECT_TRUE(physics().raycast({0, 0}));  // still there until the frame ends
    frames(1);
    EXPECT_FALSE(physics().raycast({0, 0}));
}

}  // namespace
