// Area tests against the battle rectangles of the game-state singleton.
#include "core/CommonSet.h"
#include "core/SingtonData.h"

bool CommonSet::allInScene(engine::Vec3 pos) {
    return ifInFatRect(pos, SingtonData::getInstance()->sceneRect);
}

bool CommonSet::allInOutScene(engine::Vec3 pos) {
    const FatRect& r = SingtonData::getInstance()->sceneRect;
    return ifInFatRect(pos, r.x1 - 5, r.x2 + 1, r.y1 - 5, r.y2 + 5);
}

bool CommonSet::inScene(engine::Vec3 pos) {
    return ifInFatRect(pos, SingtonData::getInstance()->warRect);
}
