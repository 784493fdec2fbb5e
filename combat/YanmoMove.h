#pragma once
// A path walker: takes one of four paths toward the crystal at random and
// walks it point by point, 0.05 a frame, stopping on its last point.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class YanmoMove : public engine::Behaviour {
public:
    std::vector<engine::Vec3> path;
    std::size_t next = 0;
    engine::Ref<engine::GameObject> blood_red;    // not used
    engine::Ref<engine::GameObject> blood_black;  // not used

protected:
    void start() override;
    void update() override;
};
