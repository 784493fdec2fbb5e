// The drop area of the result panel: reveals the drops and pays them.
#include "battle/SuccedMgr.h"

#include <string>

#include "core/CommonSet.h"
#include "core/GoodGrant.h"
#include "core/PicsCoins.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void SuccedMgr::awake() {
    sington = SingtonData::getInstance();
    // ifGet carries the outcome of the special item's roll from doShow to rewardTiao and
    // rewardFail. It starts true because kinds that setSpecialPicture does not roll for count as
    // won. After a lost roll, no other method of this class sets it back.
    ifGet = true;
}

void SuccedMgr::start() { sington = SingtonData::getInstance(); }

// The cast drops the fraction: a count of 50 at a rewardPer of 0.25 gives 12.5 and pays 12. The
// defeat labels and getGoodFail both go through here, which keeps the number shown equal to the
// number paid.
int SuccedMgr::failShare(int count) const { return static_cast<int>(rewardPer * static_cast<float>(count)); }

// The amount to pay is count, since callers pass either the full g.count or a share of it. The
// record is saved after each call, also when a lookup returns null and nothing was added.
void SuccedMgr::payInto(const goodData& g, int count) {
    SaveData& sv = sington->mysaveData;
    switch (g.goodId) {
        // Heroes and cards through the singleton's lookups, which fall back to the knight and the first card.
        case 5:
            if (SavedHeroMsg* h = sington->s_dataObj(CommonSet::getHt(g.secId))) h->card_num += count;
            break;
        case 6:
            // Card 17 is booked on card 12; other ids are looked up unchanged.
            if (SavedCardMsg* c = sington->sCardObj(g.secId == 17 ? 12 : g.secId)) c->setSpAdd(count);
            break;
        default: GoodGrant::payDrop(sv, g, count); break;
    }
    sington->SaveMyData();
}

void SuccedMgr::getGood(const goodData& g) {
    sington = SingtonData::getInstance();
    payInto(g, g.count);
}

void SuccedMgr::getGoodFail(const goodData& g) {
    sington = SingtonData::getInstance();
    payInto(g, failShare(g.count));
}

void SuccedMgr::setPicture(engine::GameObject* slot, const std::string& path) {
    if (!slot) return;
    if (auto* img = slot->getComponent<engine::Image>()) img->setSprite(path);
}

// Sets the picture of drop1 and, for kinds 7 and 15, decides whether the item is won at all. With
// perc 30 a draw of 30 still wins and 31 loses. When roll is false the earlier outcome in ifGet
// stands, so showing a victory again cannot change it. A lost item keeps the slot's old picture.
void SuccedMgr::setSpecialPicture(const goodData& g, bool roll) {
    engine::GameObject* slot = drop1.get();
    switch (g.goodId) {
        case 3: setPicture(slot, GameData::uiPos_coin_skTone); break;
        case 16: setPicture(slot, GameData::uiPos_coin_lucky); break;
        case 4: setPicture(slot, GameData::uiPos_coin_crystl); break;
        case 5: setPicture(slot, CommonSet::getHerCard(g.secId)); break;
        case 6: setPicture(slot, CommonSet::getCdSpLogo(g.secId)); break;
        case 7:
        case 15:
            if (roll && CommonSet::getRandInt(0, 100) > g.perc) ifGet = false;
            if (ifGet) setPicture(slot, g.goodId == 7 ? CommonSet::getEquipLogo(g.secId) : CommonSet::getCaiLogo(g.secId));
            break;
        default: break;
    }
}

// Call this before reveal: the slots go dark together and then come back one by one. A slot that
// gets no reveal, such as drop1 after a lost roll, stays hidden.
void SuccedMgr::hideSlots() {
    for (engine::GameObject* s : {drop1.get(), drop2.get(), drop3.get()})
        if (s) s->setActive(false);
}

// The slot is held as a Ref and looked up after the wait, because the object may be gone by then.
// The scale is set before the punch so that repeated shows start from the same 0.35 size.
engine::Routine SuccedMgr::delShow(float seconds, engine::Ref<engine::GameObject> slot) {
    co_await engine::wait::seconds(seconds);
    engine::GameObject* go = slot.get();
    if (!go) co_return;
    go->setActive(true);
    go->transform()->setLocalScale({0.35f, 0.35f, 0.35f});
    engine::tween::punchScale(go->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

void SuccedMgr::reveal(float seconds, engine::GameObject* slot) {
    if (slot) startRoutine(delShow(seconds, slot));
}

// doShow starts this with 0.7, just after the last slot's delay of 0.6, so the slots of a defeat
// come in before the time scale returns to 1.
engine::Routine SuccedMgr::speedBack(float seconds) {
    co_await engine::wait::seconds(seconds);
    engine().time().setTimeScale(1);
}

void SuccedMgr::doShow(int sucess) {
    sington = SingtonData::getInstance();
    ifSucc = sucess == 1;
    const std::vector<goodData>& drops = sington->lsDrop;
    if (engine::GameObject* n = noDrop.get()) n->setActive(false);
    if (ifSucc) {
        if (engine::GameObject* n = dropNode.get()) n->setActive(true);
        // A victory pays once per battle, however often it is shown.
        const bool pay = !victoryPaid_;
        victoryPaid_ = true;
        // Tied to the payment, so showing a paid victory again does not open the doubled reward a
        // second time.
        if (pay) tiaoPaid_ = false;
        if (drops.size() == 1) {
            const goodData& g = drops[0];
            engine::setLabel(drop3, "x" + std::to_string(g.count));
            setPicture(drop3.get(), GameData::uiPos_coin_lucky);
            hideSlots();
            reveal(0.3f, drop3.get());
            if (pay) getGood(g);
        } else if (drops.size() == 3) {
            if (pay) {
                getGood(drops[1]);
                getGood(drops[2]);
            }
            // Has to run before ifGet is tested below, since the roll happens inside. Passing pay
            // as the roll flag draws once, on the showing that pays.
            setSpecialPicture(drops[0], pay);
            engine::setLabel(drop2, std::to_string(drops[1].count));
            engine::setLabel(drop3, std::to_string(drops[2].count));
            hideSlots();
            reveal(0.2f, drop2.get());
            reveal(0.4f, drop3.get());
            if (ifGet) {
                engine::setLabel(drop1, "x" + std::to_string(drops[0].count));
                reveal(0.6f, drop1.get());
                if (pay) getGood(drops[0]);
            }
        }
        return;
    }

    failPaid_ = false;  // each defeat can be paid again once
    const int wave = sington->nowWave;
    // At wave 1 no wave has been beaten, so there is no share to pay. rewardPer keeps its earlier
    // value on this path; rewardFail does not read it while defeatPaid_ is false.
    if (sington->sceneNum == 9 || wave == 1) {
        if (engine::GameObject* n = dropNode.get()) n->setActive(false);
        if (engine::GameObject* n = noDrop.get()) n->setActive(true);  // the middle says so
        defeatPaid_ = false;
        defeatItemPaid_ = false;
        return;
    }
    engine::log::debug("boci:: " + std::to_string(wave));
    if (engine::GameObject* n = dropNode.get()) n->setActive(true);
    // The current wave was lost, so wave - 1 were beaten: falling at wave 4 of 12 gives 3 / 12 =
    // 0.25. It must be set before getGoodFail and failShare are used below. A wave total of zero
    // gives no share instead of a division by zero.
    rewardPer = sington->allWave > 0 ? static_cast<float>(wave - 1) / static_cast<float>(sington->allWave) : 0.0f;
    // Cleared before the size check, so an early return leaves both flags saying that this defeat
    // paid nothing.
    defeatPaid_ = false;
    defeatItemPaid_ = false;
    if (drops.size() != 3) {
        if (engine::GameObject* n = noDrop.get()) n->setActive(true);
        return;
    }

    engine::log::debug("ceshi:: " + std::to_string(wave));
    getGoodFail(drops[1]);
    getGoodFail(drops[2]);
    setSpecialPicture(drops[0], true);
    engine::setLabel(drop2, std::to_string(failShare(drops[1].count)));
    engine::setLabel(drop3, std::to_string(failShare(drops[2].count)));
    hideSlots();
    reveal(0.2f, drop2.get());
    reveal(0.4f, drop3.get());
    startRoutine(speedBack(0.7f));
    // The special item is not scaled by rewardPer: once won, it is paid in full even after a
    // defeat.
    if (ifGet) {
        engine::setLabel(drop1, "x" + std::to_string(drops[0].count));
        reveal(0.6f, drop1.get());
        getGood(drops[0]);
        defeatItemPaid_ = true;
    }
    defeatPaid_ = true;
}

void SuccedMgr::rewardTiao() {
    sington = SingtonData::getInstance();
    // Only the victory on screen can be doubled, and only once.
    if (!ifSucc || tiaoPaid_) return;
    const std::vector<goodData>& drops = sington->lsDrop;
    if (drops.size() == 3) {
        tiaoPaid_ = true;
        getGood(drops[1]);
        getGood(drops[2]);
        // The label adds up both payments: a drop of 50 was paid by doShow and is paid again here,
        // so it reads 100.
        engine::setLabel(drop2, std::to_string(drops[1].count * 2));
        engine::setLabel(drop3, std::to_string(drops[2].count * 2));
        hideSlots();
        reveal(0.2f, drop2.get());
        reveal(0.4f, drop3.get());
        // No new roll is made; the item is doubled if doShow's roll won it.
        if (ifGet) {
            engine::setLabel(drop1, "x" + std::to_string(drops[0].count * 2));
            reveal(0.6f, drop1.get());
            getGood(drops[0]);
        }
    } else if (drops.size() == 1 && sington->sceneNum == 9) {
        tiaoPaid_ = true;
        singleAgain(drops[0]);
    }
}

void SuccedMgr::singleAgain(const goodData& g) {
    engine::setLabel(drop3, "x" + std::to_string(g.count * 2));
    setPicture(drop3.get(), GameData::uiPos_coin_lucky);
    hideSlots();
    reveal(0.3f, drop3.get());
    getGood(g);
}

void SuccedMgr::rewardFail() {
    sington = SingtonData::getInstance();
    // Only the defeat on screen pays again, and only once.
    if (ifSucc || failPaid_) return;
    const std::vector<goodData>& drops = sington->lsDrop;
    // What this pays is shown, also where the defeat itself paid nothing.
    auto showArea = [this] {
        if (engine::GameObject* n = dropNode.get()) n->setActive(true);
        if (engine::GameObject* n = noDrop.get()) n->setActive(false);
    };
    if (drops.size() == 3) {
        failPaid_ = true;
        showArea();
        getGood(drops[1]);
        getGood(drops[2]);
        // The slots show what this defeat paid in all: the defeat screen's
        // share (nothing where it paid nothing) and this full payment.
        const int gold = (defeatPaid_ ? failShare(drops[1].count) : 0) + drops[1].count;
        // For a count of 50 and a rewardPer of 0.25 this gives 12 + 50 = 62. If the defeat screen
        // paid nothing it gives 50.
        const int zuan = (defeatPaid_ ? failShare(drops[2].count) : 0) + drops[2].count;
        engine::setLabel(drop2, std::to_string(gold));
        engine::setLabel(drop3, std::to_string(zuan));
        hideSlots();
        reveal(0.2f, drop2.get());
        reveal(0.4f, drop3.get());
        if (ifGet) {
            // The item has its own flag because the defeat screen may have paid the amounts but
            // lost the roll. A count of 2 reads x4 if it was paid there, otherwise x2.
            const int items = (defeatItemPaid_ ? drops[0].count : 0) + drops[0].count;
            engine::setLabel(drop1, "x" + std::to_string(items));
            reveal(0.6f, drop1.get());
            getGood(drops[0]);
        }
    } else if (drops.size() == 1 && sington->sceneNum == 9) {
        failPaid_ = true;
        showArea();
        singleAgain(drops[0]);
    }
}
