#include "lobby/selBuidBtn.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameData.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "lobby/WarConfigKit.h"

void selBuidBtn::awake() {
    sington = SingtonData::getInstance();
    if (auto* go = engine().findWithTag(GameData::tagAudio)) audio_m = go->getComponent<AudioManager>();
}

void selBuidBtn::initById(int cardId) {
    if (!sington) sington = SingtonData::getInstance();
    id = cardId;
    const SavedCardMsg* card = sington->mysaveData.cardMsg(cardId);
    wcShow(lvel, true);
    wcShow(buidNum, true);
    if (auto* im = getComponent<engine::Image>()) im->setSprite(CommonSet::getCardLogo(cardId));
    wcText(lvel, std::to_string(card ? card->lv : 0));
    wcText(buidNum, "x" + std::to_string(card ? card->yesBuid : 0));
}

void selBuidBtn::backToNull() {
    id = 0;
    wcShow(lvel, false);
    wcShow(buidNum, false);
    if (auto* im = getComponent<engine::Image>()) im->setSprite(GameData::logoPosAdd);
}
