// The three-card hand: dealing, revealing, selecting, placing on the field,
// casting tower and spell cards, and refilling the played slot.
#include <algorithm>
#include <string>

#include "battle/CardData.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "core/CardKind.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace {

// Deals cards into three slots, lets one be selected and placed on the field, then refills its
// slot from a draw pile. A tap on a card reaches selectSlot, which checks effect and price, stores
// Sel_rank and Sel_CardID and arms ifClickCard. The next press on the field passes from
// handleClick to clickAfter, which charges coins, starts the summon or spell and calls
// handleSelAfter for the refill. The slot ids live in CardID_1 to CardID_3; after a change,
// initCardData and upCardLogo must run, or the card objects keep the old card.
constexpr int kTutorialHand[] = {2, 12, 8};
constexpr int kTutorialPile[] = {13, 5, 12, 9, 14, 13};
constexpr int kFallbackDeal[] = {1, 1, 1};

void placeAt(engine::GameObject* go, engine::Vec3 p) {
    if (go) go->transform()->setPosition(p);
}

}  // namespace

engine::GameObject* UIManager::cardObj(int slot) const {
    switch (slot) {
        case 1: return bingCard_1.get();
        case 2: return bingCard_2.get();
        case 3: return bingCard_3.get();
        default: return nullptr;
    }
}

engine::Vec3 UIManager::cardHome(int slot) const {
    switch (slot) {
        case 1: return posFst_card1;
        case 2: return posFst_card2;
        case 3: return posFst_card3;
        default: return {};
    }
}

// Returns a reference so that callers can overwrite the slot's id. A reference must bind to
// something, so a slot outside 1 to 3 falls back to slot 1, and a write through it would change
// that card.
int& UIManager::cardIdRef(int slot) {
    switch (slot) {
        case 2: return CardID_2;
        case 3: return CardID_3;
        default: return CardID_1;
    }
}

// An id without a card record costs 0, so upCardLogo prints 0 for it.
int UIManager::cardPrice(int id) {
    CardDatObj* c = sington->card_Obj(id);
    return c ? c->cost : 0;
}

// Swaps each position with a random one of the whole list. The draw is used directly as an index,
// so getRandInt must exclude its upper bound. An empty list skips the loop and draws nothing.
void UIManager::shuffle(std::vector<int>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = CommonSet::getRandInt(0, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

// Fills the hand and the draw pile from the saved deck. Each branch must leave at least three
// entries in nowCardList, because the first three are read unconditionally at the end.
void UIManager::initBingCards() {
    const SaveData& sv = sington->mysaveData;
    const std::vector<int>& cfg = sv.lsHandCardCfg;
    const int n = static_cast<int>(cfg.size());
    // The first tutorial battle gets a fixed, unshuffled hand, so slots 1 to 3 hold cards 2, 12
    // and 8.
    if (sington->sceneNum == 1 && sington->roundNum == 1 && sv.ifTchNe1) {
        nowCardList.assign(std::begin(kTutorialHand), std::end(kTutorialHand));
        chouList.assign(std::begin(kTutorialPile), std::end(kTutorialPile));
    } else if (n < 2) {
        nowCardList.assign(std::begin(kFallbackDeal), std::end(kFallbackDeal));
        chouList.assign(std::begin(kFallbackDeal), std::end(kFallbackDeal));
    } else if (n == 2) {
        // Two cards cannot fill three slots, so the deck is laid down twice, with an extra card 1
        // in scene 1. Deck {4, 9} there becomes {4, 9, 1, 4, 9} before the shuffle, and the first
        // three are dealt.
        chouList = cfg;
        nowCardList = cfg;
        if (sington->sceneNum == 1) nowCardList.push_back(1);
        nowCardList.insert(nowCardList.end(), cfg.begin(), cfg.end());
        shuffle(nowCardList);
    } else if (n <= 5) {
        // With three to five cards the pile keeps the whole deck, including the dealt cards, so a
        // drawn card can match one still in the hand.
        chouList = cfg;
        nowCardList = cfg;
        shuffle(nowCardList);
    } else {
        // From six cards up, the three dealt cards leave the pile. A deck of 8 gives a hand of 3
        // and a pile of 5.
        chouList = cfg;
        shuffle(chouList);
        nowCardList = chouList;
        chouList.erase(chouList.begin(), chouList.begin() + 3);
    }
    CardID_1 = nowCardList[0];
    CardID_2 = nowCardList[1];
    CardID_3 = nowCardList[2];
    initCardData(1, CardID_1);
    initCardData(2, CardID_2);
    initCardData(3, CardID_3);
    upCardLogo();
}

// The card type is derived from the id here, so the two fields of CardData stay in step.
void UIManager::initCardData(int which, int id) {
    engine::GameObject* card = cardObj(which);
    if (!card) return;
    if (auto* d = card->getComponent<CardData>()) {
        d->id = id;
        d->cardType = CommonSet::cardType(id);
    }
}

void UIManager::upCardLogo() {
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject* card = cardObj(k);
        if (!card) continue;
        const int id = cardIdRef(k);
        if (auto* img = card->getComponent<engine::Image>()) img->setSprite(CommonSet::getCardLogo(id));
        if (auto* t = card->getComponentInChildren<engine::Text>(true)) t->setText(std::to_string(cardPrice(id)));
    }
}

// Drops the card 220 units below its present position and moves it home within 0.1 seconds. Older
// tweens are killed first, or they would keep pulling the card towards another target.
void UIManager::slideIn(int slot) {
    engine::GameObject* card = cardObj(slot);
    if (!card) return;
    engine::Transform* t = card->transform();
    engine::tween::killTweensOf(t);
    engine::Vec3 p = t->localPosition();
    p.y -= 220;
    t->setLocalPosition(p);
    engine::tween::localMove(t, cardHome(slot), 0.1f);
}

// Shows the first num cards and slides in the newest. For example, 2 shows cards 1 and 2 and
// slides card 2; 5 is out of range, so three cards show with no slide and no sound.
void UIManager::showWhat(int num) {
    const int shown = num >= 0 && num <= 3 ? num : 3;
    for (int k = 1; k <= 3; ++k)
        if (engine::GameObject* card = cardObj(k)) card->setActive(k <= shown);
    engine::setShown(bingCard_zhe1, false);
    engine::setShown(bingCard_zhe2, false);
    engine::setShown(bingCard_zhe3, false);
    if (num >= 1 && num <= 3) {
        slideIn(num);
        playSound(29);
    }
    // handleSelAfter reads this count to leave the timers of hidden cards alone after slot 1 is
    // played.
    showNum = shown;
}

void UIManager::hideAllZhe() {
    engine::setShown(zhezhao1, false);
    engine::setShown(zhezhao2, false);
}

// Only cards 1 to 6, the ones callSoldiers has positions for, have a mask. Null means that the
// card shows none.
engine::GameObject* UIManager::getZhe(int cardId) const {
    if (cardId == 1) return zhezhao2.get();
    if (cardId >= 2 && cardId <= 6) return zhezhao1.get();
    return nullptr;
}

void UIManager::clickUpText() { engine::setShown(upText, false); }

// Sends the cards home except the selected one, so Sel_rank must be up to date before the call.
// With Sel_rank at 0, no card is skipped.
void UIManager::backPosCard() {
    for (int k = 1; k <= 3; ++k) {
        if (k == Sel_rank) continue;
        engine::GameObject* card = cardObj(k);
        if (!card) continue;
        engine::tween::killTweensOf(card->transform());
        card->transform()->setLocalPosition(cardHome(k));
        card->transform()->setLocalScale({1, 1, 1});
    }
}

// The target height is counted from the home position, not the present one, so selecting the same
// card repeatedly does not make it climb.
void UIManager::raiseCard(int slot, float scale) {
    engine::GameObject* card = cardObj(slot);
    if (!card) return;
    engine::Transform* t = card->transform();
    engine::tween::killTweensOf(t);
    engine::tween::localMoveY(t, cardHome(slot).y + 33, 0.2f, true)->setEase(engine::Ease::Flash, 3, 0.5f);
    engine::tween::scale(t, scale, 0.2f);
}

// Resets the whole hand, then raises the selected card again, larger than selectSlot does. With no
// selection, raiseCard finds no card and returns.
void UIManager::backPosCard2() {
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject* card = cardObj(k);
        if (!card) continue;
        engine::tween::killTweensOf(card->transform());
        card->transform()->setLocalPosition(cardHome(k));
        card->transform()->setLocalScale({1, 1, 1});
    }
    raiseCard(Sel_rank, 1.2f);
}

// Checks run before the selection changes. A closed card returns early and leaves an earlier
// selection standing, while a card that costs too much clears it.
void UIManager::selectSlot(int slot) {
    if (slot != 1) playSound(25);
    const int id = cardIdRef(slot);
    if (!cardHasEffect(id)) {
        showCardClosed(id);
        return;
    }
    if (sington->zhaoGold < cardPrice(id)) {
        showBuzu();
        ifClickCard = false;
        // Cleared before backPosCard, so the card that was raised goes home too.
        Sel_rank = 0;
        // A pending arm of an earlier selection must not arm this refused one.
        stopRoutine("armCard");
        backPosCard();
        hideAllZhe();
        if (slot == 1) playSound(25);
        return;
    }
    Sel_rank = slot;
    Sel_CardID = id;
    // Slot 1 is armed at once; the other slots rely on armLater, 0.1 seconds on.
    if (slot == 1) ifClickCard = true;
    backPosCard();
    raiseCard(slot, 1.1f);
    hideAllZhe();
    if (engine::GameObject* mask = getZhe(id)) mask->setActive(true);
    // Restarting the routine keeps a single pending arm when cards are tapped in quick succession.
    stopRoutine("armCard");
    startRoutine("armCard", armLater());
    // Heroes are held while a card waits to be placed; heroMoveLater lifts this after the
    // placement.
    sington->canHeroMove = false;
    if (slot == 1) {
        if (sington->mysaveData.ifTeachCard1) {
            sington->mysaveData.ifTeachCard1 = false;
            sington->SaveMyData();
            engine::setShown(upText, false);
        }
        playSound(25);
    }
}

engine::Routine UIManager::armLater() {
    co_await engine::wait::seconds(0.1f);
    ifClickCard = true;
}

engine::Routine UIManager::heroMoveLater() {
    co_await engine::wait::seconds(0.04f);
    sington->canHeroMove = true;
}

void UIManager::clickCard1() { selectSlot(1); }
void UIManager::clickCard2() { selectSlot(2); }
void UIManager::clickCard3() { selectSlot(3); }

// Turns a press into a placement only while a card is armed. A press over the interface or outside
// the field returns without touching the selection, so the player can simply press again.
void UIManager::handleClick() {
    if (!ifClickCard) return;
    engine::Input& in = engine().service<engine::Input>();
    if (!in.getMouseButtonDown(0)) return;
    // After the crystal's fall no card is placed: the selection waits for a revive.
    if (crystalFallen()) return;
    const engine::Vec2 sp = in.mousePosition();
    if (CommonSet::IsPointerOverInterface(sp.x, sp.y)) return;
    const engine::Vec3 p = CommonSet::ScreenPointToWorldPoint(sp.x, sp.y, 0);
    if (CommonSet::inScene(p)) clickAfter(p.x, p.y, p.z, Sel_CardID);
}

// Placement proper, with the field check repeated for callers that do not come through
// handleClick. Soldier cards have their own branch because the first summon is free; tower and
// spell cards are charged in the shared path below.
void UIManager::clickAfter(float px, float py, float pz, int cardId) {
    if (!CommonSet::inScene({px, py, pz})) {
        backPosCard2();
        return;
    }
    // A placement ends the selection: an arm still pending must not re-arm it.
    stopRoutine("armCard");
    if (!cardHasEffect(cardId)) {
        ifClickCard = false;
        backPosCard2();
        showCardClosed(cardId);
        return;
    }
    const GameData::CardType kind = CommonSet::cardType(cardId);
    if (kind == GameData::CardType::bing) {
        playSound(68);
        SaveData& sv = sington->mysaveData;
        // The first soldier card ever played costs nothing. The flag is saved at once, so the free
        // summon is not granted again after a restart.
        if (sv.ifFst_zhao) {
            sv.ifFst_zhao = false;
            sington->SaveMyData();
        } else {
            sington->zhaoGold -= cardPrice(cardId);
        }
        startRoutine(callSoldiers(cardId, px, py, pz));
        if (EffectManager* em = effMgr.get()) placeAt(em->getEffct(23), {px, py + 1.3f, 0});
        ifClickCard = false;
        startRoutine(heroMoveLater());
        handleSelAfter(cardId);
        return;
    }
    if (kind == GameData::CardType::tower) playSound(68);
    sington->zhaoGold -= cardPrice(cardId);
    ifClickCard = false;
    startRoutine(heroMoveLater());
    // The refill happens before the cast. That is harmless to the cast, since cardId was passed by
    // value and does not follow the slot's new id.
    handleSelAfter(cardId);
    castCardSk(cardId, px, py, pz);
}

engine::Routine UIManager::callSoldiers(int cardId, float px, float py, float pz) {
    // The spawn manager is fetched after the wait, because it may be gone by then.
    co_await engine::wait::seconds(0.2f);
    SpawnManager* s = spm.get();
    if (!s) co_return;
    struct Place {
        float dx, dy;
    };
    // Offsets from the tapped point, one per soldier. Card 1 tapped at (2, 1) puts soldiers at (2,
    // 1.3), (2, 0.7), (1.7, 1.9) and (1.7, 0.1). An id without a case leaves the list empty and
    // creates nobody.
    std::vector<Place> places;
    switch (cardId) {
        case 1: places = {{0, 0.3f}, {0, -0.3f}, {-0.3f, 0.9f}, {-0.3f, -0.9f}}; break;
        case 2: places = {{-0.5f, 0.5f}, {0, 0}, {-0.5f, -0.5f}}; break;
        case 6: places = {{0, 0}}; break;
        case 3:
        case 4:
        case 5: places = {{-0.5f, 0}, {0.5f, 0}}; break;
        default: break;
    }
    const GameData::HeroType kind = CommonSet::getKpByID(cardId);
    for (const Place& pl : places)
        placeAt(s->createBing(kind), {px + pl.dx, py + pl.dy, pz});
}

bool UIManager::cardHasEffect(int id) {
    const CardKind* k = cardKind(id);
    return k && k->castable;
}

// The message is placed at the middle of the safe area, converted to a world point because showzi
// draws at world coordinates.
void UIManager::showCardClosed(int id) {
    engine::log::info("card " + std::to_string(id) + " closed");
    const engine::Rect r = engine().safeArea();
    const engine::Vec3 at = CommonSet::ScreenPointToWorldPoint(r.x + r.width / 2, r.y + r.height / 2, 0);
    showzi(true, "该卡牌尚未开放", at.x, at.y, 0);
}

// Spawns the effect that belongs to the card. Towers go to a seat instead of the tapped point, and
// an id without a case does nothing.
void UIManager::castCardSk(int id, float px, float py, float pz) {
    (void)pz;
    EffectManager* em = effMgr.get();
    if (!em) return;
    const int lv = sington->sCardObj(id)->lv;
    auto eff = [&](int n, float z) {
        engine::GameObject* go = em->getEffct(n);
        placeAt(go, {px, py, z});
        return go;
    };
    switch (id) {
        case 7:
        case 8:
        case 9:
        case 10:
            // Tower effects follow the card ids: card 7 uses effect 62 and card 10 uses effect 65.
            placeTower(em->getEffct(55 + id));
            break;
        case 11: placeAt(em->getEff2(31), {px, py, 2}); break;
        case 12: {
            engine::log::debug("雷暴术 释放中  ");
            engine::GameObject* go = eff(45, -1);
            lightningInit(go, {px, py, -1});
            break;
        }
        case 13: cardHit(eff(42, -1), lv, px, py); break;
        case 14: eff(41, -1); break;
        case 15: eff(43, -1); break;
        case 16: eff(44, 2); break;
        case 18: eff(50, 2); break;
        case 19: eff(48, 2); break;
        case 20: eff(47, -1); break;
        default: break;
    }
}

void UIManager::cardHit(engine::GameObject* effObj, int cardLv, float px, float py) {
    // The multiplier grows by a tenth per card level: 1.0 at level 1, 1.4 at level 5.
    auto record = CommonSet::GetCardEvent(13, 1, 200, 1 + 0.1f * static_cast<float>(cardLv - 1), {px, py, -1});
    SpawnManager* s = spm.get();
    if (!s) return;
    const auto monsters = s->guaiStructList;  // a hit may remove an entry
    for (const auto& g : monsters) {
        engine::GameObject* m = g.obj.get();
        if (!m) continue;
        // The hit radius is exclusive: a monster at distance 1.9 is hit, one at exactly 2 is not.
        if (CommonSet::GetDistance(m->transform()->position(), {px, py, 0}) >= 2) continue;
        if (auto* d = m->getComponent<EneBeDam>()) d->eneBeDamCard(effObj, record);
    }
}

void UIManager::placeTower(engine::GameObject* tower) {
    if (!tower) return;
    ObjRef* seats[] = {&taZuo1, &taZuo2, &taZuo3};
    ObjRef* towers[] = {&cardTa1, &cardTa2, &cardTa3};
    auto seatPos = [&](int k) {
        engine::Vec3 p;
        if (engine::GameObject* seat = seats[k]->get()) p = seat->transform()->position();
        p.z = 1;
        return p;
    };
    // With three towers standing, a random one is destroyed and the new tower takes its seat. The
    // draw of 1 to 3 becomes index 0 to 2.
    if (cardTa1 && cardTa2 && cardTa3) {
        const int k = CommonSet::getRandInt(1, 4) - 1;
        engine().destroy(towers[k]->get());
        tower->transform()->setPosition(seatPos(k));
        *towers[k] = tower;
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (*towers[k]) continue;
        tower->transform()->setPosition(seatPos(k));
        *towers[k] = tower;
        // The empty seat is hidden once a tower stands on it; its position still serves seatPos
        // for a later replacement.
        if (engine::GameObject* seat = seats[k]->get()) seat->setActive(false);
        return;
    }
}

// Swaps the played card for a random one from the pile. With pile {13, 5, 12}, card 2 played and 5
// drawn, the pile becomes {13, 12, 2} and the slot holds 5, so its size never changes. An empty
// pile leaves the slot as it was.
void UIManager::handleSelAfter(int cardID) {
    if (!chouList.empty()) {
        const int idx = CommonSet::getRandInt(0, static_cast<int>(chouList.size()));
        const int drawn = chouList[static_cast<std::size_t>(idx)];
        chouList.erase(std::find(chouList.begin(), chouList.end(), drawn));
        // Returned after the draw, so the copy just played cannot be drawn straight back.
        chouList.push_back(cardID);
        const int k = Sel_rank;
        if (k < 1 || k > 3) return;
        cardIdRef(k) = drawn;
        if (engine::GameObject* card = cardObj(k)) {
            engine::Transform* t = card->transform();
            engine::tween::killTweensOf(t);
            // Put home before slideIn, which starts from the present position; a raised card would
            // otherwise start its slide too high.
            t->setLocalPosition(cardHome(k));
            t->setLocalScale({1, 1, 1});
            slideIn(k);
        }
        // Overlays 4 to 6 belong to card slots 1 to 3. The played slot gets one second, the others
        // zero.
        startTimer(3 + k, 1);
        if (k == 1) {
            if (showNum > 1) startTimer(5, 0);
            if (showNum > 2) startTimer(6, 0);
        } else {
            for (int other = 1; other <= 3; ++other)
                if (other != k) startTimer(3 + other, 0);
        }
        initCardData(k, drawn);
        upCardLogo();
    }
}
