/*
 * Gives the game's kinds and modes as scoped enums over 32-bit integers, so going to or from a
 * stored number takes an explicit cast. Every enumerator spells out its value; a new one needs an
 * unused number, since renumbering would change the meaning of data already written. Several enums
 * describe the same things with different numbers, so convert between them by name and not by
 * casting.
 */
#pragma once
// Kinds, modes and classes; the save file and the tables store these numbers.
#include <cstdint>

namespace GameData {

// screen shape
enum class scType : std::int32_t {
    // The numbers do not follow the names: st_190 is 2 but st_180 is 3. Test for equality, not
    // with less-than.
    st_pad = 0, st_166 = 1, st_190 = 2, st_180 = 3, st_205 = 4, st_220 = 5, st_230 = 6,
};
// Not interchangeable with NpcTp: Bing is 2 here, while 2 there is tower.
enum class pcType : std::int32_t { Hero = 0, Guai = 1, Bing = 2 };
// area shape
enum class RangeType : std::int32_t { yuan = 0, juxing = 1, shanxing = 2 };
enum class dirHero : std::int32_t { left = 0, right = 1, up = 2, down = 3 };
// unit class
enum class NpcTp : std::int32_t {
    hero = 0, bing = 1, tower = 2, zhuSj = 3, fuShui = 4, guai = 5, Boss = 6,
};
enum class EquipType : std::int32_t { wuqi = 0, fangju = 1, shipin = 2 };
// The "none" value comes last, so a zeroed field means xiuluo, not noSuit. FashuType and TowerType
// put noting last in the same way.
enum class SuitType : std::int32_t { xiuluo = 0, yue = 1, dashu = 2, miyin = 3, noSuit = 4 };
enum class CardType : std::int32_t { bing = 0, fashu = 1, tower = 2 };
enum class FashuType : std::int32_t { leibao = 0, zhiliao = 1, noting = 2 };
enum class TowerType : std::int32_t {
    jianta = 0, mofata = 1, liannu = 2, tongtian = 3, noting = 4,
};
// battle mode
enum class RoundMod : std::int32_t {
    basic = 0, fangxian = 1, kapai = 2, cryWar = 3, rouge = 4, singHero = 5,
};
// difficulty
enum class EasyLv : std::int32_t { com = 0, hard = 1, diyu = 2 };
// monster kinds
enum class GuaiType : std::int32_t {
    // The first sixteen run in blocks of four: plain, xiao, big, sup. SlameLan_big is 8 + 2 = 10.
    // No such pattern holds from 16 on.
    SlameHg = 0, SlameHg_xiao = 1, SlameHg_big = 2, SlameHg_sup = 3, SlameLv = 4,
    SlameLv_xiao = 5, SlameLv_big = 6, SlameLv_sup = 7, SlameLan = 8, SlameLan_xiao = 9,
    SlameLan_big = 10, SlameLan_sup = 11, SlameRed = 12, SlameRed_xiao = 13, SlameRed_big = 14,
    SlameRed_sup = 15, LanFly = 16, zhizhu_xiao = 17, Bianfu = 18, BianfuBig = 19,
    BianfuTou = 20, BianfuShi = 21, BianfuTu = 22, BingdunChe = 23, Renma_a = 24, Renma_b = 25,
    FengMo = 26, FengMoJu = 27, Danmu = 28, DanmuTou = 29, FengJuRen = 30, FengJuRen_dun = 31,
    Huoqiu = 32, HuoqiuJu = 33, HuoqiuHei = 34, RedChao = 35, Zuandi = 36, ZuandiLaser = 37,
    ZuandiGai = 38, Sishen = 39, SishenGu = 40, HuomoGong = 41, HuomoFire = 42, HuomoXue = 43,
    BossFenmo = 44, BossSlm = 45, BossZuandi = 46,
};
// monster class
enum class BigGuaiType : std::int32_t {
    // From 1 to 6 each pt value is odd and its jy partner is the next number.
    chaoxiao = 0, pt_jin = 1, jy_jin = 2, pt_fly = 3, jy_fly = 4, pt_yuan = 5, jy_yuan = 6,
    gao_jy = 7, Boss = 8,
};
// unit kinds
enum class HeroType : std::int32_t {
    // One number space for heroes, soldiers and cards. Nobody also marks an empty line-up slot.
    Nobody = 0, Qishi = 1, Dilong = 2, Tianlong = 3, Xiaolong = 4, Tiejuren = 5, Guiwu = 6,
    Yuangu = 7, Cike = 8, Jujishou = 9, Fashi = 10, Zhongjian = 11, Molong = 12, ZhuShui = 13,
    FuShui = 14, Bing_jian = 15, Bing_juren = 16, Bing_gong = 17, Bing_qiang = 18,
    Bing_yeman = 19, Bing_mofa = 20, Card_skill = 21, Card_tower = 22,
};
// soldier kinds
enum class BingType : std::int32_t {
    // The soldiers keep the order of HeroType, 14 lower: Bing_gong is 3 here and 17 there. Nobody
    // is 0 in both, so the offset must not be applied to it.
    Nobody = 0, Bing_jian = 1, Bing_juren = 2, Bing_gong = 3, Bing_qiang = 4, Bing_yeman = 5,
    Bing_mofa = 6,
};
// buff category
enum class BigBuffTp : std::int32_t { Fei = 0, Ctrl = 1, Ins = 2, other = 3 };
// control buffs
enum class CtrlType : std::int32_t {
    // Null is last here and in InsAboat, so a zeroed field names a real effect.
    xuanyun = 0, mabi = 1, jingu = 2, kongju = 3, bingdong = 4, zhimang = 5, Null = 6,
};
// attribute buffs
enum class InsAboat : std::int32_t {
    zhuoshao = 0, zhongdu = 1, hp = 2, gong = 3, mf = 4, wf = 5, bj = 6, speed = 7, atkSped = 8,
    Null = 9,
};
// other buffs
enum class BuffOther : std::int32_t {
    pojia = 0, podun = 1, fengmo = 2, jisi = 3, xixue = 4, wudi = 5, fuhuo = 6, zuzhou = 7,
};
// perk family
enum class SanOneType : std::int32_t { gong = 0, fang = 1, fu = 2 };
// hero panel tab
enum class Btn_now_show : std::int32_t { zhuangbei = 0, jineng = 1, shengwu = 2 };

}  // namespace GameData
