/*
 * Connects the built-card buttons with the saved stock. showWhat gives the configured cards to the
 * buttons and notes their stock in lsBdCont, and rebornBuid sets the buttons up again from that
 * list. A drop ends in clickAfter, which sends ids up to 6 to the spawner and higher ids to the UI
 * manager as spells, then takes one unit off the saved record and writes the save. findManagers
 * must have run before soldiers, effects or sounds can appear.
 */
#include "combat/BuidUIMgr.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "combat/buidDrag.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Text.h"

void BuidUIMgr::awake() {
    sington = SingtonData::getInstance();
    lsBdBtnOn.clear();
}

void BuidUIMgr::start() {
    findManagers(engine());
    // showWhat may already have been called from outside; filling the panel again would replace
    // the counts in lsBdCont.
    if (!shown_) showWhat();
}

// Ids outside 1 to 19 give null, as does a call before awake has set sington, so callers must test
// the result.
SavedCardMsg* BuidUIMgr::card(int id) const {
    return id >= 1 && id <= 19 && sington ? sington->sCardObj(id) : nullptr;
}

int BuidUIMgr::stockOf(int id) const {
    const SavedCardMsg* c = card(id);
    return c ? c->yesBuid : 0;
}

void BuidUIMgr::showWhat() {
    shown_ = true;
    for (const ObjRef& b : lsBdBtns)
        if (engine::GameObject* go = b.get()) go->setActive(false);
    sington->lsBdCont.clear();
    lsBdBtnOn.clear();
    // The shorter list decides: with seven configured cards and five buttons, the last two cards
    // get no button.
    const std::size_t n = std::min(sington->lsBdCfg.size(), lsBdBtns.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* go = lsBdBtns[i].get();
        if (!go) continue;
        go->setActive(true);
        if (auto* d = go->getComponent<buidDrag>()) d->initById(sington->lsBdCfg[i]);
        // This keeps the stock as it was when the panel was filled, while clickAfter lowers
        // yesBuid in the record itself.
        sington->lsBdCont.push_back(stockOf(sington->lsBdCfg[i]));
        lsBdBtnOn.push_back(lsBdBtns[i]);
    }
    upNoStock();
}

void BuidUIMgr::rebornBuid() {
    for (const ObjRef& b : lsBdBtns)
        if (engine::GameObject* go = b.get()) go->setActive(false);
    lsBdBtnOn.clear();
    const std::size_t n = std::min({sington->lsBdCfg.size(), sington->lsBdCont.size(), lsBdBtns.size()});
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* go = lsBdBtns[i].get();
        if (!go) continue;
        go->setActive(true);
        if (auto* d = go->getComponent<buidDrag>()) d->initReborn(sington->lsBdCont[i]);
        lsBdBtnOn.push_back(lsBdBtns[i]);
    }
    upNoStock();
}

// Only cards that have a slot count in the first test. With cards 2 and 4 in the slots at zero and
// card 7 holding 3 units, any stays false but built becomes true, so the note says kNotChosen.
void BuidUIMgr::upNoStock() {
    engine::GameObject* note = noStock.get();
    if (!note) return;
    bool any = false;
    for (std::size_t i = 0; i < sington->lsBdCfg.size() && i < lsBdBtns.size(); ++i)
        any = any || stockOf(sington->lsBdCfg[i]) > 0;
    if (any) {
        // The pending hide is cancelled too, or it could cut short a note that is shown again soon
        // afterwards.
        stopRoutine("noStock");
        note->setActive(false);
        return;
    }
    // Units built for cards no slot holds are chosen in the pre-battle panel.
    bool built = false;
    for (int id = 1; id <= 19; ++id) built = built || stockOf(id) > 0;
    if (auto* t = note->getComponentInChildren<engine::Text>(true)) t->setText(built ? kNotChosen : kNothingBuilt);
    // A note already on screen gets the new text but keeps its running timer, so repeated calls
    // don't prolong it.
    if (note->activeSelf()) return;
    note->setActive(true);
    startRoutine("noStock", hideNoStock());
}

engine::Routine BuidUIMgr::hideNoStock() {
    co_await engine::wait::seconds(kNoteSeconds);
    if (engine::GameObject* note = noStock.get()) note->setActive(false);
}

void BuidUIMgr::clickAfter(float x, float y, float z, int cardId, engine::GameObject* button) {
    auto* btn = button ? button->getComponent<buidDrag>() : nullptr;
    SavedCardMsg* c = card(cardId);
    // Cards without an effect are turned away before any stock is used.
    if (!UIManager::cardHasEffect(cardId)) return;
    if (cardId <= 6) {
        // Soldiers dropped at x 15 or beyond are refused; this returns before the stock and the
        // save are touched.
        if (x >= 15) {
            if (btn) btn->backToSel();
            return;
        }
        playSound(68);
        if (c && c->yesBuid > 0) {
            // The soldier appears 0.2 s later, but its unit is taken off at once, so a second drop
            // in that time already sees the lower stock.
            startRoutine(soldierLater(cardId, x, y, z));
            if (EffectManager* em = effMgr.get())
                if (engine::GameObject* fx = em->getEffct(23)) fx->transform()->setPosition({x, y + 1.3f, 0});
            c->yesBuid -= 1;
            sington->SaveMyData();
            if (btn) btn->handChuAfter();
        }
        return;
    }
    // A spell needs a record with at least one unit left; otherwise nothing is cast or saved.
    if (!c || c->yesBuid <= 0) return;
    castCardSk(cardId, x, y, z);
    c->yesBuid -= 1;
    sington->SaveMyData();
    if (btn) {
        btn->handChuAfter();
        btn->backToNosel();
    }
    sington->canHeroMove = true;
}

// Arguments are held by value because the routine outlives the call. The spawner is fetched only
// after the wait, since it may be gone by then.
engine::Routine BuidUIMgr::soldierLater(int cardId, float x, float y, float z) {
    co_await engine::wait::seconds(0.2f);
    if (SpawnManager* s = spm.get())
        if (engine::GameObject* b = s->createBing(CommonSet::getKpByID(cardId))) b->transform()->setPosition({x, y, z});
}

void BuidUIMgr::allBtnBack() {
    for (const ObjRef& b : lsBdBtnOn)
        if (engine::GameObject* go = b.get())
            if (auto* d = go->getComponent<buidDrag>()) d->backToNosel();
}

void BuidUIMgr::clAfter(int /*id*/) { hideAllZhe(); }
void BuidUIMgr::cansSelAfter(int /*id*/) { hideAllZhe(); }

void BuidUIMgr::hideAllZhe() {
    if (engine::GameObject* m = zhezhao1.get()) m->setActive(false);
    if (engine::GameObject* m = zhezhao2.get()) m->setActive(false);
}

void BuidUIMgr::castCardSk(int id, float x, float y, float z) {
    // Searches again when the UI manager is not known yet, for instance when a cast comes before
    // start.
    if (!uim) findManagers(engine());
    if (UIManager* u = uim.get()) u->castCardSk(id, x, y, z);
}

engine::GameObject* BuidUIMgr::getZhe(int /*id*/) const { return nullptr; }

void BuidUIMgr::playSound(int n) {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}
