#pragma once
// What an equipment button of the forge stands for; it has no behaviour.
#include "core/GameEnums.h"
#include "engine/Component.h"

class EquipBtn : public engine::Component {
public:
    int type = 0;
    GameData::EquipType eqtype = GameData::EquipType::wuqi;
    int nowId = 0;
};
