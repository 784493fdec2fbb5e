#pragma once
// The lobby pond: one fish more per full ten minutes of network time, at most
// six, never two of one kind; a caught fish goes to the save's ownFish.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class FishRun;

class FishMgr : public engine::Behaviour {
public:
    static constexpr int kMaxFish = 6;
    static constexpr int kPeriodSeconds = 600;

    // Makes the live fish of a kind 1..6 under the pond (set by the builder).
    std::function<FishRun*(FishMgr& pond, int kind)> makeFish;
    std::vector<engine::Ref<FishRun>> lsFish;
    engine::Ref<engine::GameObject> tips;  // notices (no network time yet)
    float timer = 0;

    void upFish();
    void creatFish(int num);
    void setRandFish(int num);
    static void shuffle(std::vector<int>& list);
    void delFish(FishRun* fish);
    int liveCount() const;
    void showTip();

protected:
    void start() override;
    void update() override;
};
