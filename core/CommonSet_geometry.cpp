// Distances, range tests, fixed rectangles and angles.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/CommonSet.h"

namespace {

constexpr double kDegPerRad = 57.29578;

double cross2(engine::Vec3 a, engine::Vec3 b) {
    return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
}

// Unsigned angle between two 2D vectors, in degrees; 0 when either has no length.
double unsignedAngle(engine::Vec3 from, engine::Vec3 to) {
    const double fromSq = static_cast<double>(from.x) * from.x + static_cast<double>(from.y) * from.y;
    const double toSq = static_cast<double>(to.x) * to.x + static_cast<double>(to.y) * to.y;
    const double n = std::sqrt(fromSq * toSq);
    if (n < 1e-15) return 0;
    double d = (static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y) / n;
    d = std::clamp(d, -1.0, 1.0);
    return std::acos(d) * kDegPerRad;
}

bool strictlyInside(float x, float y, float x1, float x2, float y1, float y2) {
    return x1 < x && x < x2 && y1 < y && y < y2;
}

}  // namespace

float CommonSet::GetDistance(engine::Vec3 a, engine::Vec3 b) {
    return GetDistance(a.x, a.y, b.x, b.y);
}

float CommonSet::GetDistance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

engine::Vec3 CommonSet::stepToward(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec2 d{to.x - from.x, to.y - from.y};
    const float len = d.length();
    if (len <= step) return {to.x, to.y, 0};
    const engine::Vec2 next = engine::Vec2{from.x, from.y} + d * (step / len);
    return {next.x, next.y, 0};
}

bool CommonSet::ifInRange(engine::Vec3 target, engine::Vec3 selfPos, bool isright, GameData::RangeType type,
                          float lent, float kuan) {
    switch (type) {
        case GameData::RangeType::yuan:
            return GetDistance(target, selfPos) < lent;
        case GameData::RangeType::juxing: {
            const bool inFront = isright ? target.x >= selfPos.x : target.x <= selfPos.x;
            return inFront && std::fabs(target.y - selfPos.y) < kuan && std::fabs(target.x - selfPos.x) < lent;
        }
        default:
            return false;
    }
}

bool CommonSet::ifInSeeRange(engine::Vec3, engine::Vec3, bool, GameData::RangeType, float, float) {
    return false;
}

bool CommonSet::inLeftScene(engine::Vec3 pos) {
    return strictlyInside(pos.x, pos.y, -6.0f, 4.0f, -2.5f, 3.3f);
}

bool CommonSet::ifInFatRect(engine::Vec3 pos, float x1, float x2, float y1, float y2) {
    return strictlyInside(pos.x, pos.y, x1, x2, y1, y2);
}

bool CommonSet::ifInFatRect(float x, float y, float x1, float x2, float y1, float y2) {
    return strictlyInside(x, y, x1, x2, y1, y2);
}

bool CommonSet::ifInFatRect(engine::Vec3 pos, const FatRect& rect) {
    return strictlyInside(pos.x, pos.y, rect.x1, rect.x2, rect.y1, rect.y2);
}

bool CommonSet::ifInRect(float x1, float x2, float y1, float y2, engine::Vec3 pos) {
    return strictlyInside(pos.x, pos.y, x1, x2, y1, y2);
}

bool CommonSet::ifRectInter(float ax1, float ax2, float ay1, float ay2, float bx1, float bx2, float by1,
                            float by2) {
    auto cornerIn = [](float cx1, float cx2, float cy1, float cy2, float x1, float x2, float y1, float y2) {
        return strictlyInside(cx1, cy1, x1, x2, y1, y2) || strictlyInside(cx1, cy2, x1, x2, y1, y2) ||
               strictlyInside(cx2, cy1, x1, x2, y1, y2) || strictlyInside(cx2, cy2, x1, x2, y1, y2);
    };
    return cornerIn(ax1, ax2, ay1, ay2, bx1, bx2, by1, by2) || cornerIn(bx1, bx2, by1, by2, ax1, ax2, ay1, ay2);
}

FatRect CommonSet::getLsRect(engine::Vec3 pos) {
    return FatRect(pos.x - 6.2f, pos.x, pos.y - 0.5f, pos.y + 0.5f);
}

FatRect CommonSet::getArect(engine::Vec3 pos, float lent, float heit) {
    return FatRect(pos.x - lent / 2, pos.x + lent / 2, pos.y - heit, pos.y + heit);
}

float CommonSet::VectorAngle(engine::Vec3 from, engine::Vec3 to) {
    const double b = unsignedAngle(from, to);
    return static_cast<float>(cross2(from, to) > 0 ? -b : b);
}

float CommonSet::VectorAngle360(engine::Vec3 from, engine::Vec3 to) {
    const double b = unsignedAngle(from, to);
    return static_cast<float>(cross2(from, to) > 0 ? b : 360.0 - b);
}

float CommonSet::VectorAngle360(engine::Vec3) {
    return 0;
}

float CommonSet::getAngle(engine::Vec3 mid, engine::Vec3 outer) {
    const engine::Vec3 axis = outer.x > mid.x ? engine::Vec3(1, 0) : engine::Vec3(-1, 0);
    return VectorAngle(outer - mid, axis);
}

engine::Vec2 CommonSet::getDir(engine::Vec3 start, engine::Vec3 end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 1e-5f) return {};
    return {dx / len, dy / len};
}

float CommonSet::DirToAngle(engine::Vec3 dir) {
    return static_cast<float>(std::atan2(dir.x, dir.y) * kDegPerRad);
}

engine::Vec2 CommonSet::AngleToDir(float ang) {
    const double r = ang * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
}

float CommonSet::getRadians(float ang) {
    return static_cast<float>(ang * std::numbers::pi / 180.0);
}

float CommonSet::tan(float ang) {
    return static_cast<float>(std::tan(ang * std::numbers::pi / 180.0));
}
