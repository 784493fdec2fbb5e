// Card screen item: refresh, selection, unlock and level-up, the hand.
#include "lobby/CardBean.h"

#include <algorithm>
#include <vector>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/CardMgr.h"

namespace {

// Column holding the shard cost of the step up from a given level; startShow and updateByUp both
// read it.
constexpr int kCostUpColumn = 18;

}  // namespace

// The limits are tested in rising order, so each line covers the ids above the previous limit: id
// 5 fails the test for 4 and takes the line for 6, with maxBuid 5 and perTime 120. Ids from 17 up
// take the last line.
CardBean::Kind CardBean::kindOf(int id) {
    using T = GameData::CardType;
    if (id <= 2) return {T::bing, "招募", 10, 20};
    if (id <= 4) return {T::bing, "招募", 6, 20};
    if (id <= 6) return {T::bing, "招募", 5, 120};
    if (id <= 10) return {T::tower, "建造", 1, 300};
    if (id <= 16) return {T::fashu, "生产", 3, 120};
    return {T::fashu, "生产", 5, 120};
}

SingtonData* CardBean::sd() const { return SingtonData::getInstance(); }

// Callers use the result without a null test, so id must belong to a saved card.
SavedCardMsg* CardBean::card() const { return sd()->sCardObj(id); }

void CardBean::playSound(int n) {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}

void CardBean::setButtonPicture(const ObjRef& b, const std::string& picture) { engine::setPicture(b, picture); }

void CardBean::start() {
    // A second call must not get past here: startScale has to be the resting size, and a later
    // reading could catch the item in the middle of its punch.
    if (started_) return;
    started_ = true;
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    if (!cdMgr)
        if (engine::GameObject* go = engine().find("Canvas/kapai")) cdMgr = go->getComponent<CardMgr>();
    startScale = transform()->localScale();
    initData();
    startShow();
}

void CardBean::initData() {
    const Kind k = kindOf(id);
    cardType = k.cardType;
    buidName = k.buidName;
    maxBuid = k.maxBuid;
    perTime = k.perTime;
    engine::setLabel(btnBuid1, buidName);
}

// Returns the hint for a locked card and reports in condition whether the progress it asks for is
// reached; shards are the caller's business. Card 8, for example, needs unlock_sc2_lv1 of at least
// 5. Cards 2, 3 and 12 leave condition false because shards do not unlock them, and cards in the
// default case need nothing but shards.
std::string CardBean::lockText(bool& condition) const {
    const SaveData& sv = sd()->mysaveData;
    condition = false;
    switch (id) {
        case 2: return "教学获得";
        case 3: return "签到获得";
        case 12: return "通关1-3获得";
        case 6: condition = sv.unlock_sc2_lv1 >= 10; return "通关2-10解锁";
        case 8: condition = sv.unlock_sc2_lv1 >= 5; return "通关2-5解锁";
        case 10: condition = sv.unlock_sc2_lv1 >= 15; return "通关2-15解锁";
        case 7:
        case 9:
        case 13:
        case 19: condition = sv.ifPassCom_1; return "通关1-25解锁";
        default: condition = true; return "收集碎片解锁";
    }
}

void CardBean::startShow() {
    SingtonData& s = *sd();
    SavedCardMsg& c = *card();
    cdlv = c.lv;
    // Cards 2 and 12 come with the third cleared level of chapter 1.
    if ((id == 2 || id == 12) && cdlv == 0 && s.mysaveData.unlock_sc1_lv1 > 2) {
        c.setLv(1);
        // The cost lookup and the choice between locked and unlocked display below both read cdlv,
        // so it has to follow the saved level at once.
        cdlv = 1;
        s.setCardIns(id, 1);
        s.SaveMyData();
        handUnlock();
    }
    spNeed = CommonSet::strToInt(s.getCardData(id, cdlv, kCostUpColumn));
    // Comes after the table lookup to replace its value. updateByUp can do without it, since by
    // then the card has left level 0.
    if ((id == 11 || id == 15) && cdlv == 0) spNeed = 50;
    spTotol = c.sp;
    engine::setPicture(spLogo, CommonSet::getCdSpLogo(id));
    engine::setLabel(buidNum, "x" + std::to_string(c.yesBuid));
    engine::setLabel(spAll, std::to_string(spTotol));
    engine::setLabel(spUpNeed, "/" + std::to_string(spNeed));
    // A cost of 0 never counts as affordable; without the first test a card with no shards would
    // pass as 0 >= 0.
    const bool enough = spNeed > 0 && spTotol >= spNeed;
    if (cdlv == 0) {
        engine::setPicture(logo, CommonSet::getCdNotLg(id));
        bool condition = false;
        // Only condition is wanted here; the hint text is shown on a tap.
        lockText(condition);
        // Shards alone are not enough: card 6 with all its shards stays unmarked until
        // unlock_sc2_lv1 reaches 10.
        const bool mark = id != 2 && id != 3 && id != 12 && enough && condition;
        engine::setLabel(upTxtLock, "可解锁");
        engine::setShown(upTxtLock, mark);
        engine::setShown(upTxtSp, !mark);
        engine::setShown(yuan, mark);
        ifHong = mark;
        engine::setShown(upLogo, false);
    } else {
        engine::setPicture(logo, CommonSet::getCdYesLg(id));
        engine::setShown(upTxtLock, false);
        engine::setShown(upTxtSp, true);
        engine::setShown(upLogo, enough);
        engine::setShown(yuan, enough);
        ifHong = enough;
    }
    // The item starts unselected; onClickDown brings up the frame and the buttons that fit the
    // card's state.
    for (const ObjRef* o : {&kuang, &timerNode, &btnUp, &btnBuid1, &btnBuid2}) engine::setShown(*o, false);
}

void CardBean::onClickDown() {
    playSound(25);
    engine::Transform* t = transform();
    // Ends a punch still running and restores the resting size first, so that quick taps do not
    // build on an enlarged scale.
    engine::tween::killTweensOf(t);
    t->setLocalScale(startScale);
    engine::tween::punchScale(t, startScale * 0.06f, 0.3f, 10, 1);
    engine::setShown(kuang, true);

    const SavedCardMsg& c = *card();
    // Shards against what the next step needs (50 for locked cards 11 and 15).
    const bool enough = spNeed > 0 && c.sp >= spNeed;
    if (cdlv == 0) {
        bool condition = false;
        const std::string how = lockText(condition);
        const bool never = id == 2 || id == 3 || id == 12;
        engine::setShown(btnUp, true);
        if (!never && enough && condition) {
            // This flag is the permit that clUpCard asks for, so a locked card can be unlocked
            // only after a tap has found it ready.
            ifCanLock = true;
            setButtonPicture(btnUp, GameData::btnPos_lv);
            engine::setLabel(btnUpTxt, "解锁");
            engine::setShown(btnUpTxt, true);
            engine::setShown(howLockTxt, false);
            engine::setLabel(upTxtLock, "可解锁");
            engine::setShown(upTxtLock, true);
            engine::setShown(upTxtSp, false);
            engine::setShown(upLogo, true);
        } else {
            ifCanLock = false;
            engine::setLabel(howLockTxt, how);
            engine::setShown(howLockTxt, true);
            engine::setShown(btnUpTxt, false);
            setButtonPicture(btnUp, GameData::btnPos_hui);
            engine::setShown(upLogo, false);
        }
        engine::setShown(btnBuid1, false);
        engine::setShown(btnBuid2, false);
    } else {
        engine::setShown(howLockTxt, false);
        engine::setShown(btnUp, true);
        engine::setLabel(btnUpTxt, "升级");
        engine::setShown(btnUpTxt, true);
        if (enough) {
            engine::setShown(upTxtLock, false);
            engine::setShown(upTxtSp, true);
            engine::setShown(upLogo, true);
            setButtonPicture(btnUp, GameData::btnPos_lv);
        } else {
            setButtonPicture(btnUp, GameData::btnPos_hui);
            engine::setShown(upLogo, false);
        }
        engine::setShown(btnBuid1, true);
        // Grey marks a full stock: cards 7 to 10 have a maxBuid of 1, so one built piece is
        // enough.
        setButtonPicture(btnBuid1, c.yesBuid >= maxBuid ? GameData::btnPos_hui : GameData::btnPos_lan);
        engine::setShown(btnBuid2, c.ifBuiding);
        if (cardType != GameData::CardType::fashu && cdlv >= c.MaxLv) setButtonPicture(btnUp, GameData::btnPos_hui);
    }
    // Set before the manager is told, so that clCard already finds this item selected.
    ifSel = true;
    if (CardMgr* m = mgr()) m->clCard(id);
}

// Selects the item without the sound, the punch or any refresh of its buttons.
void CardBean::dobyClick() {
    engine::setShown(kuang, true);
    ifSel = true;
    if (CardMgr* m = mgr()) m->clCard(id);
}

// Undoes the selection only; labels and ifCanLock keep their values until the next tap sets them
// again.
void CardBean::backToBeagin() {
    for (const ObjRef* o : {&btnUp, &kuang, &btnBuid1, &btnBuid2}) engine::setShown(*o, false);
    ifSel = false;
}

void CardBean::clUpCard() {
    playSound(26);
    SingtonData& s = *sd();
    SavedCardMsg& c = *card();
    // A card above level 0 takes a level-up, a card at 0 an unlock. Either one returns without
    // changing anything if the shards fall short, for example 49 against a cost of 50.
    if (cdlv > 0) {
        if (cdlv >= c.MaxLv || spTotol < spNeed || spNeed <= 0) return;
        // Called for level-ups only, not for unlocking.
        s.upJobFishData(10);
        c.setLvAdd(1);
        // spNeed must still be the cost of the level just left; updateByUp loads the next one
        // afterwards.
        c.setSpAdd(-spNeed);
        s.SaveMyData();
    } else {
        if (!ifCanLock || spTotol < spNeed || spNeed <= 0) return;
        c.setLvAdd(1);
        c.setSpAdd(-spNeed);
        s.SaveMyData();
        engine::setShown(btnBuid1, true);
        setButtonPicture(btnBuid1, GameData::btnPos_lan);
        engine::setShown(btnBuid2, false);
        // The permit is used up; from now on cdlv is above 0 and clicks take the level-up branch.
        ifCanLock = false;
    }
    // Refreshes the cached level, cost and shards before the manager reacts to the change.
    updateByUp();
    if (CardMgr* m = mgr()) m->doByUp(id);
    // Also runs after a plain level-up, which gives an unlocked card missing from the hand another
    // chance to enter it.
    handUnlock();
}

void CardBean::updateByUp() {
    SingtonData& s = *sd();
    const SavedCardMsg& c = *card();
    // The cost below depends on the level, so the level is read back from the record first.
    cdlv = c.lv;
    if (cdlv > 0) engine::setPicture(logo, CommonSet::getCdYesLg(id));
    spNeed = CommonSet::strToInt(s.getCardData(id, cdlv, kCostUpColumn));
    spTotol = c.sp;
    engine::setLabel(btnUpTxt, "升级");
    engine::setShown(btnUpTxt, true);
    engine::setShown(howLockTxt, false);
    engine::setShown(upTxtLock, false);
    engine::setShown(upTxtSp, true);
    const bool enough = spNeed > 0 && spTotol >= spNeed;
    engine::setShown(upLogo, enough);
    engine::setShown(yuan, enough);
    // ifHong follows the yuan mark here as in startShow, so the two must change together.
    ifHong = enough;
    if (!enough) setButtonPicture(btnUp, GameData::btnPos_hui);
    engine::setLabel(spAll, std::to_string(spTotol));
    engine::setLabel(spUpNeed, "/" + std::to_string(spNeed));
    const int top = cardType == GameData::CardType::fashu ? c.MaxLv : 200;
    if (cdlv >= top) setButtonPicture(btnUp, GameData::btnPos_hui);
}

void CardBean::handUnlock() {
    SingtonData& s = *sd();
    std::vector<int>& hand = s.mysaveData.lsHandCardCfg;
    // The hand holds at most eight ids through this path: with seven a new one becomes the eighth,
    // with eight it is left out. An id already present is not added twice.
    if (hand.size() <= 7 && std::find(hand.begin(), hand.end(), id) == hand.end()) hand.push_back(id);
    s.SaveMyData();
}
