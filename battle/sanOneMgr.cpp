#include "battle/sanOneMgr.h"
void sanOneMgr::awake() {}
void sanOneMgr::beanShowById() {}
void sanOneMgr::handClick(int) {}
void sanOneMgr::getAll() {}
void sanOneMgr::selAfter(int) {}
void sanOneMgr::selSange() {}
void sanOneMgr::fillPools() {}
void sanOneMgr::record(int) {}
void sanOneMgr::closeWith(std::vector<int>) {}
engine::Routine sanOneMgr::freezeLater() { co_return; }
engine::Routine sanOneMgr::applyLater(std::vector<int>) { co_return; }
int sanOneMgr::pick(const std::vector<int>&) { return 0; }
int sanOneMgr::differentFrom(const std::vector<int>&, int) { return 0; }
void sanOneMgr::showTakeAll(bool) {}
void sanOneMgr::playSound(int) {}
