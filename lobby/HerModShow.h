#pragma once
// A star row made of world sprites on a hero model: the object `starBase` and
// every object below it; `showHow` lights the first stars.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class HerModShow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> starBase;
    // `starBase` first, then every object below it, parents before their children.
    std::vector<engine::Ref<engine::GameObject>> lsStar;

    // For 1 to 6 stars, entries 1 to `stars` get the lit star picture.
    void showHow(int stars);

protected:
    void start() override;

private:
    void collect();
};
