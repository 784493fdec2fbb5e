// The hub that turns hero, soldier and little-dragon skill events into hits.
#include "battle/SpawnManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void SpawnManager::receiveSkillMessage(engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& record) {
    if (record) receiveSkillMessage(sender, *record);
}

void SpawnManager::receiveSkillMessage(engine::GameObject* /*sender*/, const AttackEventArgs& /*record*/) {
    testInt = static_cast<int>(heroListOnline.size());
    singData = SingtonData::getInstance();
}

engine::Routine SpawnManager::zhaohuan_dl(std::shared_ptr<AttackEventArgs> /*record*/, engine::Vec3 /*point*/,
                                          float t) {
    co_await engine::wait::seconds(t);
}

engine::Vec3 SpawnManager::getPosRd(engine::Vec3 point) {
    const int a = CommonSet::getRandInt(-100, 100);
    const int b = CommonSet::getRandInt(-100, 100);
    return {point.x - static_cast<float>(a) * 0.02f, point.y + static_cast<float>(b) * 0.03f,
            point.z + static_cast<float>(b) * 0.03f};
}
