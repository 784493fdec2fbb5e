#include "heroes/HeroBase.h"

void HeroBase::initByType(GameData::HeroType type) { ht = type; }
void HeroBase::updateDir() {}
void HeroBase::soneHpPer105() {}
void HeroBase::DoItNow(bool, int) {}
void HeroBase::DoItNow(bool, int, int) {}
void HeroBase::DoItNow(bool, int, engine::Vec3) {}
std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int) const { return std::make_shared<AttackEventArgs>(); }
std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int, int) const { return std::make_shared<AttackEventArgs>(); }
std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int, engine::Vec3) const {
    return std::make_shared<AttackEventArgs>();
}
void HeroBase::damOneEnem(engine::GameObject*, const std::shared_ptr<AttackEventArgs>&) {}
void HeroBase::handle_damage(int) {}
void HeroBase::beDamaged(engine::GameObject*, const EnemyAttackEventArgs&) {}
void HeroBase::beDamaged(engine::GameObject*, const std::shared_ptr<EnemyAttackEventArgs>&) {}
void HeroBase::handle_dead() {}
void HeroBase::playDeadEff(GameData::HeroType) {}
void HeroBase::addHpDL() {}
void HeroBase::todoByType(int, int) {}
void HeroBase::handBuffs(BuffBean) {}
void HeroBase::updateBuffs() {}
void HeroBase::delEff(int) {}
void HeroBase::addGong(float, float) {}
void HeroBase::addFang(float, float) {}
void HeroBase::addGod() {}
void HeroBase::addHot(float, float) {}
void HeroBase::soGgong10() {}
void HeroBase::soGgSped10() {}
void HeroBase::soGBao10() {}
void HeroBase::soGgCd10() {}
void HeroBase::soFHp10() {}
void HeroBase::soFFang20() {}
void HeroBase::soGTem20() {}
void HeroBase::soFKillGod() {}
engine::Routine HeroBase::delGod(engine::GameObject*, float) { co_return; }
engine::Routine HeroBase::delGTem20() { co_return; }
engine::Routine HeroBase::delayOut() { co_return; }
void HeroBase::handClick() {}
void HeroBase::selThis() {}
void HeroBase::seletHandle(bool, bool) {}
engine::Routine HeroBase::HideChanBtn() { co_return; }
void HeroBase::auMoveto(engine::Vec3) {}
void HeroBase::zhaohuan(engine::Vec3, GameData::HeroType) {}
void HeroBase::offAddHp() {}
void HeroBase::start() {}
void HeroBase::findServices() {}
engine::GameObject* HeroBase::gainMark(int, engine::Vec3) { return nullptr; }
engine::GameObject* HeroBase::buffMark(int, float) { return nullptr; }
void HeroBase::sound(int) const {}
void HeroBase::sound2(int) const {}
void HeroBase::setHong(double) {}
void HeroBase::showSwitchGroup() {}
bool HeroBase::isSoldier() const { return false; }
void HeroBase::dropTarget() {}
void HeroBase::faceTo(engine::Vec3) {}
void HeroBase::endBuff(std::size_t) {}
void HeroBase::removeSameBuff(int) {}
bool HeroBase::pressedHit(std::string&, std::string&, engine::Vec3&) const { return false; }
bool HeroBase::payAndSwitch(GameData::HeroType, bool) { return false; }
