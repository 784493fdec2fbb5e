#pragma once
// One perk card of the perk picker: shows a perk's title, logo and text and
// passes a tap to the picker on its parent object.
#include <string>

#include "core/GameEnums.h"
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
    engine::Ref<engine::GameObject> mark;  // the perk's own picture over the kind's logo
    GameData::SanOneType soType = GameData::SanOneType::gong;
    SingtonData* sington = nullptr;
    engine::Ref<sanOneMgr> smr;

    // The picture of perk `id` (one look a perk in assets/looks.csv).
    static std::string picture(int id);
    // Shows perk `id` on this card.
    void initById(int id);
    // The card was tapped (bound to the card's button).
    void clThis();

protected:
    void awake() override;
};
