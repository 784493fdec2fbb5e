#pragma once
// Skill, suit and challenge names.
#include <array>
#include <string>

namespace GameData {

// Skill names of slots 1, 2 and 3, one array per hero.
inline const std::array<std::string, 3> skName1 = {"剑气斩", "突刺斩", "跳斩"};
inline const std::array<std::string, 3> skName2 = {"龙吼", "召唤幼龙", "龙之吐息"};
inline const std::array<std::string, 3> skName3 = {"独角守护", "独角冲锋", "聚怪旋涡"};
inline const std::array<std::string, 3> skName4 = {"振奋人心", "重斩", "圣盾"};
inline const std::array<std::string, 3> skName5 = {"眩晕斩", "重伤斩", "暗影分身"};
inline const std::array<std::string, 3> skName6 = {"闪斩", "拔刀斩", "鬼头魂"};
inline const std::array<std::string, 3> skName7 = {"铁球陨落", "钢铁意志", "回旋刀"};
inline const std::array<std::string, 3> skName8 = {"乱刺斩", "流星斩", "落龙斩"};
inline const std::array<std::string, 3> skName9 = {"乱射", "圣光球", "治疗术"};
inline const std::array<std::string, 3> skName10 = {"投掷手雷", "弱点狙击", "贯穿狙击"};

// Equipment suits: the name, then the four set bonuses.
inline const std::array<std::string, 5> suitMiyin = {
    "秘银套装", "物理攻击+5%", "法术攻击+5%", "生命值+6%", "生命值+3%"};
inline const std::array<std::string, 5> suitDashu = {
    "大叔套装", "物理攻击+10%", "法术攻击+10%", "生命值+10%", "生命值+5%"};
inline const std::array<std::string, 5> suitYue = {
    "月亮套装", "物理攻击+15%", "法术攻击+15%", "生命值+15%", "生命值+8%"};
inline const std::array<std::string, 5> suitXiuluo = {
    "阿修罗套装", "物理攻击+20%", "法术攻击+20%", "生命值+21%", "生命值+12%"};

// Daily challenge names, challenges 1 to 5.
inline const std::array<std::string, 5> tzNames = {
    "史莱姆入侵", "猎杀宝藏兽", "弹幕危机", "巨人的威胁", "无尽深渊"};

}  // namespace GameData
