#pragma once
// The router on every friendly object (heroes, little dragon, soldiers,
// crystals): monsters, the battle screen and the wave director call it without
// knowing the unit's kind; it forwards to the controller on the object.
#include <memory>
#include <vector>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class HeroMsgTarget;

class HeroHandlMSG : public engine::Behaviour {
public:
    std::vector<int> lsFucObj;  // not used

    void todoByMSG(int msgID);
    void todoByType(int msgID, int lv);
    int getHeroIns(int which) const;
    bool getHeroBollIns(int which) const;
    void setHeroIns(int which, int num);
    void BeDam(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& record);
    void BeDam(engine::GameObject* sender, const EnemyAttackEventArgs& record);
    void beFocus() {}
    void missFocus() {}

private:
    HeroMsgTarget* target() const;
};
