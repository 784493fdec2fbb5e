// The row of every hero kind.
#include <array>

#include "core/HeroKind.h"
#include "engine/GameObject.h"
#include "heroes/DilongCtrl.h"
#include "heroes/FashiCtrl.h"
#include "heroes/HeroCtrl.h"
#include "heroes/Jujishou.h"
#include "heroes/QishiCtrl.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/YuanguCtrl.h"
#include "heroes/Zhongjian.h"
#include "heroes/cry_bing.h"

namespace {

using HT = GameData::HeroType;
using G = GameData;

template <class T> HeroBase* controller(engine::GameObject* go) { return go->getComponent<T>(); }
// Kinds whose controllers are not in the game: their objects carry none to return.
HeroBase* noController(engine::GameObject*) { return nullptr; }

const std::array<HeroKind, 11> kRows = {{
    // knight
    {.type = HT::Qishi, .tag = &G::heroTagQishi, .controllerOn = controller<QishiCtrl>},
    // earth dragon
    {.type = HT::Dilong, .tag = &G::heroTagDilong, .controllerOn = controller<DilongCtrl>},
    // iron giant
    {.type = HT::Tiejuren, .tag = &G::heroTagTiejuren, .controllerOn = controller<HeroCtrl>},
    // sky dragon
    {.type = HT::Tianlong, .tag = &G::heroTagTianlong, .controllerOn = controller<TianlongCtrl>},
    // lancer
    {.type = HT::Yuangu, .tag = &G::heroTagYuangu, .controllerOn = controller<YuanguCtrl>},
    // assassin
    {.type = HT::Cike, .tag = &G::heroTagCike, .controllerOn = noController},
    // heavy sword
    {.type = HT::Zhongjian, .tag = &G::heroTagZhongjian, .controllerOn = controller<Zhongjian>},
    // ghost warrior
    {.type = HT::Guiwu, .tag = &G::heroTagGuiwu, .controllerOn = noController},
    // sniper
    {.type = HT::Jujishou, .tag = &G::heroTagJujishou, .controllerOn = controller<Jujishou>},
    // mage
    {.type = HT::Fashi, .tag = &G::heroTagFashi, .controllerOn = controller<FashiCtrl>},
    // The dragon mage is not in the game.
    {.type = HT::Molong, .tag = &G::heroTagMolong},
}};

}  // namespace

std::span<const HeroKind> heroKinds() { return kRows; }

HeroBase* soldierOn(engine::GameObject* go) { return go->getComponent<cry_bing>(); }
