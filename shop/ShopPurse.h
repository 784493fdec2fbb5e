#pragma once
// The gold and diamonds the player has, shown on the shop while it is open.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class ShopPurse : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gold;  // texts
    engine::Ref<engine::GameObject> zuan;

protected:
    void update() override;

private:
    int shownGold_ = -1;
    int shownZuan_ = -1;
};
