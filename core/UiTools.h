#pragma once
// The lobby's reward dispatcher and small effect factory, on the lobby object
// named "uiTools". Reward handlers of screens register themselves by reward
// type with setRewardHandler; dobyReward calls the handler on the screen
// object that this component references for the type.
#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class UiTools : public engine::Behaviour {
public:
    using RewardHandler = std::function<void(engine::GameObject& owner)>;

    engine::Prefab paoGold_1{"paoGold_1"}, paoGold_2{"paoGold_2"}, paoGold_3{"paoGold_3"};
    engine::Prefab paoGold_4{"paoGold_4"}, paoGold_5{"paoGold_5"}, paoGold_6{"paoGold_6"};
    engine::Prefab xian{"xian"}, upEff{"upEff"}, upEff3{"upEff3"}, upEff4{"upEff4"};

    engine::Ref<engine::GameObject> wcf;       // pre-battle panel: type 1
    engine::Ref<engine::GameObject> shop;      // shop: types 2, 3, 5, 6
    engine::Ref<engine::GameObject> xuyuan;    // wishing: type 4
    engine::Ref<engine::GameObject> qian;      // sign-in: types 7, 9
    engine::Ref<engine::GameObject> skup;      // hero skill tab: type 8
    engine::Ref<engine::GameObject> tiaozh;    // daily challenges: type 10
    engine::Ref<engine::GameObject> uiset;     // lobby: type 11
    engine::Ref<engine::GameObject> kapai;     // card collection: type 13
    engine::Ref<engine::GameObject> btnFresh;  // shop refresh button: type 12

    std::array<engine::Ref<engine::Text>, 9> sho{};  // sho1 .. sho9

    // Saves, then runs the handler of types 1 to 13 on its screen object;
    // any other type, a missing screen or a handler not registered does nothing.
    void dobyReward(int type);
    engine::GameObject* getEffct(int type);
    void showTst(int which, const std::string& msg);

    // The screen object of a reward type (nullptr for none).
    engine::GameObject* rewardOwner(int type) const;

    // Handlers by reward type, for the whole process.
    static void setRewardHandler(int type, RewardHandler handler);
    static void clearRewardHandler(int type);
    static bool hasRewardHandler(int type);
};
