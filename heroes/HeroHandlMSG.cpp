#include "heroes/HeroHandlMSG.h"

#include "heroes/HeroMsgTarget.h"

void HeroHandlMSG::todoByMSG(int) {}
void HeroHandlMSG::todoByType(int, int) {}
int HeroHandlMSG::getHeroIns(int) const { return 0; }
bool HeroHandlMSG::getHeroBollIns(int) const { return false; }
void HeroHandlMSG::setHeroIns(int, int) {}
void HeroHandlMSG::BeDam(engine::GameObject*, const std::shared_ptr<EnemyAttackEventArgs>&) {}
void HeroHandlMSG::BeDam(engine::GameObject*, const EnemyAttackEventArgs&) {}
HeroMsgTarget* HeroHandlMSG::target() const { return nullptr; }
