/*
 * Creates the services in a fixed order, CommonSet first and the sound player last; a missing
 * effect template skips only the effect pool.
 */
#include "core/KeptServices.h"

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

void KeptServices::create(engine::Engine& e) {
    engine::GameObject* cs = e.createObject("CommonSet");
    cs->setTag(GameData::tagComm);
    cs->addComponent<CommonSet>();
    gomore::create(e);
    if (e.templates().has("EffectManager")) e.templates().instantiate("EffectManager", {0, 0, 0});
    AudioManager::create(e);
}
