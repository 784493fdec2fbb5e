/*
 * Moves one fish in a straight line and turns it at the edges of paoRect. FishMgr places it
 * through initSet, update then calls swim with the frame time, and a tap books the catch in the
 * save before the fish is removed from its pond.
 */
#include "shop/FishRun.h"

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"
#include "shop/FishMgr.h"
#include "shop/ShopClock.h"

void FishRun::awake() { paoRect = SingtonData::getInstance()->paoRect; }

void FishRun::initSet(engine::Vec2 d, engine::Vec2 at) {
    dir = d;
    if (CommonSet::byPersent(50)) dir.x = -dir.x;
    pos = at;
    face();
    transform()->setLocalPosition({pos.x, pos.y, 0});
}

void FishRun::face() {
    // Heading right takes a negative x scale, which mirrors the picture.
    herScal = dir.x > 0 ? engine::Vec3{-1.5f, 1.5f, 1.5f} : engine::Vec3{1.5f, 1.5f, 1.5f};
    transform()->setLocalScale(herScal);
}

void FishRun::swim(float dt) {
    const engine::Vec2 next{pos.x + dir.x * dt * kSpeed, pos.y + dir.y * dt * kSpeed};
    const FatRect& r = paoRect;
    // A step that would reach or cross an edge is not taken; only the direction turns, so the fish
    // stays inside. In a corner both parts turn. The starting point must therefore lie inside the
    // rectangle.
    if (next.x > r.x1 && next.x < r.x2 && next.y > r.y1 && next.y < r.y2) {
        pos = next;
        transform()->setLocalPosition({pos.x, pos.y, 0});
        return;
    }
    if (next.x >= r.x2 || next.x <= r.x1) dir.x = -dir.x;
    if (next.y >= r.y2 || next.y <= r.y1) dir.y = -dir.y;
    face();
}

void FishRun::update() { swim(static_cast<float>(engine().time().deltaTime())); }

void FishRun::ButtonClick() {
    if (auto* au = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) au->playEffct(43);
    FishMgr* pond = nullptr;  // on the water, above the fishes' own node
    for (engine::Transform* t = transform()->parent(); t && !pond; t = t->parent())
        pond = t->gameObject()->getComponent<FishMgr>();
    engine::DateTime now;
    if (!shopclock::netNow(now)) {
        // The catch restarts the fish clock, which needs the network time.
        if (pond) pond->showTip();
        return;
    }
    SingtonData* sd = SingtonData::getInstance();
    SaveData& sv = sd->mysaveData;
    // The wait for the next fish starts over at each catch, whatever time had already run up.
    sv.timeFish = CommonSet::GetTimeStamp(now);
    sv.fishOnNum = sv.fishOnNum > 0 ? sv.fishOnNum - 1 : 0;
    sv.ownFish += 1;
    sd->SaveMyData();
    if (engine::GameObject* c = engine().find("Canvas"))
        if (auto* ui = c->getComponent<UISetting>()) ui->showGetFish(id);
    // This comes last because it destroys the fish's own object; the id was needed just before.
    if (pond) pond->delFish(this);
}
