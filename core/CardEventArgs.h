#pragma once
// One cast of a card spell or trap.
#include "engine/Math.h"

class CardEventArgs {
public:
    int id = 0;
    int lv = 0;
    int damag = 0;
    float per = 0;  // multiplier of the effect, e.g. 1 + 0.1 x (level - 1)
    engine::Vec3 pos;

    CardEventArgs() = default;
    CardEventArgs(int cardId, int level, int damage, float percent, engine::Vec3 where)
        : id(cardId), lv(level), damag(damage), per(percent), pos(where) {}

    int Id() const { return id; }
    void Id(int v) { id = v; }
    int Lv() const { return lv; }
    void Lv(int v) { lv = v; }
    int Damag() const { return damag; }
    void Damag(int v) { damag = v; }
    float Per() const { return per; }
    void Per(float v) { per = v; }
    engine::Vec3 Pos() const { return pos; }
    void Pos(engine::Vec3 v) { pos = v; }
};
