/*
 * Sets up a dragon in three stages: the constructor fixes the kind and the loop rules, awakeDragon
 * fetches the shared data, and start fills in the tables' values and unlocks. The kind is kept in
 * kind_ so that each stage writes the same one into ht.
 */
#include "heroes/DragonLoop.h"

#include "core/SingtonData.h"

DragonLoop::DragonLoop(GameData::HeroType kind) : kind_(kind) {
    ht = kind;
    rules.fallbackFirstEntry = false;
    rules.passive1First = true;
    rules.idleClearsMain = false;
    rules.countMainTimer = true;
    rules.movingNeedsLock = false;
    rules.attackSound = 0;
    rules.waitingStates();
}

void DragonLoop::awakeDragon() {
    ht = kind_;
    single = SingtonData::getInstance();
    herData = single->dataObj(kind_);
    falg = 0;
    dropTarget();
    delTime = 0;
    isOnline = true;
}

void DragonLoop::resetDragon() {
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    foucusCount = 0;
    attackTimer = ka_gong_Timer = ka_bd1_Timer = ka_bd2_Timer = mainSkillTimer = ka_main_Timer = 0;
    dead = isMainSking = false;
    ifCanLooking = true;
    bd_sk1_Timer = bd_sk1_CD;
    bd_sk2_Timer = bd_sk2_CD;
}

void DragonLoop::start() {
    startCommon();
    canMove = true;
    if (changeHero) changeHero->setActive(false);
    initByType(kind_);
    if (single->roundMod == GameData::RoundMod::fangxian) {
        if (zhaogShow1) zhaogShow1->setActive(false);
        if (zhaogShow2) zhaogShow2->setActive(false);
    }
    // Has to follow initByType, which sets both flags from the saved hero level and would
    // otherwise lock the passives again.
    if (single->mysaveData.ifTchNe1) canBd1 = canBd2 = true;
}

// Drops cd and turn, since takePassiveFacing needs neither.
void DragonLoop::takePassive(float& timer, float /*cd*/, bool can, State st, bool /*turn*/, engine::Vec3 target) {
    takePassiveFacing(timer, can, st, target);
}
