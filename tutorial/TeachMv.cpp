// The walk step of the first battle.
#include "tutorial/TeachMv.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"

void TeachMv::start() {
    takeSington();
    engine::Engine& e = engine();
    uim = engine::tagged<UIManager>(e, GameData::tagUi);
    spm = engine::tagged<SpawnManager>(e, GameData::tagSpwan);
    audio = engine::tagged<AudioManager>(e, GameData::tagAudio);
    if (!teachPanl) teachPanl = gameObject();
    const engine::Vec3 sp = transform()->position();
    thisPos = CommonSet::ScreenPointToWorldPoint(sp.x, sp.y, 0);
    // A place the knight cannot reach would stall the battle: keep it inside the field.
    const FatRect& w = sington->warRect;
    const float x = std::clamp(thisPos.x, w.x1 + 0.5f, w.x2 - 0.5f);
    const float y = std::clamp(thisPos.y, w.y1 + 0.5f, w.y2 - 0.5f);
    if (x != thisPos.x || y != thisPos.y) {
        thisPos = {x, y, 0};
        const engine::Vec2 s = CommonSet::WorldPointToScreenPoint(thisPos);
        transform()->setPosition({s.x, s.y, sp.z});
    }
}

void TeachMv::clQuan() {
    ifmoving = true;
    sendKnight();
}

void TeachMv::sendKnight() {
    hero = engine().findWithTag(GameData::heroTagQishi);
    sent_ = false;
    // While its portal still holds it the knight would drop the order on arrival.
    if (engine::GameObject* h = hero.get())
        if (auto* b = h->getComponent<HeroBase>(); b && b->isOnline) {
            b->auMoveto(thisPos);
            sent_ = true;
        }
}

void TeachMv::frame(float /*dt*/) {
    if (!ifmoving) return;
    // A tap before the knight has come out of its portal sends it once it is there.
    if (!sent_) sendKnight();
    engine::GameObject* h = hero.get();
    if (!h) return;
    const engine::Vec3 p = h->transform()->position();
    if ((engine::Vec2{p.x, p.y} - engine::Vec2{thisPos.x, thisPos.y}).length() >= 1) return;
    ifmoving = false;
    if (SpawnManager* s = spm.get()) s->startGuaiUp();
    if (UIManager* u = uim.get()) u->showSanOne();
    sington->SaveMyData();
    if (engine::GameObject* panel = teachPanl.get()) panel->setActive(false);
    if (AudioManager* a = audio.get()) a->playEff2(1);
    if (sington->mysaveData.ifTeachBatl)
        if (UIManager* u = uim.get()) u->delayShowBatle();
}
