#pragma once
// Developer listener of attack events: logs each record with both positions.
#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class EventReceive : public engine::Behaviour {
public:
    void TestFunc(engine::GameObject* sender, const AttackEventArgs& e);

protected:
    void update() override;
};
