// Card screen: build, speed-up and video dialogs, the not-enough labels.
#include <string>

#include "core/CommonSet.h"
#include "core/PicsForge.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "lobby/VideoAsk.h"

// Runs the card screen's dialogs and short notices. The build dialog keeps a count, a limit and a
// unit price, which plus and minus work on; confirming passes just the count to the card, whose
// cfmBuid checks room and gold itself. The speed-up dialog holds the card and price it was opened
// with until clBuidYes hands them to clYesNow. For the video, clYesVedio makes the request and
// rewardBuid later fills the cards.
void CardMgr::writeCfmTexts() {
    engine::setLabel(texNum, std::to_string(numBuid));
    engine::setLabel(texGold, std::to_string(numBuid * perGold));
}

void CardMgr::showBuidCfm(CardBean* item, int count, bool atMax, int max) {
    if (!item) return;
    cdBean = item;
    maxBuid = max;
    numBuid = count;
    engine::setShown(buidCfm, true);
    // The price of the card being built, whichever card is selected.
    perGold = CommonSet::carBuidGold(item->id, item->cdlv);
    writeCfmTexts();
    engine::setPicture(btnPlus, atMax ? GameData::posAddHui : GameData::posAdd);
    // When atMax is set the count equals max, so either test greys the minus at a count of 1 or 0.
    const bool minusGrey = atMax ? max <= 1 : count <= 1;
    engine::setPicture(btnDele, minusGrey ? GameData::posJianHui : GameData::posJian);
}

void CardMgr::clBtnPlus() {
    playSound(26);
    if (numBuid >= maxBuid) return;
    // Tests the total with one unit more: 250 gold at 100 each allows 2, and the step to 3 shows
    // the notice.
    if (sd()->mysaveData.getGold() - perGold * (numBuid + 1) < 0) {
        showBuzu(1);
        return;
    }
    numBuid += 1;
    writeCfmTexts();
    if (numBuid >= maxBuid) engine::setPicture(btnPlus, GameData::posAddHui);
    engine::setPicture(btnDele, GameData::posJian);
}

void CardMgr::clBtnDele() {
    playSound(26);
    if (numBuid < 2) return;
    numBuid -= 1;
    writeCfmTexts();
    if (numBuid <= 1) engine::setPicture(btnDele, GameData::posJianHui);
    engine::setPicture(btnPlus, GameData::posAdd);
}

void CardMgr::btnCfmBuid() {
    playSound(29);
    // cfmBuid may cut or refuse the count; the dialog closes either way.
    if (CardBean* b = cdBean.get()) b->cfmBuid(numBuid);
    engine::setShown(buidCfm, false);
}

void CardMgr::showBuidNow(CardBean* item, int price) {
    engine::setShown(buidNow, true);
    nowBean = item;
    needZuan = price;
    engine::setLabel(zuanTex, std::to_string(price));
}

void CardMgr::clBuidYes() {
    // The queue the price was shown for, whichever card is selected now.
    if (CardBean* b = nowBean.get()) b->clYesNow(needZuan);
    // With the card forgotten, a second call cannot pay again.
    nowBean = {};
    engine::setShown(buidNow, false);
    playSound(45);
}

void CardMgr::clbuidNo() {
    engine::setShown(buidNow, false);
    playSound(26);
}

void CardMgr::openSureAds() {
    engine::setShown(uiSureVedio, true);
    playSound(26);
}

void CardMgr::chaSureAds() {
    engine::setShown(uiSureVedio, false);
    playSound(26);
}

void CardMgr::clYesVedio() {
    playSound(26);
    askRewardVideo(engine(), 13);
}

void CardMgr::rewardBuid() {
    playSound(71);
    engine::setShown(uiSureVedio, false);
    for (const auto& r : lsCardBeans)
        if (CardBean* b = r.get()) b->onekeyBuid();
}

void CardMgr::showBuzu(int kind) {
    // Kinds other than 1 and 2 give an empty reference, and nothing is shown.
    const ObjRef& label = kind == 1 ? buzu_gold : kind == 2 ? buzu_zuan : ObjRef{};
    engine::GameObject* go = label.get();
    if (!go) return;
    engine::Transform* t = go->transform();
    // A label still rising from an earlier call must stop first, or the old move would compete
    // with the new one from -40.
    engine::tween::killTweensOf(t);
    go->setActive(true);
    t->setLocalPosition({0, -40, 0});
    t->setLocalScale({1, 1, 1});
    engine::tween::localMoveY(t, 80, 1);
    startRoutine(hideBuzu(label));
}

engine::Routine CardMgr::hideBuzu(ObjRef label) {
    co_await engine::wait::seconds(1.2);
    if (engine::GameObject* go = label.get()) go->setActive(false);
}

void CardMgr::TechNe4() { engine::setShown(showNe4, true); }
