#pragma once
// A coin flying from a burst bubble to the gold counter; on arrival it pays its
// gold and winds the idle clock back.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class UISetting;

class dan_gold : public engine::Behaviour {
public:
    // Speeds are in the lobby's old world units; the coin area counts 100 to one.
    static constexpr float kUnit = 100;

    float moveSpeed = 9.2f;
    float circleAngle = 0;
    engine::Vec3 destination{100, 1000, 0};
    engine::Vec3 endpos{100, 1000, 0};
    int price = 0;
    bool ifStart = false;
    bool doubled = false;
    engine::Ref<UISetting> ui;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool arrived_ = false;
};
