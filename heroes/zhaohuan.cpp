#include "heroes/zhaohuan.h"

void zhaohuan::heroShow() {}
void zhaohuan::heroUp() {}
void zhaohuan::dlCtrl() {}
engine::Routine zhaohuan::delayShow() { co_return; }
engine::Routine zhaohuan::delayOnline() { co_return; }
engine::Routine zhaohuan::delayCtrl() { co_return; }
void zhaohuan::start() {}
void zhaohuan::update() {}
HeroBase* zhaohuan::arriving() const { return nullptr; }
