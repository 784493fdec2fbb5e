// Hero component: the effects of the perks picked in battle.
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "heroes/HeroBase.h"

void HeroBase::soGgong10() {
    gainMark(7);
    // The fraction is dropped, so 15 becomes 16 and a gong below 10 stays as it is.
    gong = static_cast<int>(gong * 1.1);
}

void HeroBase::soGgSped10() {
    gainMark(7);
    attackCd *= 0.8f;
    ka_gong_CD *= 0.8f;
    // The factor is 1.25, the inverse of the 0.8 applied to the cooldowns above.
    atkScale = atkScale * 10 * 0.125f;
}

void HeroBase::soGBao10() {
    gainMark(7);
    baoji += 10;
}

void HeroBase::soGTem20() {
    gainMark(7);
    gong = static_cast<int>(gong * 1.2);
    startRoutine(delGTem20());
}

void HeroBase::soGgCd10() {
    gainMark(7);
    if (ht == GameData::HeroType::Qishi) return;
    // The cut is truncated to a whole number before it is taken off: 10 becomes 7, while 3 stays
    // 3.
    bd_sk2_CD -= static_cast<float>(static_cast<int>(bd_sk2_CD * 0.3f));
    bd_sk1_CD -= static_cast<float>(static_cast<int>(bd_sk1_CD * 0.3f));
}

void HeroBase::soFHp10() {
    gainMark(8);
    _life_begin += 0.1 * _life_begin;
    _life_now += 0.1 * _life_begin;
    handle_damage(0);
}

void HeroBase::soFFang20() {
    gainMark(6, {0, 0.5f, -2});
    wfang += static_cast<int>(wfang * 0.2);
    mfang += static_cast<int>(mfang * 0.2);
    // Cleared here too, so that gaining this perk by another route also uses up the low-life
    // trigger in handle_damage.
    SingtonData::getInstance()->soUpFang22 = false;
}

void HeroBase::soFKillGod() {
    if (npt != GameData::NpcTp::hero) return;
    // The shield comes only when this roll fails.
    if (CommonSet::byPersent(75)) return;
    engine::GameObject* shield = gainMark(60);
    isGod = true;
    startRoutine(delGod(shield, 2));
}
