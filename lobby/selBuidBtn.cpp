/*
 * Switches a building slot between a card's picture with its level and count, and the add picture
 * with both labels hidden.
 */
#include "lobby/selBuidBtn.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"

void selBuidBtn::awake() {
    sington = SingtonData::getInstance();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void selBuidBtn::initById(int cardId) {
    // Lets a slot be filled before awake() has run.
    if (!sington) sington = SingtonData::getInstance();
    id = cardId;
    const SavedCardMsg* card = sington->mysaveData.cardMsg(cardId);
    engine::setShown(lvel, true);
    engine::setShown(buidNum, true);
    if (auto* im = getComponent<engine::Image>()) im->setSprite(CommonSet::getCardLogo(cardId));
    // A card without a saved record shows level 0 and "x0".
    engine::setLabel(lvel, std::to_string(card ? card->lv : 0));
    engine::setLabel(buidNum, "x" + std::to_string(card ? card->yesBuid : 0));
}

void selBuidBtn::backToNull() {
    // An id of 0 marks the slot as empty, so it is cleared together with the labels.
    id = 0;
    engine::setShown(lvel, false);
    engine::setShown(buidNum, false);
    if (auto* im = getComponent<engine::Image>()) im->setSprite(GameData::logoPosAdd);
}
