// Pointer handling of a hand card.
#include "battle/card_Drag.h"

#include "battle/CardData.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// Turns pointer events on a card into calls on the battle UI. A press goes through onClic to the
// UI's handler for that slot; a drag creates a preview in onBeginDrag, moves it in onDrag and ends
// in onEndDrag, which destroys it and reports either a drop or a return. The UI's ifClickCard flag
// decides whether moves and drops count.
void card_Drag::start() { setUp(); }

void card_Drag::setUp() {
    // Runs once, from start or from the first press or drag, whichever comes first, so a handler
    // does not depend on start having run.
    if (ready_) return;
    ready_ = true;
    engine::Engine& e = engine();
    ui_m = engine::tagged<UIManager>(e, GameData::tagUi);
    effm = engine::tagged<EffectManager>(e, GameData::tagEff);
    if (!effm) effm = EffectManager::Instance.get();
    sington = SingtonData::getInstance();
    carData = getComponent<CardData>();
    const std::string& n = name();
    // The slot comes from the object's name; with another name it stays 0 and onClic selects
    // nothing.
    which = n == "card1" ? 1 : n == "card2" ? 2 : n == "card3" ? 3 : 0;
}

void card_Drag::onClic() {
    setUp();
    UIManager* ui = ui_m.get();
    if (!ui) return;
    switch (which) {
        case 1: ui->clickCard1(); break;
        case 2: ui->clickCard2(); break;
        case 3: ui->clickCard3(); break;
        default: break;
    }
}

void card_Drag::onPointerDown(engine::PointerEventData& /*e*/) { onClic(); }

void card_Drag::onPointerExit(engine::PointerEventData& /*e*/) {}

void card_Drag::onBeginDrag(engine::PointerEventData& /*e*/) {
    setUp();
    CardData* d = carData.get();
    if (!d || !sington) return;
    CardDatObj* c = sington->card_Obj(d->id);
    // Gold equal to the cost is enough, and a card without a data entry counts as costing 0.
    if (sington->zhaoGold < (c ? c->cost : 0)) return;
    engine::Transform* t = transform();
    const engine::Vec3 s = t->localScale();
    t->setLocalScale({s.x * 0.9f, s.y * 0.9f, s.z * 0.9f});
    // A preview left from an earlier drag goes first, since model holds just one.
    if (engine::GameObject* old = model.get()) engine().destroy(old);
    if (EffectManager* em = effm.get()) model = em->getModel(d->id);
}

void card_Drag::onDrag(engine::PointerEventData& e) {
    UIManager* ui = ui_m.get();
    if (!ui || !ui->ifClickCard) return;
    transform()->setPosition({e.position.x, e.position.y, 0});
    // The card itself is placed in screen coordinates, while the preview needs the matching world
    // point.
    if (engine::GameObject* m = model.get()) m->transform()->setPosition(CommonSet::ScreenPointToWorldPoint(e.position.x, e.position.y, 0));
}

void card_Drag::onEndDrag(engine::PointerEventData& e) {
    UIManager* ui = ui_m.get();
    if (!ui) return;
    if (!ui->ifClickCard) {
        // Nothing is placed: the preview goes with the drag.
        if (engine::GameObject* m = model.get()) engine().destroy(m);
        model = nullptr;
        return;
    }
    const engine::Vec3 p = CommonSet::ScreenPointToWorldPoint(e.position.x, e.position.y, 0);
    if (engine::GameObject* m = model.get()) engine().destroy(m);
    model = nullptr;
    // A drop inside the scene passes its world point and card id to the UI; outside it, the card
    // is sent back.
    if (CommonSet::inScene(p)) {
        if (CardData* d = carData.get()) ui->clickAfter(p.x, p.y, p.z, d->id);
    } else {
        ui->backPosCard2();
    }
}
