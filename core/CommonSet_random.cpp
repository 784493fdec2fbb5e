// Random draws; every draw goes through the engine's one seedable source.
#include <cmath>
#include <vector>

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Random.h"

// Equal bounds return before the engine is asked, so such a call takes nothing from the seeded
// sequence and leaves later draws unchanged.
int CommonSet::getRandInt(int start, int end) {
    if (start == end) return start;
    return engine::Engine::current().random().range(start, end);
}

// The test amounts to draw <= per: with per 30, a draw of 30 passes and 31 fails.
bool CommonSet::byPersent(int per) {
    return getRandInt(0, 100) < per + 1;
}

// A positive odd draw keeps its sign and an even one is negated: 3 stays 3, 4 becomes -4.
int CommonSet::getRandIntOrfu(int start, int end) {
    const int n = getRandInt(start, end);
    return n % 2 == 1 ? n : -n;
}

// The two parts are drawn separately in steps of 0.01 and not normalised, so the length of the
// result varies.
engine::Vec2 CommonSet::getRandDir() {
    const float x = static_cast<float>(getRandInt(-99, 99)) * 0.01f;
    const float y = static_cast<float>(getRandInt(-99, 99)) * 0.01f;
    return {x, y};
}

engine::Vec3 CommonSet::getRandDir3() {
    return engine::Vec3(getRandDir());
}

engine::Vec3 CommonSet::getRandV3() {
    return engine::Vec3(AngleToDir(static_cast<float>(getRandInt(0, 360))));
}

// Bounds are cut toward zero before the draw, 2.9 to 2 and -2.9 to -2, so the position falls on
// whole coordinates.
engine::Vec3 CommonSet::getBornPosPao(float x1, float x2, float y1, float y2) {
    const int x = getRandInt(static_cast<int>(std::trunc(x1)), static_cast<int>(std::trunc(x2)));
    const int y = getRandInt(static_cast<int>(std::trunc(y1)), static_cast<int>(std::trunc(y2)));
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

int CommonSet::getRaCao() {
    std::vector<int> d{1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle(d);
    shuffle(d);
    // Seven different digits from 1 to 9, so there is no zero and the largest result, 9876543,
    // fits an int. The unshuffled order would give 8761234.
    return d[7] * 1000000 + d[6] * 100000 + d[5] * 10000 + d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
}
