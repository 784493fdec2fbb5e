// The hero controller of a kind, found on the object with a tag.
#include "core/CommonSet.h"
#include "engine/Engine.h"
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
template <class T> HeroBase* controllerOn(const std::string& tag) {
    engine::GameObject* go = engine::Engine::current().findWithTag(tag);
    return go ? go->getComponent<T>() : nullptr;
}
}  // namespace

HeroBase* CommonSet::getHero(GameData::HeroType ht, std::string herTag) {
    using HT = GameData::HeroType;
    auto is = [&](HT kind) { return ht == kind || herTag == GetHeroTag(kind); };
    if (is(HT::Qishi)) return controllerOn<QishiCtrl>(herTag);
    if (is(HT::Dilong)) return controllerOn<DilongCtrl>(herTag);
    if (is(HT::Tiejuren)) return controllerOn<HeroCtrl>(herTag);
    if (is(HT::Tianlong)) return controllerOn<TianlongCtrl>(herTag);
    if (is(HT::Yuangu)) return controllerOn<YuanguCtrl>(herTag);
    // Kinds tested before the mage whose controllers are not in the game yet:
    // their objects carry no controller to return.
    if (is(HT::Cike)) return nullptr;
    if (is(HT::Zhongjian)) return controllerOn<Zhongjian>(herTag);
    for (HT kind : {HT::Guiwu})
        if (is(kind)) return nullptr;
    if (is(HT::Jujishou)) return controllerOn<Jujishou>(herTag);
    if (is(HT::Fashi)) return controllerOn<FashiCtrl>(herTag);
    return controllerOn<cry_bing>(GameData::heroTagBing);
}
