#pragma once
// The flight of a kill coin to the summon-coin counter, where it pays its
// value into the summon coins.
#include "combat/SteeredShot.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class UIManager;

// Its flight keeps its own steering step (the coin's timing depends on its rounding).
class GoldFly : public SteeredShot {
public:
    int price = 0;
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
