#pragma once
// The card mode's six-slot hand: cards dealt from the level's fixed deck slide
// in from the right one after another; every card is free. A played card
// leaves its slot, the cards to its right close up, and it comes back at the
// right end with a new identity 4 s after the card before it.
#include <array>
#include <vector>

#include "combat/BattleLinks.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SingtonData;
class Card_Drag2;

class CardMager : public engine::Behaviour, public BattleLinks {
public:
    SingtonData* sington = nullptr;
    engine::Rect rcScene;
    float cardcd = 4;
    // Screen positions of slots 1 (left) to 6, written by the cards at start.
    std::array<engine::Vec3, 6> posCd{};
    std::array<engine::Ref<engine::GameObject>, 6> cards;
    std::array<engine::Ref<Card_Drag2>, 6> card_drag;
    engine::Ref<engine::GameObject> zhezhao1, zhezhao2;
    bool ifClickCard = false;
    int Sel_rank = 0;
    int Sel_CardID = 0;
    std::vector<int> allCardList;

    // Deck of a card-mode battle of chapter `scene`, level `round`.
    static std::vector<int> deckFor(int scene, int round);

    void clickCard1() { clickCard(1); }
    void clickCard2() { clickCard(2); }
    void clickCard3() { clickCard(3); }
    void clickCard4() { clickCard(4); }
    void clickCard5() { clickCard(5); }
    void clickCard6() { clickCard(6); }
    // Selects card object `which` (1 to 6).
    void clickCard(int which);
    void handleClick();
    void clickAfter(float x, float y, float z, int cardId);
    void reRankCard(int rank);
    void reInitCard();
    void upAfterClick(int which);
    void backPosCard();
    void hideAllZhe();
    engine::GameObject* getZhe(int cardId) const;
    engine::Vec3 getEndpos(int target) const;
    void castCardSk(int id, float x, float y, float z);
    // A random card of the deck.
    int drawCard() const;
    Card_Drag2* dragOf(int which) const;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine dealLater();
    engine::Routine armLater(float t);
    engine::Routine callSoldiers(int cardId, float x, float y, float z);
    void playSound(int n);
};
