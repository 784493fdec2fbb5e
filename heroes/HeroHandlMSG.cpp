// The router: forwards messages, queries and hits to the unit's controller.
#include "heroes/HeroHandlMSG.h"

#include "battle/ShuijingManager.h"
#include "battle/fu_crystle.h"
#include "core/GameTags.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroMsgTarget.h"

// Looked up afresh on each call and null when the object has no such component, so each caller
// tests it.
HeroMsgTarget* HeroHandlMSG::target() const { return gameObject()->getComponent<HeroMsgTarget>(); }

void HeroHandlMSG::todoByMSG(int msgID) {
    if (HeroMsgTarget* t = target()) t->doByMSG(msgID);
}

void HeroHandlMSG::todoByType(int msgID, int lv) {
    HeroMsgTarget* t = target();
    if (!t) return;
    // Null for a unit that is not built on HeroBase. Such a unit still gets message 1 through
    // doByMSG, while 2 to 4 pass it by; other ids are ignored for both.
    HeroBase* hero = t->heroBase();
    if (msgID == 1) {
        if (hero)
            hero->todoByType(1, lv);
        else
            t->doByMSG(1);  // the little dragon
    } else if (msgID >= 2 && msgID <= 4) {
        if (hero) hero->todoByType(msgID, lv);
    }
}

int HeroHandlMSG::getHeroIns(int which) const {
    const HeroMsgTarget* t = target();
    // A unit without a target reads as 0, which a caller cannot tell from a real 0.
    return t ? t->heroIns(which) : 0;
}

bool HeroHandlMSG::getHeroBollIns(int which) const {
    const HeroMsgTarget* t = target();
    return t && t->heroBollIns(which);
}

void HeroHandlMSG::setHeroIns(int which, int num) {
    if (HeroMsgTarget* t = target()) t->setHeroIns(which, num);
}

void HeroHandlMSG::BeDam(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& record) {
    // A missing record is dropped here, so the overload below can take a reference.
    if (record) BeDam(sender, *record);
}

void HeroHandlMSG::BeDam(engine::GameObject* sender, const EnemyAttackEventArgs& record) {
    if (!sender) return;
    const std::string& tag = gameObject()->tag();
    // The tag is tested before any controller is looked up, so objects with these two tags take
    // hits through their own component and never reach the HeroBase route.
    if (tag == GameData::tagShuij) {
        if (auto* sj = getComponent<ShuijingManager>()) sj->beDamaged(sender, record);
    } else if (tag == GameData::tagFushui) {
        if (auto* fu = getComponent<fu_crystle>()) fu->beDamaged(sender, record);
    } else if (HeroMsgTarget* t = target()) {
        // A target that has no HeroBase takes no damage through this route.
        if (HeroBase* hero = t->heroBase()) hero->beDamaged(sender, record);
    }
}
