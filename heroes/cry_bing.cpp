#include "heroes/cry_bing.h"

cry_bing::cry_bing() { npt = GameData::NpcTp::bing; }
void cry_bing::HeroInitByType(GameData::HeroType type) { ht = type; }
void cry_bing::updateDir() {}
void cry_bing::handleAttack(GameData::HeroType) {}
bool cry_bing::inAttackPos(engine::Vec3) const { return false; }
void cry_bing::MoveToPoint2D(float, float, engine::Vec3) {}
void cry_bing::MovetoAttackPos(float, float, engine::Vec3) {}
engine::Routine cry_bing::startLook() { co_return; }
int cry_bing::heroIns(int) const { return 0; }
void cry_bing::setHeroIns(int, int) {}
void cry_bing::awake() {}
void cry_bing::start() {}
void cry_bing::update() {}
void cry_bing::fixedUpdate() {}
void cry_bing::stateStep(float) {}
void cry_bing::targeting() {}
void cry_bing::deathSteps() {}
void cry_bing::face(engine::Vec3) {}
bool cry_bing::clipEnded() const { return true; }
bool cry_bing::clipIs(const std::string&) const { return false; }
void cry_bing::playClip(const std::string&, bool, float) {}
engine::Vec3 cry_bing::position() const { return {}; }
