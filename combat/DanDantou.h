#pragma once
// Lobbed shell of the barrage-head monster: thrown on one of three arcs toward
// -x, lands by its mark and blasts the crystal and every unit within 2.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class DanDantou : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    // 0 not thrown, 1 flying, 2 landed.
    int state = 0;
    float lent = 0;
    float angl = 0;
    float moveSpeed = 0;
    float speed_a = 0;
    float xSpeed = 0;
    float jitui_per = 0.1f;
    engine::Vec3 lastPos;
    // The landing mark.
    engine::Ref<engine::GameObject> qan;
    float timer = 0;

    // Throws on one of the three arcs, equally likely.
    void randShot();
    void jitui_1();
    void jitui_2();
    void jitui_3();
    void showQuan();
    // Unused by play.
    void MoveByVector2d2(float speedNow, engine::Vec2 dir);
    void doByEndType() {}

protected:
    void update() override;

private:
    void throwArc(float landing, float angle, float launch, float accel, float xs);
};
