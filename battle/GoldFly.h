#pragma once
// The flight of a kill coin to the summon-coin counter, where it pays its
// value into the summon coins.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class UIManager;

class GoldFly : public engine::Behaviour {
public:
    int price = 0;
    float moveSpeed = 0;
    engine::Vec3 moveDir;
    engine::Vec3 destination;
    float targetAngle = 0;
    float circleAngle = 0;
    float startAngl = 0;
    engine::Vec3 playPos;
    engine::Ref<UIManager> ui_m;
    engine::Ref<engine::GameObject> targetObj;
    bool ifStart = false;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    bool paid_ = false;
};
