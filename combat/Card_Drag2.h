#pragma once
// One card of the card mode's hand: waits off screen, slides into its slot,
// and once there is selected by a press or dragged onto the field.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class CardMager;
class EffectManager;
class SingtonData;

class Card_Drag2 : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::GameObject> cardM_Obj;
    engine::Ref<CardMager> card_m;
    engine::Rect rcScene;
    engine::Ref<EffectManager> effm;
    SingtonData* sington = nullptr;
    engine::Vec3 posEnd;
    int cardID = 0;
    int rank = 0;
    int which = 0;
    int target = 0;
    int step = 0;  // 0 waiting, 1 sliding in, 2 ready
    float waitTime = 0;
    float delTime = 4;

    void doInit(int id);
    engine::Vec3 getEndpos(int rank) const;
    void backPosCard();
    void MoveByVector2d(float sped, float dir_x, float dir_y);
    // Puts the card off screen on the right at `y` and `z`, waiting `wait` s.
    void sendOff(float y, float z, float wait);
    void setUp();
    // Flies the card to `posEnd` in 3 s (ease out-quartic); ready 3 s later.
    void cardFly();

    void onPointerDown(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine readyLater();
    bool ready_ = false;
};
