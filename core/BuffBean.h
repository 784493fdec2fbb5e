#pragma once
// One buff running on one unit; the buff id decides its category and kind.
#include "core/GameEnums.h"

class BuffBean {
public:
    int id = 0;
    GameData::BigBuffTp buffTp = GameData::BigBuffTp::Fei;
    int EffID = 0;        // instance id of the buff's mark object, set by the holder
    float timer = 0;      // scaled seconds the buff has run
    float pertimer = 0;   // scaled seconds since the last periodic tick
    GameData::CtrlType ctrlType = GameData::CtrlType::xuanyun;
    GameData::InsAboat insType = GameData::InsAboat::zhuoshao;
    GameData::BuffOther othType = GameData::BuffOther::pojia;
    bool isGoing = false;  // stays in the holder's list (true) or acts once on intake
    float goTime = 0;      // duration in seconds
    bool isInsAdd = false;
    bool isInsPer = false;  // ins is a fraction of the base value
    float ins = 0;
    float perTm = 0;       // seconds between periodic ticks
    int onceDam = 0;

    void initCtrl(int buffId, bool ifgo, float gt);
    void initIns(int buffId, bool ifgo, float gt, bool isAdd, bool isPer, float amount, float pertmm,
                 int damOnce);
    void initOther(int buffId, bool ifgo, float gt);
};
