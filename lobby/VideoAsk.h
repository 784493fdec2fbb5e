#pragma once
// Asks the service tagged "GroMo" for a rewarded video of a reward type, and
// saves; false, doing nothing, while there is no such service or no video loaded.
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

inline bool askRewardVideo(engine::Engine& e, int type) {
    gomore* g = engine::tagged<gomore>(e, GameData::tagGromo);
    if (!g || !g->topen || !g->topen->rewardVideoAdLoadSuccess) return false;
    g->showExVedio(type);
    SingtonData::getInstance()->SaveMyData();
    return true;
}
