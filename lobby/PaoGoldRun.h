#pragma once
// An idle-gold bubble drifting in the lobby's coin area; a tap bursts it into
// five flying coins that pay its price.
#include "core/FatRect.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class UISetting;

class PaoGoldRun : public engine::Behaviour {
public:
    engine::Vec3 dir;
    engine::Vec3 pos;
    FatRect paoRect;
    int price = 0;
    engine::Ref<UISetting> ui;
    // The coins of this burst pay double (the doubled offline reward).
    bool doubleCoins = false;
    bool burst = false;

    void initSet(engine::Vec3 direction, engine::Vec3 position, int gold);
    // Bursts the bubble; a second call does nothing.
    void ButtonClick();
    // The prices of the five coins of a bubble.
    static std::array<int, 5> coinPrices(int price);

protected:
    void start() override;
    void update() override;

private:
    engine::Routine bursting();
};
