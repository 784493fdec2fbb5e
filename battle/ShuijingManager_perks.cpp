// The perk dispatcher: crystal skills by family and level, and the common
// perks on the heroes, the crystal and the battle's perk flags.
#include "battle/ShuijingManager.h"
#include "core/SingtonData.h"

// Turns a perk id into state that the rest of the crystal's code reads. Crystal skills are only
// unlocked here, by a flag and a level, and skillTimers then casts them on their own cooldowns.
// The common perks either act at once on the online heroes and the crystal or raise a flag in the
// shared SingtonData, whose pointer is fetched first because those cases write through it.
void ShuijingManager::doBySanone(int id) {
    singlData = SingtonData::getInstance();
    // The last two digits tell the two id forms apart: 124 gives 24, so it is family 12 at level
    // 4, while 204 gives 4 and goes on to the common perks.
    if (id % 100 > 9) {
        const int lv = id % 10;
        switch (id / 10) {
            case 11:
                canHuo = true;
                huoLv = lv;
                if (lv >= 4) huoCd = 1.5f;
                break;
            case 12:
                canBo = true;
                boLv = lv;
                break;
            case 13:
                canLaser = true;
                laserLv = lv;
                break;
            case 14:
                canDan = true;
                danLv = lv;
                if (lv >= 2) danCd = 0.8f;
                break;
            case 15:
                canHdian = true;
                huodianlv = lv;
                break;
            case 16:
                canFeng = true;
                fenglv = lv;
                if (lv >= 4) fengCd = 7;
                break;
            default: break;
        }
        return;
    }
    switch (id) {
        case 101:
        case 102:
        case 103:
            for (auto* hero : onlineHeroes()) {
                heroPerk(hero, id);
                sound(17);
            }
            break;
        case 104:
            singlData->soGDieG20 = true;
            sound(17);
            break;
        case 105:
            delAllCd();
            for (auto* hero : onlineHeroes()) {
                heroPerk(hero, id);
                sound(17);
            }
            break;
        case 201: singlData->soUpFang22 = true; break;
        case 202:
        case 203:
            for (auto* hero : onlineHeroes()) heroPerk(hero, id);
            sound(32);
            break;
        case 204: singlData->soFKilGod102 = true; break;
        case 205:
            // Same state as the 15 second refill in skillTimers. The flag set below lets that
            // timer run, so the first charges come at once.
            setShown(dunShuj, true);
            setShown(zhaoShuj, true);
            soDunNum = 3;
            singlData->soFDunSj = true;
            break;
        case 206:
            setShown(effJiasu, true);
            singlData->soFJiansu = true;
            break;
        case 301: addHp30(); break;
        case 302: singlData->soAddhp50 = true; break;
        case 303: singlData->sohpPer105 = true; break;
        case 304: singlData->soDamHp105 = true; break;
        case 305: singlData->soSjKill = true; break;
        default: break;
    }
}

// Each call scales the current values, so two calls in a row leave 0.49 of them.
void ShuijingManager::delAllCd() {
    boCd *= 0.7f;
    shanCd *= 0.7f;
    huodianCd *= 0.7f;
    huoCd *= 0.7f;
    fengCd *= 0.7f;
    gong_cd *= 0.7f;
    danCd *= 0.7f;
}
