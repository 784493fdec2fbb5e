/*
 * Re-rolls the goods through ShopMgr and then starts the cooldown, which begins even if no ShopMgr
 * is found. The look only swaps caption and picture; BtnClickBase::onClick refuses the taps.
 */
#include "shop/BtnClickCtrl.h"

#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "shop/ShopMgr.h"

QiyData& BtnClickCtrl::record() { return SingtonData::getInstance()->mysaveData.qyFresh; }

void BtnClickCtrl::setLook(bool available) {
    engine::setShown(txtFresh, available);
    engine::setPicture(btnThis, available ? GameData::btnPos_lan : GameData::btnPos_hui);
}

void BtnClickCtrl::rewardFresh() {
    if (GameObject* s = shop.get())
        if (auto* mgr = s->getComponent<ShopMgr>()) mgr->rewardFresh();
    clAfter();
}
