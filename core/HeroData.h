#pragma once
// Statistics of one hero kind, derived from its saved record and the tables.
#include <string>

class HeroData {
public:
    // The statistics used everywhere.
    struct HeroMsg {
        int hp = 0;
        int gong = 0;    // attack, physical or magic (see ifWugong)
        int moFang = 0;  // magic defence
        int wuFang = 0;  // physical defence
        int baoji = 0;
        int shanbi = 0;
        int speed = 0;
        std::string atkspeed;  // attack interval, the cell as it stands
        int upGold = 0;   // gold for the next level
        int upCard = 0;   // shards for the next star
        int getCard = 0;  // shards to unlock the hero
        bool ifWugong = false;
        // Growth per level in the current band.
        int hp_add = 0;
        int mf_add = 0;
        int wf_add = 0;
        int gong_add = 0;
        // Gains at the next star.
        int stUp_hp = 0;
        int stUp_gong = 0;
        int stUp_wf = 0;
        int stUp_mf = 0;
        int buyOfZuan = 0;
        int foucusMax = 0;  // taunt
        bool ifGoAir = false;
        // Lobby badge flags.
        bool ifLkUp = false;
        bool ifEquip = false;
        bool ifSkUp = false;
        bool ifStUp = false;
        bool ifAllEnd = false;
        bool ifWqHd = false;
        bool ifFjHd = false;
        bool ifSpHd = false;
        bool ifSk1 = false;
        bool ifSk2 = false;
        bool ifSk3 = false;
    };

    // The equipment share.
    struct EquipMsg {
        bool ifSuit = false;
        int gong = 0;    // weapon attack
        int mofang = 0;  // armour "effect2", added to physical defence
        int wufang = 0;  // armour "effect1", added to magic defence
        int hp = 0;      // accessory life
        int stGong = 0;  // suit bonuses
        int stMf = 0;
        int stWf = 0;
        int stHp = 0;
    };

    // Level values before equipment.
    struct HerBaseIns {
        int gong = 0;
        int moFang = 0;
        int wuFang = 0;
        int hp = 0;
    };

    HeroMsg heroMsg;
    EquipMsg equipMsg;
    HerBaseIns baseIns;
};
