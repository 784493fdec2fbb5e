/*
 * Handles one card button from press to deployment. A press toggles the selection, after which
 * either update turns a field tap into a deployment or the drag handlers do so on release. Both
 * hand the world point and card id to BuidUIMgr::clickAfter. handChuAfter then refreshes the count
 * and lowers the button if the stock has run out. Selecting a card turns sington->canHeroMove off,
 * so the paths that drop the selection have to turn it on again.
 */
#include "combat/buidDrag.h"

#include <algorithm>
#include <string>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/BuidUIMgr.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "engine/Tween.h"

void buidDrag::awake() { setUp(); }

// Can be called from several entry points, as initById may come before awake. It must run only
// once: the resting position and scale are taken here, and reading them again from a raised button
// would make the raised place its home.
void buidDrag::setUp() {
    if (ready_) return;
    ready_ = true;
    engine::Engine& e = engine();
    sington = SingtonData::getInstance();
    audio_m = engine::tagged<AudioManager>(e, GameData::tagAudio);
    spm = engine::tagged<SpawnManager>(e, GameData::tagSpwan);
    effm = engine::tagged<EffectManager>(e, GameData::tagEff);
    if (!effm) effm = EffectManager::Instance.get();
    if (engine::Transform* p = transform()->parent()) bdMgr = p->gameObject()->getComponent<BuidUIMgr>();
    herScale = transform()->localScale();
    herPos = transform()->localPosition();
}

// Without a panel manager the stock is 0, so the button cannot be selected.
int buidDrag::stock() const {
    BuidUIMgr* m = bdMgr.get();
    return m ? m->stockOf(id) : 0;
}

void buidDrag::upCount() {
    if (engine::GameObject* n = buidNum.get())
        if (auto* t = n->getComponentInChildren<engine::Text>(true)) t->setText("x" + std::to_string(stock()));
}

void buidDrag::initById(int cardId) {
    setUp();
    id = cardId;
    if (engine::GameObject* n = buidNum.get()) n->setActive(true);
    if (auto* img = getComponent<engine::Image>()) img->setSprite(CommonSet::getCardLogo(cardId));
    upCount();
    if (engine::GameObject* m = noShow.get()) m->setActive(stock() <= 0);
}

// Gives back half of what is missing up to `count`, rounded down: with count 10 and 3 left, 7 are
// missing and 3 return, making 6. If just one is missing, nothing is added. `id` must already be
// set, and ids outside 1 to 19 have no stock refilled.
void buidDrag::initReborn(int count) {
    setUp();
    if (engine::GameObject* m = noShow.get()) m->setActive(false);
    if (id >= 1 && id <= 19) {
        SavedCardMsg* c = sington->sCardObj(id);
        if (c->yesBuid < count) c->yesBuid = std::min(count, c->yesBuid + (count - c->yesBuid) / 2);
    }
    initById(id);
}

void buidDrag::raise(float flashPeriod, float scaleTime) {
    engine::Transform* t = transform();
    // The height is worked out from the stored home position, so raising the button twice does not
    // lift it higher.
    engine::tween::localMoveY(t, herPos.y + 11, 0.2f, true)->setEase(engine::Ease::Flash, 3, flashPeriod);
    engine::tween::scale(t, herScale * 1.1f, scaleTime);
    ifSel = true;
}

void buidDrag::backToNosel() {
    engine::Transform* t = transform();
    // Running tweens are stopped first, or they would go on moving the button after it is put
    // back.
    engine::tween::killTweensOf(t);
    t->setLocalPosition(herPos);
    t->setLocalScale(herScale);
    ifSel = false;
}

// Puts the button home and raises it again at once. The card stays selected, and canHeroMove is
// left alone.
void buidDrag::backToSel() {
    engine::Transform* t = transform();
    engine::tween::killTweensOf(t);
    t->setLocalPosition(herPos);
    t->setLocalScale(herScale);
    raise(0.1f, 0.1f);
}

void buidDrag::dobyDown() {
    setUp();
    BuidUIMgr* m = bdMgr.get();
    // A second press on a raised button cancels the choice and gives hero movement back.
    if (ifSel) {
        backToNosel();
        if (m) m->hideAllZhe();
        sington->canHeroMove = true;
        return;
    }
    // Refusals for empty stock or a closed card come before the panel is touched, so an earlier
    // selection stays as it was.
    if (stock() <= 0) return;
    if (!UIManager::cardHasEffect(id)) {
        if (UIManager* u = m ? m->uim.get() : nullptr) u->showCardClosed(id);
        return;
    }
    if (m) {
        // The panel is reset before raise, so the reset cannot undo the new selection.
        m->allBtnBack();
        m->hideAllZhe();
    }
    engine::tween::killTweensOf(transform());
    raise(0.5f, 0.2f);
    sington->canHeroMove = false;
}

void buidDrag::handChuAfter() { startRoutine(afterDeploy()); }

engine::Routine buidDrag::afterDeploy() {
    // The stock is read only after this short wait, not at the moment of the call.
    co_await engine::wait::seconds(0.04f);
    if (stock() <= 0) {
        backToNosel();
        if (engine::GameObject* m = noShow.get()) m->setActive(true);
        sington->canHeroMove = true;
    }
    upCount();
    if (BuidUIMgr* m = bdMgr.get()) m->upNoStock();
}

void buidDrag::update() {
    // While a drag is running, its release decides about the deployment, not a tap.
    if (!ifSel || dragging_) return;
    engine::Input& in = engine().service<engine::Input>();
    if (!in.getMouseButtonDown(0)) return;
    const engine::Vec2 sp = in.mousePosition();
    // Presses on the interface are ignored here; otherwise the press that selected the button
    // could also count as a tap on the field.
    if (CommonSet::IsPointerOverInterface(sp.x, sp.y)) return;
    const engine::Vec3 p = CommonSet::ScreenPointToWorldPoint(sp.x, sp.y, 0);
    const engine::RaycastHit2D hit = engine().service<engine::Physics2D>().raycast(p.xy());
    if (!hit) return;
    if (hit.tag == "diban") {
        // Ground outside the battle field deploys nothing, but the card stays selected for another
        // try.
        if (!CommonSet::inScene(p)) {
            backToSel();
            return;
        }
        if (BuidUIMgr* m = bdMgr.get()) m->clickAfter(p.x, p.y, p.z, id, gameObject());
        return;
    }
    const GameData::HeroType ht = CommonSet::GetHeroType(hit.tag);
    // Tapping a hero other than Molong drops the card, so the player can go back to moving heroes.
    if (ht != GameData::HeroType::Nobody && ht != GameData::HeroType::Molong) {
        backToNosel();
        sington->canHeroMove = true;
    }
}

void buidDrag::onPointerDown(engine::PointerEventData& /*e*/) { dobyDown(); }

void buidDrag::onBeginDrag(engine::PointerEventData& /*e*/) {
    dragging_ = true;
    // Removes a preview left from an earlier drag, so that two are not shown together.
    if (engine::GameObject* old = model.get()) engine().destroy(old);
    if (EffectManager* em = effm.get()) model = em->getModel(id);
}

void buidDrag::onDrag(engine::PointerEventData& e) {
    // The button takes screen coordinates as they are, while the preview model needs them
    // converted to world space.
    transform()->setPosition({e.position.x, e.position.y, 0});
    if (engine::GameObject* m = model.get())
        m->transform()->setPosition(CommonSet::ScreenPointToWorldPoint(e.position.x, e.position.y, 0));
}

void buidDrag::onEndDrag(engine::PointerEventData& e) {
    dragging_ = false;
    if (engine::GameObject* m = model.get()) engine().destroy(m);
    model = nullptr;
    const engine::Vec3 p = CommonSet::ScreenPointToWorldPoint(e.position.x, e.position.y, 0);
    // A button with nothing left to deploy goes back to its place.
    if (stock() <= 0) {
        backToNosel();
        sington->canHeroMove = true;
        return;
    }
    const bool inField = CommonSet::inScene(p);
    if (inField)
        if (BuidUIMgr* m = bdMgr.get()) m->clickAfter(p.x, p.y, p.z, id, gameObject());
    // With stock left, card 3 returns to its raised place wherever it is dropped, while card 14
    // does so here only when dropped outside the field.
    if (!inField || id <= 6) backToSel();
}
