#pragma once
// An idle-gold bubble drifting in the lobby's coin area, around the lobby's
// buttons; a tap bursts it into five flying coins that pay its price.
#include <array>
#include <vector>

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
    // The lobby's buttons: the bubble never drifts over them.
    std::vector<engine::Ref<engine::GameObject>> keepOut;
    // The coins of this burst pay double (the doubled offline reward).
    bool doubleCoins = false;
    bool burst = false;

    // Sets the bubble down at `position` (in the coin area), moved off any button it lies on.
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
    // Where the bubble's centre may not be: each button's rect in the coin area's
    // units, grown by half the bubble's size.
    std::vector<engine::Rect> keptOff() const;
    static bool within(const std::vector<engine::Rect>& rects, engine::Vec3 at);
    // `at`, or the nearest point beside the button it lies on inside the drift area.
    engine::Vec3 offButtons(engine::Vec3 at) const;
};
