/*
 * Checks the planar geometry helpers of CommonSet: angles, directions, distances, range tests and
 * rectangle building. Most tests are tables of inputs with hand-worked results, chosen on edges
 * and axes where a wrong sign or a non-strict comparison would show. Angle and direction results
 * are compared with a tolerance because they come from floating-point maths, while yes/no results
 * are compared exactly. The helpers are called directly and need no engine set up beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CommonSet.h"

namespace {

namespace GD = GameData;
using engine::Vec3;

// One pair of vectors is fed to both angle functions, so each row also documents how the two
// conventions relate.
struct AngleCase {
    Vec3 from, to;
    float angle360, angle;
};

// angle360 grows counter-clockwise and reports 360, not 0, for equal directions. In these rows the
// signed angle is -angle360 below 180 and 360 - angle360 from 180 up: 45 becomes -45, 270 becomes
// 90, 180 stays 180 and 360 becomes 0.
TEST(CommonSetAngles, VectorAngleTable) {
    const AngleCase cases[] = {
        {{1, 0}, {1, 0}, 360, 0},       // equal directions: no turn
        {{1, 0}, {0, 1}, 90, -90},
        {{1, 0}, {0, -1}, 270, 90},
        {{1, 0}, {-1, 0}, 180, 180},
        {{1, 0}, {1, 1}, 45, -45},
        {{0, 1}, {1, 0}, 270, 90},
        {{0, 0}, {1, 0}, 360, 0},       // zero-length vector
        {{2, 0}, {0, 5}, 90, -90},      // lengths do not matter
        {{1, 0, 9}, {0, 1, -4}, 90, -90},  // z is ignored
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CommonSet::VectorAngle360(c.from, c.to), c.angle360, 1e-3)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_NEAR(CommonSet::VectorAngle(c.from, c.to), c.angle, 1e-3)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
    // The one-argument overload gives 0 for straight up, unlike the two-argument form, which
    // answers 360 when there is no turn.
    EXPECT_EQ(CommonSet::VectorAngle360(Vec3(0, 1)), 0.0f);
}

// The result is the slope angle of the line from mid to outer, so opposite directions share a
// value: (1, 1) and (-1, -1) both give 45. It therefore can't tell left from right by itself.
// Coinciding points give 0 instead of failing.
TEST(CommonSetAngles, GetAngleMeasuresAgainstTheHorizontalOnItsSide) {
    const struct {
        Vec3 mid, outer;
        float angle;
    } cases[] = {
        {{0, 0}, {1, 1}, 45},     // right and up: counter-clockwise from +x
        {{0, 0}, {1, -1}, -45},
        {{0, 0}, {-1, 1}, -45},   // left and up: measured from -x, negative
        {{0, 0}, {-1, -1}, 45},   // left and down: positive
        {{2, 3}, {4, 3}, 0},
        {{0, 0}, {0, 1}, -90},    // straight up counts as the left side
        {{0, 0}, {0, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CommonSet::getAngle(c.mid, c.outer), c.angle, 1e-3) << c.outer.x << "," << c.outer.y;
}

TEST(CommonSetAngles, DirectionsAndConversions) {
    // The difference is (3, 4) with length 5, so the unit direction is (3/5, 4/5).
    const engine::Vec2 d = CommonSet::getDir({1, 1}, {4, 5});
    EXPECT_NEAR(d.x, 0.6f, 1e-6);
    EXPECT_NEAR(d.y, 0.8f, 1e-6);
    // Points only about 5e-6 apart count as having no direction and give a default Vec2, so
    // callers must expect a result that isn't of unit length.
    EXPECT_EQ(CommonSet::getDir({1, 1}, {1 + 5e-6f, 1}), engine::Vec2());
    // DirToAngle measures from straight up: up is 0, right is 90, down is 180. AngleToDir below
    // measures from +x instead, so the two are not inverses: {1, 0} gives 90, and 90 turns back
    // into (0, 1).
    EXPECT_NEAR(CommonSet::DirToAngle({1, 0}), 90, 1e-4);
    EXPECT_NEAR(CommonSet::DirToAngle({0, 1}), 0, 1e-4);
    EXPECT_NEAR(CommonSet::DirToAngle({0, -1}), 180, 1e-4);
    const engine::Vec2 a = CommonSet::AngleToDir(90);
    EXPECT_NEAR(a.x, 0, 1e-6);
    EXPECT_NEAR(a.y, 1, 1e-6);
    EXPECT_NEAR(CommonSet::getRadians(180), 3.14159265f, 1e-6);
    // The argument is in degrees, unlike std::tan, which would not give 1 for 45.
    EXPECT_NEAR(CommonSet::tan(45), 1, 1e-6);
}

TEST(CommonSetRanges, DistanceIgnoresZ) {
    // The z values differ by 12, so a three-dimensional distance would be 13. The expected 5 comes
    // from the 3 and 4 in x and y alone.
    EXPECT_FLOAT_EQ(CommonSet::GetDistance(Vec3(0, 0, 5), Vec3(3, 4, -7)), 5);
    // The four numbers are x1, y1, x2, y2, giving differences of 3 and 4.
    EXPECT_FLOAT_EQ(CommonSet::GetDistance(1, 1, 4, 5), 5);
}

// For yuan, len is the radius and the comparison is strict: (-2, 2) lies about 2.83 away and is
// inside 3. For juxing, the target must be on the faced side with |dx| < len and |dy| < width, so
// the box reaches width both above and below self.
TEST(CommonSetRanges, IfInRangeTable) {
    const Vec3 self(0, 0);
    const struct {
        Vec3 target;
        // Facing direction: true looks towards +x, false towards -x.
        bool right;
        GD::RangeType type;
        float len, width;
        bool in;
    } cases[] = {
        {{2.9f, 0}, true, GD::RangeType::yuan, 3, 0, true},
        {{3, 0}, true, GD::RangeType::yuan, 3, 0, false},   // the circle's edge is out
        {{-2, 2}, false, GD::RangeType::yuan, 3, 0, true},
        {{0, 0.5f}, true, GD::RangeType::juxing, 2, 1, true},   // same x: in front either way
        {{0, 0.5f}, false, GD::RangeType::juxing, 2, 1, true},
        {{1, 0}, false, GD::RangeType::juxing, 2, 1, false},    // behind
        {{-1, 0}, false, GD::RangeType::juxing, 2, 1, true},
        {{2, 0}, true, GD::RangeType::juxing, 2, 1, false},     // |dx| must be below the length
        {{1, 1}, true, GD::RangeType::juxing, 2, 1, false},     // |dy| must be below the width
        {{0.1f, 0}, true, GD::RangeType::shanxing, 5, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonSet::ifInRange(c.target, self, c.right, c.type, c.len, c.width), c.in)
            << c.target.x << "," << c.target.y << " type " << static_cast<int>(c.type);
    EXPECT_FALSE(CommonSet::ifInSeeRange({0, 0}, self, true, GD::RangeType::yuan, 5, 5));
}

// Points on the limits are out: x = -6 and y = 3.3 both fail, while (3.9, -2.4) still passes.
TEST(CommonSetRanges, LeftSceneIsStrict) {
    EXPECT_TRUE(CommonSet::inLeftScene({0, 0}));
    EXPECT_FALSE(CommonSet::inLeftScene({-6, 0}));
    EXPECT_FALSE(CommonSet::inLeftScene({0, 3.3f}));
    EXPECT_TRUE(CommonSet::inLeftScene({3.9f, -2.4f}));
}

TEST(CommonSetRanges, RectangleCornerIntersection) {
    const struct {
        // The order is x1, x2, y1, y2, not corner by corner. {0, 4, 1, 2} is therefore a wide bar,
        // which crosses the tall bar {1, 2, 0, 4}.
        float a[4], b[4];
        bool hit;
    } cases[] = {
        {{0, 2, 0, 2}, {1, 3, 1, 3}, true},        // overlapping corners
        {{0, 10, 0, 10}, {2, 3, 2, 3}, true},      // one inside the other
        {{0, 4, 1, 2}, {1, 2, 0, 4}, false},       // a plus sign: no corner inside
        {{0, 2, 0, 2}, {0, 2, 0, 2}, false},       // identical: corners lie on edges
        {{0, 1, 0, 1}, {1, 2, 0, 1}, false},       // touching
        {{0, 1, 0, 1}, {5, 6, 5, 6}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonSet::ifRectInter(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]), c.hit);
        // The swapped call must agree. When one rectangle encloses the other, the outer one has no
        // corner inside the inner one, so testing the corners of just one argument would give an
        // answer that depends on the order.
        EXPECT_EQ(CommonSet::ifRectInter(c.b[0], c.b[1], c.b[2], c.b[3], c.a[0], c.a[1], c.a[2], c.a[3]), c.hit);
    }
}

TEST(CommonSetRanges, RectangleBuilders) {
    // The point is the middle of the right edge: the rectangle reaches 6.2 to its left, from 3.8
    // to 10, and 0.5 up and down.
    const FatRect ls = CommonSet::getLsRect({10, 2});
    EXPECT_FLOAT_EQ(ls.x1, 3.8f);
    EXPECT_FLOAT_EQ(ls.x2, 10);
    EXPECT_FLOAT_EQ(ls.y1, 1.5f);
    EXPECT_FLOAT_EQ(ls.y2, 2.5f);
    // The second argument is the full width but the third is half the height: around (1, 1), 4
    // gives x from -1 to 3, while 0.5 gives y from 0.5 to 1.5.
    const FatRect a = CommonSet::getArect({1, 1}, 4, 0.5f);
    EXPECT_FLOAT_EQ(a.x1, -1);
    EXPECT_FLOAT_EQ(a.x2, 3);
    EXPECT_FLOAT_EQ(a.y1, 0.5f);
    EXPECT_FLOAT_EQ(a.y2, 1.5f);
}

}  // namespace
