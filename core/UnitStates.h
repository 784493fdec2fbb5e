#pragma once
// States of the heroes, soldiers and monsters, the monsters' movement classes and the
// knock-away kinds; the save file and the tables store these numbers.
#include <cstdint>

namespace GameData {

// hero and soldier states
enum class QishiState : std::int32_t {
    SeletGo = 0, Idle = 11, IdleTo = 12, WT_SG = 13, Move = 14, Moving = 15, AutoMoving = 16,
    Eye = 17, Chongci = 18, Skill_1 = 19, Skill_2 = 20, Attack = 21, Death = 22,
    BD_sk1_before = 23, WT_bd_sk1_before = 24, BD_skill1 = 25, BD_skill2 = 26, Qs_hold = 27,
    WT_qsHold = 28, WT_bdSkill1 = 29, WT_bdSkill2 = 30, WT_JJLock = 31, Waiting = 32,
    Holding = 33, Sward_kill = 34, WT_Chongci = 35, WT_Skill_1 = 36, WT_Skill_2 = 37,
    WT_Attack = 38, WT_Death = 39,
};
// monster states (the last one is spelled Null: NULL is a macro)
enum class GuaiState : std::int32_t {
    Idle = 0, Move = 1, Moving = 2, AutoMoving = 3, Attack = 4, Before = 5, Before2 = 6,
    Skill_1 = 7, Skill_2 = 8, Death = 9, lsXu = 10, WT_lsxu = 11, WT_lsShing = 12,
    sishenOn = 13, WT_shOn = 14, WT_shOut = 15, sishenAtk = 16, WT_shAtk = 17, HuoZhui = 18,
    HuoBoming = 19, ShiBoming = 20, Waiting = 21, DanmuSK = 22, WT_danmusk = 23, WT_before = 24,
    WT_before2 = 25, WT_Skill_1 = 26, WT_Skill_2 = 27, WT_Attack = 28, WT_Death = 29,
    BeCtrled = 30, Null = 31,
};
// monster movement class
enum class EasyGT : std::int32_t { jin = 0, yuan = 1, fly = 2, noMove = 3, randMove = 4 };
// knock-away kinds
enum class JifeiType : std::int32_t {
    up = 0, xiaotiao = 1, datiao = 2, hengtui = 3, xietui = 4, xiaotiao_yun = 5, slmFei = 6,
};

}  // namespace GameData
