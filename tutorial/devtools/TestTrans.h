#pragma once
// Developer beam prototype: a beam sprite stretched from the muzzle to its
// moving tip, shown by show() and hidden when the tip arrives.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class TestTrans : public engine::Behaviour {
public:
    static constexpr float kTipSpeed = 4.1f;

    engine::Ref<engine::GameObject> huozhu;    // the beam sprite
    engine::Ref<engine::GameObject> zui;       // the muzzle
    engine::Ref<engine::GameObject> startqiu;  // the start ball
    engine::Vec3 delt_pos;
    engine::Vec3 shot_pos;
    engine::Vec3 goDir;
    float start_length = 0;
    float now_length = 0;
    float x_scale_start = 1;
    float scale_huo = 0;
    float result = 0;  // the beam's angle, degrees
    bool isSheing = false;
    float shexian_len = 0;
    float sped_per = 1;
    float SkillDistance = 11;
    float SkillJiaodu = 60;
    engine::Vec2 qiuVec{0.1f, 5};
    float x = -45;

    void resetPos();
    void show();
    void show1() {}
    // Moves toward the point by at most spe x deltaTime (local position, z 0).
    void MoveToPoint2D(float spe, float deltaTime, engine::Vec3 thisPos);

protected:
    void start() override;
    void update() override;

private:
    // The beam's scale and rotation from the shot point to where it stands.
    void stretch(float zScale);
};
