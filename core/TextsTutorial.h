/*
 * Supplies the tutorial lines as inline constants in which the blanks carry pacing as well as
 * spacing. Reformatting a string therefore changes how it appears, even when its words stay the
 * same.
 */
#pragma once
// Tutorial texts.
#include <string>

namespace GameData {

// They are revealed one blank-separated piece at a time, so every
// blank (leading and trailing ones too) is part of the text.
inline const std::string techFs1 = "击杀 敌人 可以 获取 召唤币， 使用 召唤币 可以 升级 水晶、召唤英 雄 和友军 的支援。";
// The cuts need not follow word borders: the first two pieces here split one word between them.
inline const std::string techFs2 = "你受 伤了 哦， 该我 出场 咯！ 点击 这里 召唤 我 出战 吧！";
// Three blanks make four pieces, the last being the tilde alone.
inline const std::string techNe1 = "快 醒 醒 ~";
inline const std::string techNe2 = "怎 么 了 ？";
inline const std::string techNe3 = "神殿 外 发现 一群 史莱 姆 在 滋扰。";
inline const std::string techNe4 = "又是 史 莱 姆 ！可恶， 等 他们 靠近 一些 将其 一举 消灭。";
inline const std::string techNe5 = "关卡 胜利 后 可以 掉落 金币 和 装备 ， 使用 金币 可以 升级 英雄 ， 去 试试 吧。";
inline const std::string techNe6 = "点 击 这 里 给 英 雄 升 级 吧！";
inline const std::string techNe7 = "来 试试 给 英雄 穿上 刚 获取 的 装 备 吧！";
inline const std::string techNe8 = "太 棒 了， 简单 的 基本 教学 就到 这 里. ";
inline const std::string techNe9 = "接 下 来 开 始 我 们 的 冒险 吧！";
inline const std::string techNe10 = "佣兵 模式 下需 要在 局外 招 募和 生产 战 斗单 位。去试 试吧！";
inline const std::string techNe12 = "试 试 选 中 和 投 放 友 军 吧。";
inline const std::string techNe13 = "点 击 地面 的 任意 位置 进 行 投放 哦。";
inline const std::string techNe14 = " 点 击 这 里 配 置 出 战 吧。";
inline const std::string techNe15 = " 战斗 中 投放 的 单位 即使 没有 战死 也 不 会 返还， 所 以 注 意 投 放 的 策 略 吧！            ";
// The run of blanks at the end is part of the text too, so an editor that trims or collapses it
// alters the line.
inline const std::string techNe16 = " 好 啦， 我 们 出 发 吧 ！";
// Number 11 stands after 16: the order of declaration is not the numeric order.
inline const std::string techNe11 = "点 击 这 里 招募 一些 剑兵 吧。";
inline const std::string techNe17 = "点 击 这 里 可 以 立 即 完 成 招募。 ";
inline const std::string techNe18 = " 以防 万一，我们 再 准 备 两个 雷暴 术技 能吧。";
inline const std::string techNe19 = " 好 了， 我 们 返 回 战 场 配 置 吧。";
inline const std::string techNe20 = " 点击 这里 试试 召唤 友军 助战 吧！";
inline const std::string techNe21 = " 点击 地面 任意 位置 可以 将友 军投 放出 去。";
inline const std::string techNe22 = " 再次 点击 选中 的 友军 图标 可以 取消 选中。";

}  // namespace GameData
