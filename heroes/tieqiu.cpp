// The falling iron ball.
#include "heroes/tieqiu.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"
#include "engine/Tagged.h"
#include "heroes/SkillHits.h"

void tieqiu::start() {
    touchDis = 0.3f;
    _dir = {-0.1f, -0.9f};
    body = getComponent<engine::Rigidbody2D>();
    spawn = engine().findWithTag(GameData::tagSpwan);
    // sm stays null when nothing carries the spawn tag.
    sm = spawn ? spawn->getComponent<SpawnManager>() : nullptr;
    effm = engine::tagged<EffectManager>(engine(), GameData::tagEff);
}

void tieqiu::update() {
    if (burst_) return;
    MoveToPoint(speed, static_cast<float>(engine().time().deltaTime()), endPos);
    // Measured after the step, so the ball bursts in the same frame in which it comes within
    // touchDis of endPos.
    if (CommonSet::GetDistance(transform()->position(), endPos) < touchDis) luolei();
}

void tieqiu::MoveToPoint(float spe, float dt, engine::Vec3 end) {
    // The step grows with frame time: at speed 10 a frame of 0.02 s allows 0.2 units.
    transform()->setPosition(CommonSet::stepToward(transform()->position(), end, spe * dt));
}

void tieqiu::MoveByVector2d(float sped, engine::Vec2 dir) {
    const float k = sped * static_cast<float>(engine().time().deltaTime()) * 2.2f;
    transform()->setPosition(transform()->position() + engine::Vec3{dir.x * k, dir.y * k, 0});
}

void tieqiu::luolei() {
    // Set first, so that an update arriving before the object is gone cannot burst the ball again.
    burst_ = true;
    const engine::Vec3 me = transform()->position();
    // The first 2 is the radius, the last the limit on monsters hit. Without a record nothing is
    // hit, but the shake and the destroy still follow.
    if (args) skillhits::hitNear(sm.get(), gameObject(), me, 2, skillhits::copyAt(*args, args->skill_ID, me), 2);
    if (auto* s = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera)) s->shake_xiao();
    // Only a record of hero type Yuangu brings the flash, set 0.2 lower in z than the ball.
    if (args && args->hType == GameData::HeroType::Yuangu)
        if (EffectManager* m = effm.get())
            if (engine::GameObject* flash = m->getEffct(59)) flash->transform()->setPosition({me.x, me.y, me.z - 0.2f});
    engine().destroy(gameObject());
}
