#pragma once
// The pulse of a map line after a new clear: the line's height swings
// between 0.51 and 2 six times, then the next round's ring is shown.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class xianEff : public engine::Behaviour {
public:
    engine::Vec3 nowScal{1, 1, 1};
    float scSped = 6;
    int timer = 0;
    bool ifShan = false;
    engine::Ref<engine::GameObject> quan;

    void startShine(engine::GameObject* ring);
    void showQuan(engine::GameObject* ring);

protected:
    void onEnable() override;
    void update() override;

private:
    bool scaleTaken_ = false;
};
