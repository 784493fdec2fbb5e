// The director's calls into the monsters and the effect factory.
#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiCtrl.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// Works on single monsters for the director. Apart from findEffects, which finds the effect
// factory by its tag and keeps it in effMgr for later portal and shard effects, the methods take a
// monster object, look up the component they need at call time and quietly do nothing if the
// object lacks it.
void SpawnManager::findEffects() {
    effMgr = engine::tagged<EffectManager>(engine(), GameData::tagEff);
}

void SpawnManager::setUpGuai(engine::GameObject* go, GameData::GuaiType kind) {
    if (auto* g = go->getComponent<GuaiCtrl>()) g->initSetByType(static_cast<int>(kind));
}

// lastPos is written before either throw starts, so the throw can already read the new target
// point.
void SpawnManager::throwSlm(engine::GameObject* go, engine::Vec3 p, bool second) {
    auto* g = go->getComponent<GuaiBase>();
    if (!g) return;
    g->lastPos = p;
    if (second) g->feiSlm_dt2(0);
    else g->feiSlm_dt(0);
}

void SpawnManager::setGuaiLife(engine::GameObject* go, double lfAll, double lfNow) {
    if (auto* g = go->getComponent<GuaiBase>()) {
        g->_life_begin = lfAll;
        g->_life_now = lfNow;
    }
}

void SpawnManager::holdGuai(engine::GameObject* go) {
    if (auto* g = go->getComponent<GuaiBase>()) g->isbeCtrl = true;
}

void SpawnManager::hitGuai(engine::GameObject* guai, engine::GameObject* sender, const AttackEventArgs& record) {
    if (auto* d = guai->getComponent<EneBeDam>()) d->eneBeDam(sender, record);
}

// This overload hands over the shared record itself, while the other passes a plain reference that
// holds only for the call.
void SpawnManager::hitGuai(engine::GameObject* guai, engine::GameObject* sender,
                           const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* d = guai->getComponent<EneBeDam>()) d->eneBeDam(sender, record);
}
