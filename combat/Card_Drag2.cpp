/*
 * Moves one card of the hand and turns pointer events into calls on CardMager. Step 0 waits off
 * screen at the right, step 1 slides left to posEnd and step 2 rests in the slot, the only step in
 * which presses and drags are accepted. CardMager changes rank, posEnd and step from outside when
 * a card is played.
 */
#include "combat/Card_Drag2.h"

#include "combat/CardMager.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Tagged.h"
#include "engine/Tween.h"

void Card_Drag2::setUp() {
    if (ready_) return;
    ready_ = true;
    if (engine::GameObject* m = cardM_Obj.get()) card_m = m->getComponent<CardMager>();
    effm = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    if (!effm) effm = EffectManager::Instance.get();
    sington = SingtonData::getInstance();
    rcScene = engine().safeArea();
}

void Card_Drag2::start() {
    setUp();
    step = 0;
    // The first waits are 1, 5, 9, 13, 17 and 21 s for cards 1 to 6, so they enter one by one from
    // the left slot on.
    waitTime = 1 + 4 * static_cast<float>(which - 1);
    // The position set in the scene is the slot itself. It must be read and handed to posCd before
    // the card is moved off screen below.
    posEnd = transform()->position();
    if (CardMager* m = card_m.get(); m && which >= 1 && which <= 6) m->posCd[std::size_t(which - 1)] = posEnd;
    target = which;
    transform()->setPosition({rcScene.width + 100, posEnd.y, posEnd.z});
}

// Changes only the identity and the picture; place, step and wait stay as they are.
void Card_Drag2::doInit(int id) {
    cardID = id;
    if (auto* img = getComponent<engine::Image>()) img->setSprite(CommonSet::getCardLogo(id));
}

void Card_Drag2::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (step) {
        case 0:
            waitTime -= dt;
            if (waitTime < 0) {
                step = 1;
                // CardMager adds the last card's waitTime to a played card's wait, so the small
                // negative remainder must not stay.
                waitTime = 0;
            }
            break;
        case 1:
            transform()->setLocalScale({1, 1, 1});
            // 15 * 22.2 makes 333 screen units per second, scaled by the frame time.
            MoveByVector2d(15 * 22.2f * dt, -1, 0);
            // The test suits leftward movement only. Once past the end point the card is set
            // exactly on it, which also corrects its height.
            if (posEnd.x > transform()->position().x) {
                transform()->setPosition(posEnd);
                step = 2;
            }
            break;
        default: break;
    }
}

void Card_Drag2::MoveByVector2d(float sped, float dir_x, float dir_y) {
    transform()->setPosition(transform()->position() + engine::Vec3{dir_x * sped, dir_y * sped, 0});
}

void Card_Drag2::sendOff(float y, float z, float wait) {
    // A lift or scale still running would pull the card back on screen.
    engine::tween::killTweensOf(transform());
    transform()->setPosition({rcScene.width + 100, y, z});
    transform()->setLocalScale({1, 1, 1});
    step = 0;
    waitTime = wait;
}

void Card_Drag2::cardFly() {
    engine::tween::move(transform(), posEnd, 3)->setEase(engine::Ease::OutQuart);
    startRoutine(readyLater());
}

engine::Routine Card_Drag2::readyLater() {
    co_await engine::wait::seconds(3);
    step = 2;
}

engine::Vec3 Card_Drag2::getEndpos(int r) const {
    CardMager* m = card_m.get();
    if (!m) return posEnd;
    return r >= 1 && r <= 6 ? m->posCd[std::size_t(r - 1)] : m->posCd[0];
}

void Card_Drag2::backPosCard() {
    engine::tween::killTweensOf(transform());
    // Goes by the current rank, as the slot may have changed since the card was dealt.
    transform()->setPosition(getEndpos(rank));
    transform()->setLocalScale({1, 1, 1});
}

void Card_Drag2::onPointerDown(engine::PointerEventData& /*e*/) {
    if (step != 2) return;
    // Passes the object number, not the rank; clickCard then stores the rank that clickAfter needs
    // when a drag ends.
    if (CardMager* m = card_m.get()) m->clickCard(which);
}

void Card_Drag2::onBeginDrag(engine::PointerEventData& /*e*/) {
    if (step != 2) return;
    transform()->setLocalScale({1, 1, 1});
    // Removes a model left from an earlier drag before its reference is overwritten.
    if (engine::GameObject* old = model.get()) engine().destroy(old);
    if (EffectManager* em = effm.get()) model = em->getModel(cardID);
}

void Card_Drag2::onDrag(engine::PointerEventData& e) {
    if (step != 2) return;
    transform()->setPosition({e.position.x, e.position.y, 0});
    // The card follows the pointer in screen units, but the model stands in the field and needs
    // world coordinates.
    if (engine::GameObject* m = model.get())
        m->transform()->setPosition(CommonSet::ScreenPointToWorldPoint(e.position.x, e.position.y, 0));
}

void Card_Drag2::onEndDrag(engine::PointerEventData& e) {
    if (step != 2) return;
    if (engine::GameObject* m = model.get()) engine().destroy(m);
    model = nullptr;
    const engine::Vec3 p = CommonSet::ScreenPointToWorldPoint(e.position.x, e.position.y, 0);
    // clickAfter settles where the card goes: off to the right with a new identity if played, or
    // back to its slot if refused.
    if (CardMager* m = card_m.get()) m->clickAfter(p.x, p.y, p.z, cardID);
}
