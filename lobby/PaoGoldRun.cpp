#include "lobby/PaoGoldRun.h"

#include <array>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"

std::array<int, 5> PaoGoldRun::coinPrices(int price) {
    if (price % 5 == 0) return {price / 5, price / 5, price / 5, price / 5, price / 5};
    return {price, 0, 0, 0, 0};
}

void PaoGoldRun::initSet(engine::Vec3 direction, engine::Vec3 position, int gold) {
    dir = direction;
    pos = position;
    price = gold;
    transform()->setLocalPosition(pos);
    transform()->setLocalScale({1, 1, 1});
}

void PaoGoldRun::start() {
    if (!ui)
        if (engine::GameObject* c = engine().find("Canvas")) ui = c->getComponent<UISetting>();
    paoRect = SingtonData::getInstance()->paoRect;
    if (auto* b = gameObject()->getComponent<engine::Button>())
        b->onClick.addListener([ref = engine::Ref<PaoGoldRun>(this)] {
            if (PaoGoldRun* p = ref.get()) p->ButtonClick();
        });
}

void PaoGoldRun::update() {
    if (burst) return;
    const engine::Vec3 next = pos + dir * (engine().time().deltaTime() * 90);
    if (next.x > paoRect.x1 && next.x < paoRect.x2 && next.y > paoRect.y1 && next.y < paoRect.y2) {
        pos = next;
        transform()->setLocalPosition(pos);
        return;
    }
    if (next.x >= paoRect.x2 || next.x <= paoRect.x1) dir.x = -dir.x;
    if (next.y >= paoRect.y2 || next.y <= paoRect.y1) dir.y = -dir.y;
}

void PaoGoldRun::ButtonClick() {
    if (burst) return;
    burst = true;
    if (auto* au = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) au->playEffct(43);
    SingtonData::getInstance()->upJobFishData(18);
    startRoutine("bursting", bursting());
}

engine::Routine PaoGoldRun::bursting() {
    const std::array<int, 5> prices = coinPrices(price);
    const double delays[] = {0, 0.02, 0.01, 0.005, 0.01};  // coins at 0, 0.02, 0.03, 0.035, 0.045 s
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (delays[i] > 0) co_await engine::wait::seconds(delays[i]);
        const engine::Vec2 d = CommonSet::AngleToDir(static_cast<float>(CommonSet::getRandInt(0, 360)));
        if (UISetting* u = ui.get()) u->makeCoin(pos + engine::Vec3{d.x, d.y, 0} * 100, prices[i], doubleCoins);
    }
    co_await engine::wait::seconds(0.005);
    engine().destroy(gameObject());
}
