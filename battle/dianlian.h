#pragma once
// One straight bolt piece of a lightning chain: placed, turned and stretched
// by its strike, removed when its clip "Sprite" ends.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class dianlian : public engine::Behaviour {
public:
    engine::Vec3 herScal{1, 1, 1};
    float xuanzh = 0;

    // Start point, direction and length factor of the piece.
    void doInit(float x, float y, float z, float dirX, float dirY, float lent);

protected:
    void start() override;
    void update() override;

private:
    bool started_ = false;
};
