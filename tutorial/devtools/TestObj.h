#pragma once
// Developer test buttons: the hop of the start object, and the columns of a card row.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class TestObj : public engine::Behaviour {
public:
    static constexpr int kCardRow = 100;

    engine::Ref<engine::GameObject> startobj;
    engine::Ref<engine::GameObject> endobj;

    // Logs the distance from the start to the end object and sends the start object's hop right.
    void startPao();
    // Logs the 24 columns of card row 100.
    void tst();
};
