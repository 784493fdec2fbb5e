// The summon portal's three timed steps.
#include "heroes/zhaohuan.h"

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"

namespace {
using engine::tagged;
}  // namespace

void zhaohuan::start() {
    ui_m = tagged<UIManager>(engine(), GameData::tagUi);
    spm = tagged<SpawnManager>(engine(), GameData::tagSpwan);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    longGuComp = anim.get();
    if (anim) anim->play(aniType_show, false);
    // The three routines start together and each counts from this moment, so their delays do not
    // add up.
    startRoutine(delayShow());
    startRoutine(delayOnline());
    startRoutine(delayCtrl());
}

void zhaohuan::update() {
    // A portal without a clip is left alone here, as it must live until delayCtrl has released the
    // hero and removes it.
    if (anim && !anim->isPlaying()) engine().destroy(gameObject());
}

// Each step looks the hero up again by tag instead of keeping a pointer, so a hero that has gone
// in the meantime just makes the step do nothing. An empty tag is never searched for.
HeroBase* zhaohuan::arriving() const {
    return toUpHero.empty() ? nullptr : tagged<HeroBase>(engine(), toUpHero);
}

engine::Routine zhaohuan::delayShow() {
    co_await engine::wait::seconds(0.6);
    heroShow();
}

engine::Routine zhaohuan::delayOnline() {
    co_await engine::wait::seconds(1.3);
    heroUp();
}

engine::Routine zhaohuan::delayCtrl() {
    co_await engine::wait::seconds(1.6);
    dlCtrl();
    // A portal without a clip has nothing left to show.
    if (!anim) engine().destroy(gameObject());
}

void zhaohuan::heroShow() {
    HeroBase* hero = arriving();
    if (!hero) return;
    const GameData::HeroType kind = CommonSet::GetHeroType(toUpHero);
    // Held from here until dlCtrl clears the flag at 1.6 s; isOnline stays false until heroUp.
    hero->isbeCtrl = true;
    hero->_state = GameData::QishiState::Idle;
    hero->isOnline = false;
    hero->transform()->setPosition(toUpPos);
    if (UIManager* ui = ui_m.get()) {
        ui->upHeroOn(kind, logoPos);
        ui->upHeroOn(kind, logoPos);
    }
    if (SpawnManager* s = spm.get()) {
        // The hero is listed already at this step, so code walking heroListOnline can meet an
        // entry whose isOnline is still false.
        SpawnManager::HeroStruct entry;
        entry.setValue(hero->gameObject(), static_cast<int>(kind));
        s->heroListOnline.push_back(entry);
    }
}

void zhaohuan::heroUp() {
    HeroBase* hero = arriving();
    if (!hero) return;
    const GameData::HeroType kind = CommonSet::GetHeroType(toUpHero);
    hero->mainSkillTimer = 0;
    hero->isOnline = true;
    if (SingtonData::getInstance()->roundMod == GameData::RoundMod::singHero) hero->seletHandle(true, false);
    // Set again because the hero may have been moved since heroShow placed it.
    hero->transform()->setPosition(toUpPos);
    if (UIManager* ui = ui_m.get()) {
        ui->upHeroOn(kind, logoPos);
        ui->startTimer(ui->getWhichPos(kind), 1);
    }
    // Without ifSelet the steps below, which decide the selection and the ring, are left out.
    if (!ifSelet) return;
    HeroBase* other = nullptr;
    if (SpawnManager* s = spm.get())
        for (const auto& h : s->heroListOnline) {
            engine::GameObject* go = h.obj.get();
            HeroBase* hb = go ? go->getComponent<HeroBase>() : nullptr;
            // Heroes of types 1 to 3 do not count as holding the selection: a selected type 2 is
            // passed over, a selected type 5 ends the search.
            if (hb && hb->Selected && (h.heroType < 1 || h.heroType > 3)) {
                other = hb;
                break;
            }
        }
    // The arriving hero is selected only if the search found nobody, and its ring is shown or
    // hidden to match.
    const bool sel = other == nullptr;
    if (other) engine::log::debug("选中  " + other->gameObject()->tag());
    hero->Selected = sel;
    if (engine::GameObject* ring = hero->taoquan.get()) ring->setActive(sel);
}

void zhaohuan::dlCtrl() {
    if (HeroBase* hero = arriving()) hero->isbeCtrl = false;
}
