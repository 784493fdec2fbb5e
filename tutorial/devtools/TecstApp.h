#pragma once
// Developer shot test: seven steered test shots from the start object.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class TecstApp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> start;
    std::string zidan = "zidan";  // template of the shot, carrying zd_zhui

    // Seven shots, 0.3 scaled seconds apart.
    void castSk();

private:
    engine::Routine shot(double delay);
};
