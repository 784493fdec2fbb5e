#pragma once
// Pointer handling of one hand card of the battle screen: a press selects the
// slot, a drag carries a preview model onto the battlefield and drops the card.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

class UIManager;
class EffectManager;
class SingtonData;
class CardData;

class card_Drag : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerExitHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    engine::Ref<engine::GameObject> model;
    engine::Ref<UIManager> ui_m;
    engine::Ref<EffectManager> effm;
    int which = 0;
    SingtonData* sington = nullptr;
    engine::Ref<CardData> carData;

    // Runs the battle screen's selection of this card's slot.
    void onClic();

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

protected:
    void start() override;

private:
    void setUp();
    bool ready_ = false;
};
