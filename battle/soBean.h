#pragma once
// One perk card of the perk picker: shows a perk's title, logo and text and
// passes a tap to the picker on its parent object.
#include "core/GameData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SingtonData;
class sanOneMgr;

class soBean : public engine::Behaviour {
public:
    int soID = 0;
    engine::Ref<engine::GameObject> titil;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> herShow;
    GameData::SanOneType soType = GameData::SanOneType::gong;
    SingtonData* sington = nullptr;
    engine::Ref<sanOneMgr> smr;

    // Shows perk `id` on this card.
    void initById(int id);
    // The card was tapped (bound to the card's button).
    void clThis();

protected:
    void awake() override;
};
