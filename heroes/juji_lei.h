#pragma once
// The sniper's grenade: flies on an arc, lands at its landing height and
// explodes 1 s later, hurting every listed monster within 2.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class EffectManager;
class SpawnManager;
class AudioManager;

class juji_lei : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    int state = 1;  // 1 flying, 0 landed
    float lent = 0;
    float angl = 0;
    float moveSpeed = 0;
    float speed_a = 0;
    float xSpeed = 0;
    float ySpeed = 0;
    float jitui_per = 0.1f;
    engine::Vec3 lastPos;
    float bomTimer = 0;
    engine::Ref<EffectManager> effMager;
    engine::Ref<SpawnManager> sm;
    engine::Ref<AudioManager> audio_m;

    // Arcs (dir: facing right).
    void jitui_xt(bool dir);
    void jitui_up(bool dir);
    void jitui_down(bool dir);
    void jitui2_up(bool dir);
    void jitui2_down(bool dir);
    void showBom();

protected:
    void start() override;
    void update() override;

private:
    void arc(bool dir, float landAt, float angle, float speedNow, float xs, float acc);
};
