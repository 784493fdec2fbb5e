#include "heroes/HeroLoop.h"

void HeroLoop::MoveToPoint2D(float, float, engine::Vec3) {}
void HeroLoop::MovetoAttackPos(float, float, engine::Vec3) {}
bool HeroLoop::inAttackPos(engine::Vec3) const { return false; }
engine::Routine HeroLoop::startLook() { co_return; }
void HeroLoop::doByMSG(int) {}
int HeroLoop::heroIns(int) const { return 0; }
bool HeroLoop::heroBollIns(int) const { return false; }
void HeroLoop::setHeroIns(int, int) {}
void HeroLoop::fixedUpdate() {}
void HeroLoop::update() {}
void HeroLoop::startCommon() {}
void HeroLoop::offlineAlive() {}
void HeroLoop::onlineFrame(float) {}
void HeroLoop::stateStep(float) {}
void HeroLoop::targeting() {}
void HeroLoop::deathSteps() {}
void HeroLoop::endMainSkill(bool) {}
void HeroLoop::goIdle() {}
void HeroLoop::face(engine::Vec3) {}
bool HeroLoop::clipEnded() const { return true; }
bool HeroLoop::clipIs(const std::string&) const { return false; }
void HeroLoop::playClip(const std::string&, bool, float) {}
void HeroLoop::setClipSpeed(float) {}
bool HeroLoop::isCandidate(engine::GameObject*) { return false; }
bool HeroLoop::inList(State, const std::vector<State>&) { return false; }
engine::Vec3 HeroLoop::position() const { return {}; }
std::vector<engine::GameObject*> HeroLoop::liveGuai() const { return {}; }
