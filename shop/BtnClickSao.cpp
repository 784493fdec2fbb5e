/*
 * Keeps its cooldown in qySaoVd and shows it by switching the button's interaction off, leaving
 * the picture alone.
 */
#include "shop/BtnClickSao.h"

#include "core/SingtonData.h"
#include "engine/Button.h"

QiyData& BtnClickSao::record() { return SingtonData::getInstance()->mysaveData.qySaoVd; }

void BtnClickSao::setLook(bool available) {
    if (GameObject* b = btnThis.get())
        if (auto* btn = b->getComponent<engine::Button>()) btn->setInteractable(available);
}
