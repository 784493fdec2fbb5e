#include "heroes/FashiCtrl.h"

FashiCtrl::FashiCtrl() { ht = GameData::HeroType::Fashi; }
void FashiCtrl::HeroInit() {}
engine::Vec3 FashiCtrl::getShotPos(int) const { return {}; }
bool FashiCtrl::inAttackPos(engine::Vec3) const { return false; }
void FashiCtrl::MovetoAttackPos(float, float, engine::Vec3) {}
void FashiCtrl::castAttack() {}
void FashiCtrl::castBd_1(engine::Vec3, engine::Vec3, engine::Vec3) {}
engine::Routine FashiCtrl::shot(float) { co_return; }
engine::GameObject* FashiCtrl::getRandTarget() { return nullptr; }
void FashiCtrl::castBd_2(engine::Vec3, engine::Vec3, engine::Vec3) {}
void FashiCtrl::castMain() {}
void FashiCtrl::aniPlay(bool, float) {}
engine::GameObject* FashiCtrl::getLock() { return nullptr; }
void FashiCtrl::setTargetList() {}
void FashiCtrl::setNoGollList() {}
engine::Routine FashiCtrl::creatQiu(float) { co_return; }
void FashiCtrl::awake() {}
void FashiCtrl::start() {}
void FashiCtrl::startMainSkill() {}
void FashiCtrl::mainSkillStep() {}
bool FashiCtrl::kindState() { return false; }
void FashiCtrl::attackHit() {}
void FashiCtrl::onAttackPos(engine::GameObject*) {}
