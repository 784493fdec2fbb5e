// Soldiers and the operations on the live hero and monster lists.
#include "battle/SpawnManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

using HeroType = GameData::HeroType;

// Creates a soldier at the origin, sets it up and adds it straight to heroListOnline; positioning
// is left to the caller. Any kind that isn't one of the listed soldiers yields nullptr and changes
// nothing.
engine::GameObject* SpawnManager::createBing(HeroType kind) {
    const engine::Prefab* tmpl = nullptr;
    const char* name = nullptr;
    switch (kind) {
        case HeroType::Bing_jian: tmpl = &bing_jian; name = "bing_jian"; break;
        case HeroType::Bing_juren: tmpl = &bing_juren; name = "bing_juren"; break;
        case HeroType::Bing_gong: tmpl = &bing_gong; name = "bing_gong"; break;
        case HeroType::Bing_qiang: tmpl = &bing_qiang; name = "bing_qiang"; break;
        case HeroType::Bing_yeman: tmpl = &bing_yeman; name = "bing_yeman"; break;
        case HeroType::Bing_mofa: tmpl = &bing_mofa; name = "bing_mofa"; break;
        default: return nullptr;
    }
    engine::GameObject* go = engine().templates().instantiate(*tmpl, {});
    go->setName(name);
    setUpBing(go, kind);
    // heroStru is a scratch member refilled before each push; the list stores its own copy.
    heroStru.setValue(go, static_cast<int>(kind));
    heroListOnline.push_back(heroStru);
    return go;
}

// Puts up to three configured heroes on the field, except in the kapai mode. The index fixes both
// place and slot, so a Nobody entry leaves a gap: with the second entry empty, the third hero
// still goes to the third place and slot 3.
void SpawnManager::onLineCfgHero() {
    if (singData->roundMod == GameData::RoundMod::kapai) return;
    const auto& cfg = singData->mysaveData.lsHandHeroCfg;
    const engine::Vec3 places[] = {{0, 0.5f, 0}, {-1, -0.5f, 0}, {-1, 1.5f, 0}};
    for (int i = 0; i < 3 && i < static_cast<int>(cfg.size()); ++i) {
        const HeroType ht = cfg[static_cast<std::size_t>(i)];
        if (ht == HeroType::Nobody) continue;
        engine::GameObject* go = engine().findWithTag(CommonSet::GetHeroTag(ht));
        if (!go) continue;
        // A kind already in the list isn't added again, but its hero is still moved and revived
        // below.
        bool listed = false;
        for (const HeroStruct& h : heroListOnline) listed = listed || h.heroType == static_cast<int>(ht);
        if (!listed) {
            heroStru.setValue(go, static_cast<int>(ht));
            heroListOnline.push_back(heroStru);
        }
        go->transform()->setPosition(places[i]);
        reviveHero(go, ht, i + 1);
    }
}

// Matches by instance id, since several soldiers can share one kind. Entries whose object has gone
// are skipped and stay in the list.
void SpawnManager::reMoveHeroLs(int id) {
    for (auto it = heroListOnline.begin(); it != heroListOnline.end(); ++it) {
        const engine::GameObject* o = it->obj.get();
        if (o && o->instanceId() == id) {
            heroListOnline.erase(it);
            // Leaves at once because the erase has invalidated the iterator.
            return;
        }
    }
}

// Doesn't search the list first, so a unit that is already listed would appear twice.
void SpawnManager::reAddHeroInLs1(engine::GameObject* obj, HeroType kind) {
    heroStru.setValue(obj, static_cast<int>(kind));
    heroListOnline.push_back(heroStru);
}

bool SpawnManager::ifInGuaiLs(int id) const {
    for (const GuaiStruct& g : guaiStructList) {
        const engine::GameObject* o = g.obj.get();
        if (o && o->instanceId() == id) return true;
    }
    return false;
}

// Selection is read from the listed object, but the idle state is set on the object that heroObj
// returns for its kind.
void SpawnManager::CtrlHeroStand() {
    for (const HeroStruct& h : heroListOnline) {
        engine::GameObject* go = h.obj.get();
        if (!go || !heroSelected(go)) continue;
        if (engine::GameObject* hero = CommonSet::heroObj(static_cast<HeroType>(h.heroType)))
            setHeroState(hero, static_cast<int>(GameData::QishiState::Idle));
    }
}

// Only moves the units far off to the left; their list entries and online flags stay as they are.
void SpawnManager::OffAllHero() {
    for (const HeroStruct& h : heroListOnline)
        if (engine::GameObject* go = h.obj.get()) go->transform()->setPosition({-125, 0, 0});
}

// Freezes both sides: heroes go offline, so heroLifeRatio and knightFighting no longer count them,
// and monsters are marked as controlled.
void SpawnManager::OnSuc() {
    for (const HeroStruct& h : heroListOnline)
        if (engine::GameObject* go = h.obj.get()) setHeroOnline(go, false);
    for (const GuaiStruct& g : guaiStructList)
        if (engine::GameObject* go = g.obj.get()) holdGuai(go);
}

void SpawnManager::selectHero(HeroType /*kind*/) {}

// Sends the same message as a selection event, but to every listed unit whatever its kind.
void SpawnManager::noSelAllHero() {
    for (const HeroStruct& h : heroListOnline)
        if (engine::GameObject* go = h.obj.get()) sendHeroMsg(go, 5);
}

// Hits one monster through its list entry; an entry whose object has gone is ignored.
void SpawnManager::handleReceMessage(const GuaiStruct& entry, engine::GameObject* sender,
                                     const AttackEventArgs& record) {
    if (engine::GameObject* go = entry.obj.get()) hitGuai(go, sender, record);
}
