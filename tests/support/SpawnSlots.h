#pragma once
// The director's template slots, for fixtures that fill them with stand-ins.
#include <vector>

#include "battle/SpawnManager.h"
#include "engine/Prefab.h"

// Every monster kind's slot, the bosses included.
inline std::vector<engine::Prefab*> monsterSlots(SpawnManager& s) {
    return {&s.slHuang,    &s.slHuang_xiao, &s.slHuang_big, &s.slHuang_sup, &s.slmRed,     &s.slmRedxiao,
            &s.slmRedbig,  &s.slmRedsup,    &s.slmLv,       &s.slmLvxiao,   &s.slmLvbig,   &s.bianfu,
            &s.bianfuShi,  &s.bianfuTou,    &s.bianfuBig,   &s.huoqiu,      &s.danmu,      &s.danmuTou,
            &s.fengmo,     &s.spider,       &s.redChao,     &s.huoqiuJu,    &s.huoqiuHei,  &s.bianfuTu,
            &s.sishen,     &s.sishenGu,     &s.huomoFire,   &s.huomoGong,   &s.huomoXue,   &s.zuandiLser,
            &s.zuandi,     &s.zuandiGai,    &s.FengJuRen,   &s.fengjrDun,   &s.bossFeng,   &s.bossZuan};
}

// The six soldier kinds' slots.
inline std::vector<engine::Prefab*> soldierSlots(SpawnManager& s) {
    return {&s.bing_jian, &s.bing_qiang, &s.bing_yeman, &s.bing_gong, &s.bing_mofa, &s.bing_juren};
}
