#pragma once
// Pressed control: a short scale punch from its start scale on every press.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"

class EffClick : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Vec3 herScale{1, 1, 1};

    void onPointerDown(engine::PointerEventData& e) override;

protected:
    void start() override;
};
