/*
 * Runs the card hand from dealing to playing. clickCard notes a resting card in Sel_CardID and
 * Sel_rank and arms the field click; the drop then reaches clickAfter through handleClick or from
 * the card's own drag. An accepted drop casts the spell or calls soldiers and ends in reRankCard,
 * while a refused one puts the card back. The number `which` names a card object and never
 * changes, whereas rank is the slot that object holds at the moment, so the two must not be mixed
 * up.
 */
#include "combat/CardMager.h"

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/Card_Drag2.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace {

const std::vector<int> kDefaultDeck{1, 2, 4, 11, 12, 14};
// Said where a soldier card is refused on the field.
constexpr const char* kSoldierLeftOnly = "士兵只能放在场地左半边";

}  // namespace

// A card listed twice is drawn twice as often: in chapter 1, level 15, card 18 fills two of seven
// places, so it comes up in about 2 of 7 draws.
std::vector<int> CardMager::deckFor(int scene, int round) {
    if (scene == 1) {
        switch (round) {
            case 9: return kDefaultDeck;
            case 15: return {1, 2, 4, 12, 13, 18, 18};
            case 22: return {1, 2, 4, 12, 13, 18, 13};
            default: break;
        }
    } else if (scene == 2) {
        switch (round) {
            case 5: return {1, 2, 4, 7, 11, 12, 13, 16};
            case 12: return {2, 5, 3, 13, 12, 11, 8, 6};
            case 20: return {1, 3, 11, 12, 13, 18, 19, 8};
            case 27: return {1, 4, 12, 13, 19, 11, 18, 10};
            default: break;
        }
    }
    // Any other card-mode battle (the daily challenges, and chapter levels
    // without a deck of their own) deals the default deck.
    return kDefaultDeck;
}

void CardMager::start() {
    sington = SingtonData::getInstance();
    engine::Engine& e = engine();
    findManagers(e);
    rcScene = e.safeArea();
    for (int k = 0; k < 6; ++k)
        if (engine::GameObject* c = cards[std::size_t(k)].get()) card_drag[std::size_t(k)] = c->getComponent<Card_Drag2>();
    // The deck is fixed here for the whole battle; later draws leave the list unchanged.
    allCardList = deckFor(sington->sceneNum, sington->roundNum);
    startRoutine(dealLater());
    cardcd = 4;
}

engine::Routine CardMager::dealLater() {
    co_await engine::wait::seconds(0.2f);
    reInitCard();
}

// Draws with replacement, so the hand can hold the same card several times. The index stays in
// range only because getRandInt excludes its upper bound. An empty deck yields card 1.
int CardMager::drawCard() const {
    if (allCardList.empty()) return 1;
    return allCardList[std::size_t(CommonSet::getRandInt(0, static_cast<int>(allCardList.size())))];
}

// Turns the numbers 1 to 6 into array indexes. It returns null for other numbers and for a card
// that is not there, so callers test the result.
Card_Drag2* CardMager::dragOf(int which) const {
    if (which < 1 || which > 6) return nullptr;
    return card_drag[std::size_t(which - 1)].get();
}

void CardMager::reInitCard() {
    for (int k = 1; k <= 6; ++k)
        if (Card_Drag2* d = dragOf(k)) d->doInit(drawCard());
}

void CardMager::update() { handleClick(); }

void CardMager::clickCard(int which) {
    Card_Drag2* d = dragOf(which);
    // Cards that are still waiting or sliding can't be picked.
    if (!d || d->step != 2) return;
    Sel_CardID = d->cardID;
    Sel_rank = d->rank;
    engine::Transform* t = d->transform();
    // A lift or scale still running from an earlier click would fight the new one.
    engine::tween::killTweensOf(t);
    const float lift = which == 1 ? 22.0f : 33.0f;
    engine::tween::moveY(t, posCd[std::size_t(which - 1)].y + lift, 0.2f, true)->setEase(engine::Ease::Flash, 3, 0.5f);
    engine::tween::scale(t, 1.1f, 0.2f);
    // Puts the other resting cards back in their slots, so that only the chosen one stays raised.
    for (int k = 1; k <= 6; ++k)
        if (k != which) upAfterClick(k);
    hideAllZhe();
    if (engine::GameObject* mask = getZhe(Sel_CardID)) mask->setActive(true);
    // Restarting the named routine keeps a single arming delay alive. With no card armed before,
    // the press that picks a card still finds ifClickCard false and is not taken for a placement
    // on the field.
    stopRoutine("armCard");
    startRoutine("armCard", armLater(which == 1 ? 0.02f : 0.04f));
    if (which == 1) playSound(25);
}

engine::Routine CardMager::armLater(float t) {
    co_await engine::wait::seconds(t);
    ifClickCard = true;
}

void CardMager::upAfterClick(int which) {
    Card_Drag2* d = dragOf(which);
    if (!d || d->step != 2) return;
    engine::tween::killTweensOf(d->transform());
    d->transform()->setPosition(getEndpos(d->rank));
    d->transform()->setLocalScale({1, 1, 1});
}

void CardMager::handleClick() {
    if (!ifClickCard) return;
    engine::Input& in = engine().service<engine::Input>();
    if (!in.getMouseButtonDown(0)) return;
    const engine::Vec2 sp = in.mousePosition();
    // A press on the interface is not a placement, and the card stays armed.
    if (CommonSet::IsPointerOverInterface(sp.x, sp.y)) return;
    const engine::Vec3 p = CommonSet::ScreenPointToWorldPoint(sp.x, sp.y, 0);
    clickAfter(p.x, p.y, p.z, Sel_CardID);
}

// Uses Sel_rank for the slot to empty, so clickCard must have run for the same card first; a drag
// meets this through its pointer-down. ifClickCard is left as it is on a refusal, so an armed card
// can be tried at another place.
void CardMager::clickAfter(float x, float y, float z, int cardId) {
    if (CommonSet::cardType(cardId) != GameData::CardType::bing) {
        if (!CommonSet::inScene({x, y, z})) {
            backPosCard();
            return;
        }
        ifClickCard = false;
        // A quick drag can end before the arming delay does. Without this stop, armLater would set
        // ifClickCard after the card was played, and the next press on the field would play again.
        stopRoutine("armCard");
        castCardSk(cardId, x, y, z);
        if (cardId > 10) engine::log::info("step cm cast");
    } else {
        engine::GameObject* mask = getZhe(cardId);
        // Without a mask this limit lies far beyond the field, so inScene alone decides.
        float maskX = 1e9f;
        if (mask) {
            const engine::Vec3 s = mask->transform()->position();
            // The mask's position is in screen units and has to be converted before it is compared
            // with the world x of the drop.
            maskX = CommonSet::ScreenPointToWorldPoint(s.x, s.y, 0).x;
        }
        if (!CommonSet::inScene({x, y, z}) || x >= maskX) {
            // The hint appears only for a drop inside the field but too far right; a drop outside
            // it is refused without a word.
            if (CommonSet::inScene({x, y, z}))
                if (UIManager* ui = uim.get()) ui->showzi(true, kSoldierLeftOnly, x, y, 0);
            backPosCard();
            return;
        }
        playSound(68);
        startRoutine(callSoldiers(cardId, x, y, z));
        if (EffectManager* em = effMgr.get())
            if (engine::GameObject* fx = em->getEffct(23)) fx->transform()->setPosition({x, y + 1.3f, 0});
        ifClickCard = false;
        stopRoutine("armCard");
        if (mask) mask->setActive(false);
    }
    reRankCard(Sel_rank);
}

engine::Routine CardMager::callSoldiers(int cardId, float x, float y, float z) {
    co_await engine::wait::seconds(0.2f);
    SpawnManager* s = spm.get();
    if (!s) co_return;
    using H = GameData::HeroType;
    const H kind = CommonSet::getKpByID(cardId);
    const bool few = kind == H::Bing_gong || kind == H::Bing_mofa;
    // With the upper bound excluded, the two kinds named above come in groups of 1 to 3 and the
    // others in groups of 2 to 4. Raising a bound needs another row in places, which is indexed by
    // count - 1.
    const int count = few ? CommonSet::getRandInt(1, 4) : CommonSet::getRandInt(2, 5);
    static const std::vector<engine::Vec2> places[] = {
        {{0, 0}},
        {{-0.5f, 0}, {0.5f, 0}},
        {{-0.8f, 0.8f}, {0, 0}, {-0.8f, -0.8f}},
        {{0.2f, 0.3f}, {0, -0.3f}, {-0.3f, 0.9f}, {-0.5f, -0.9f}},
    };
    // Three soldiers called at (4, 1) stand at (3.2, 1.8), (4, 1) and (3.2, 0.2).
    for (const engine::Vec2& d : places[count - 1])
        if (engine::GameObject* b = s->createBing(kind)) b->transform()->setPosition({x + d.x, y + d.y, z});
}

// Playing rank 3 sends that card to rank 6, while ranks 4, 5 and 6 become 3, 4 and 5. Ranks are
// changed only after the loop, so that its comparisons all see the old order.
void CardMager::reRankCard(int r) {
    std::vector<Card_Drag2*> after;
    Card_Drag2* played = nullptr;
    float lastWait = 0;
    for (int k = 1; k <= 6; ++k) {
        Card_Drag2* d = dragOf(k);
        if (!d) continue;
        if (d->rank == r) {
            d->doInit(drawCard());
            played = d;
        } else if (d->rank > r) {
            after.push_back(d);
        }
        // This is the wait of the last card before the move. If it still has 2.5 s to go, the
        // played card waits 2.5 + 4 = 6.5 s and so enters behind it.
        if (d->rank == 6) lastWait = d->waitTime;
    }
    if (!played) return;
    const engine::Vec3 first = posCd[0];
    // The last card keeps its rank and end point, and has no other card to wait for.
    if (r == 6) {
        played->sendOff(first.y, first.z, cardcd);
        return;
    }
    played->rank = 6;
    played->sendOff(first.y, first.z, lastWait + cardcd);
    played->posEnd = posCd[5];
    for (Card_Drag2* d : after) {
        d->rank -= 1;
        d->posEnd = getEndpos(d->rank);
        // Only resting cards need a push to slide left. Cards in step 0 or 1 already head for
        // posEnd, and setting a waiting one to 1 would skip its wait.
        if (d->step == 2) d->step = 1;
    }
}

void CardMager::backPosCard() {
    // The card is found by rank because its object number stops matching its slot once cards have
    // been played.
    for (int k = 1; k <= 6; ++k)
        if (Card_Drag2* d = dragOf(k); d && d->rank == Sel_rank) d->backPosCard();
}

void CardMager::hideAllZhe() {
    if (engine::GameObject* m = zhezhao1.get()) m->setActive(false);
    if (engine::GameObject* m = zhezhao2.get()) m->setActive(false);
}

// Card 1 has a mask of its own and cards 2 to 6 share the other. Null for the rest means that
// there is no border to show or test.
engine::GameObject* CardMager::getZhe(int cardId) const {
    if (cardId == 1) return zhezhao2.get();
    if (cardId >= 2 && cardId <= 6) return zhezhao1.get();
    return nullptr;
}

engine::Vec3 CardMager::getEndpos(int target) const {
    if (target >= 2 && target <= 6) return posCd[std::size_t(target - 1)];
    return posCd[0];
}

void CardMager::castCardSk(int id, float x, float y, float z) {
    if (UIManager* u = uim.get()) u->castCardSk(id, x, y, z);
}

void CardMager::playSound(int n) {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}
