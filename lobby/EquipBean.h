#pragma once
// One equipment cell of the forge: a tap selects its piece; its dot shows while
// the piece can be forged at least once.
#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class ZhuzaoMgr;

class EquipBean : public engine::Behaviour {
public:
    int id = 0;
    GameData::EquipType eqType = GameData::EquipType::wuqi;
    engine::Ref<engine::GameObject> yuan;
    bool ifHong = false;
    engine::Vec3 posBegin;
    engine::Vec3 scaleBegin{1, 1, 1};
    engine::Ref<ZhuzaoMgr> mgr;

    void onTap();
    void yuanShow();
    void resetShow();
    void AfterHech() {}

protected:
    void start() override;
};
