#pragma once
// Monster marker without behaviour.
#include "engine/Behaviour.h"

class EnemyShow : public engine::Behaviour {
public:
    int gtype = 0;
};
