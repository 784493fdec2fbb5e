#include "battle/SuccedMgr.h"
void SuccedMgr::awake() {}
void SuccedMgr::start() {}
void SuccedMgr::doShow(int) {}
void SuccedMgr::rewardTiao() {}
void SuccedMgr::rewardFail() {}
void SuccedMgr::getGood(const goodData&) {}
void SuccedMgr::getGoodFail(const goodData&) {}
int SuccedMgr::failShare(int) const { return 0; }
void SuccedMgr::payInto(const goodData&, int) {}
void SuccedMgr::setSpecialPicture(const goodData&, bool) {}
void SuccedMgr::hideSlots() {}
void SuccedMgr::setText(engine::GameObject*, const std::string&) {}
void SuccedMgr::setPicture(engine::GameObject*, const std::string&) {}
engine::Routine SuccedMgr::delShow(float, engine::Ref<engine::GameObject>) { co_return; }
engine::Routine SuccedMgr::speedBack(float) { co_return; }
void SuccedMgr::reveal(float, engine::GameObject*) {}
