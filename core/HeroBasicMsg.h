#pragma once
// Hero statistics record, and the one writable vocabulary member.

namespace GameData {

struct HeroBasicMsg {
    int level = 0;
    float hp = 0;
    float wuDamage = 0;
    float moDamage = 0;
    float moFang = 0;
    float wuFang = 0;
    float baoji = 0;
    float shangbi = 0;
    float gedang = 0;
    bool ifWugong = false;
    float upLelGold = 0;
    int needCard = 0;
    int buyOfZuan = 0;

    void setValues(int l, float w, int n, int b) {
        level = l;
        wuDamage = w;
        needCard = n;
        buyOfZuan = b;
    }
};

// The one writable member; filled by Create().
extern HeroBasicMsg qishHBM;

void Create();

}  // namespace GameData
