/*
 * Fills one list entry from the saved card and, on a tap, hands the stored id to the row's
 * SelBuidMgr and hides the whole list, so initById has to run before the tap.
 */
#include "lobby/BuidSHBean.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "lobby/SelBuidMgr.h"

void BuidSHBean::awake() {
    sington = SingtonData::getInstance();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void BuidSHBean::initById(int cardId) {
    // Covers a call that comes before awake.
    if (!sington) sington = SingtonData::getInstance();
    id = cardId;
    const SavedCardMsg* card = sington->mysaveData.cardMsg(cardId);
    if (auto* im = getComponent<engine::Image>()) im->setSprite(CommonSet::getCardLogo(cardId));
    // A card without a saved record shows level 0 and x0.
    engine::setLabel(lvel, std::to_string(card ? card->lv : 0));
    engine::setLabel(buidNum, "x" + std::to_string(card ? card->yesBuid : 0));
}

void BuidSHBean::clSel() {
    // Looked up on the first tap that needs it and then kept; if selBuid is unset, the tap only
    // closes the list.
    if (!sbMgr.get() && selBuid.get()) sbMgr = selBuid->getComponent<SelBuidMgr>();
    if (auto* mgr = sbMgr.get()) mgr->setBySel(id);
    // The list is the entry's parent.
    if (auto* parent = transform()->parent()) parent->gameObject()->setActive(false);
}
