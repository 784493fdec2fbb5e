#include "heroes/QishiCtrl.h"

QishiCtrl::QishiCtrl() { ht = GameData::HeroType::Qishi; }
void QishiCtrl::seletHandle(bool, bool) {}
void QishiCtrl::addHpByMain(int) {}
void QishiCtrl::awake() {}
void QishiCtrl::start() {}
void QishiCtrl::startMainSkill() {}
void QishiCtrl::mainSkillStep() {}
bool QishiCtrl::kindState() { return false; }
void QishiCtrl::attackHit() {}
void QishiCtrl::offlineAlive() {}
void QishiCtrl::dashStep() {}
void QishiCtrl::waveStep() {}
