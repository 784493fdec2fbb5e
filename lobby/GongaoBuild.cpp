/*
 * Builds a titled panel with one long block of fixed text and returns it; nothing is kept for
 * later updates.
 */
#include "lobby/GongaoBuild.h"

#include "engine/Text.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"

namespace {

// The adjacent literals join into one string, so each line has to carry its own newline; a blank
// line takes two.
const char* const kNotice =
    "【玩法说明】\n"
    "1. 怪物沿三条道路进攻水晶，水晶生命耗尽即战斗失败，清除最后一波怪物即可获胜。\n"
    "2. 击杀怪物获得召唤币，可召唤士兵、建造防御塔、释放法术和布置陷阱，也可升级水晶、召唤更多英雄。\n"
    "3. 击杀怪物还会积累英雄能量，能量满 30 点即可释放英雄的主动技能。\n"
    "4. 关卡分为普通、困难、地狱三种难度，每种难度首次通关都会点亮一颗星。\n"
    "5. 在大厅中可以升级英雄、穿戴和锻造装备、解锁和升级卡牌；每天 6:00 刷新每日奖励与任务。\n\n"
    "【版本说明】\n"
    "· 第一章共 25 关；通关第一章后开启第二章，共 35 关。\n"
    "· 通关第一章前 10 关后开启每日挑战。\n"
    "· 新增设置界面：可开关音乐和音效，可重置存档。\n"
    "· 游戏进度只保存在本机，卸载游戏前请注意。\n\n"
    "祝您守护水晶，旗开得胜！";

}  // namespace

engine::GameObject* buildGongaoPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui) {
    engine::GameObject* p = lobbyui::panel(e, canvas, "gongao", "公告", ui, &UISetting::chaGongao);
    engine::Text* body = lobbyui::label(e, p, "notice", kNotice, 22, {0, -20}, {1100, 560});
    // The numbered lines need a common left edge to read as a list.
    body->setAlignment(engine::TextAlign::Left);
    return p;
}
