/*
 * Gathers the numbers and texts that other code must agree on: enums with fixed 32-bit values,
 * object tags, table column keys, picture paths and display texts. The strings are inline
 * constants, so including this header in several sources still gives one object for each. The
 * exception is the hero record qishHBM, which can be written and is filled by Create before it is
 * read. Enum values are written out because they are stored, so new members need new numbers and
 * existing ones must keep theirs. Keys, tags and paths have to match their tables, objects and
 * files letter by letter.
 */
#pragma once
// The game's fixed vocabulary: kinds, modes and states, object tags, table column
// keys, picture paths and display texts. Every member is set once before first use.
#include <array>
#include <cstdint>
#include <string>

class GameData {
public:
    // Deleted because everything here is static: the class serves as a scope and is never
    // instantiated.
    GameData() = delete;

    // ---- Enumerations (the save file and the tables store these numbers) ----

    // screen shape
    enum class scType : std::int32_t {
        // The values do not follow the figures in the names: st_190 is 2 and st_180 is 3.
        // Comparing two values therefore says nothing about which shape is larger.
        st_pad = 0, st_166 = 1, st_190 = 2, st_180 = 3, st_205 = 4, st_220 = 5, st_230 = 6,
    };
    // These numbers do not match NpcTp, where guai is 5 and bing is 1, so a value must be mapped
    // by name and not cast from one enum to the other.
    enum class pcType : std::int32_t { Hero = 0, Guai = 1, Bing = 2 };
    // area shape
    enum class RangeType : std::int32_t { yuan = 0, juxing = 1, shanxing = 2 };
    // Opposite directions are neighbours: left and right are 0 and 1, up and down are 2 and 3.
    enum class dirHero : std::int32_t { left = 0, right = 1, up = 2, down = 3 };
    // unit class
    enum class NpcTp : std::int32_t {
        // Boss is 6 here and 8 in BigGuaiType, so the two class numbers cannot stand in for each
        // other.
        hero = 0, bing = 1, tower = 2, zhuSj = 3, fuShui = 4, guai = 5, Boss = 6,
    };
    // There is no member for an absent kind; a zeroed value reads as wuqi.
    enum class EquipType : std::int32_t { wuqi = 0, fangju = 1, shipin = 2 };
    // The member for no suit is 4, not 0. A record that starts zeroed therefore reads as xiuluo
    // until noSuit is set. The numbers also run opposite to the order of the suit text arrays
    // further down, which begin with suitMiyin.
    enum class SuitType : std::int32_t { xiuluo = 0, yue = 1, dashu = 2, miyin = 3, noSuit = 4 };
    // Tells the families apart only; within HeroType the matching Card_skill and Card_tower are 21
    // and 22.
    enum class CardType : std::int32_t { bing = 0, fashu = 1, tower = 2 };
    // The empty member noting comes last with the value 2, so a zeroed value means leibao.
    enum class FashuType : std::int32_t { leibao = 0, zhiliao = 1, noting = 2 };
    enum class TowerType : std::int32_t {
        // noting is 4 here but 2 in FashuType; a test for the empty value has to use the member of
        // the right enum.
        jianta = 0, mofata = 1, liannu = 2, tongtian = 3, noting = 4,
    };
    // battle mode
    enum class RoundMod : std::int32_t {
        // Six modes are numbered from 0, while the mode titles further down run from 1 to 5, so a
        // title cannot be picked by mode number plus one throughout.
        basic = 0, fangxian = 1, kapai = 2, cryWar = 3, rouge = 4, singHero = 5,
    };
    // difficulty
    enum class EasyLv : std::int32_t { com = 0, hard = 1, diyu = 2 };
    // hero and soldier states
    enum class QishiState : std::int32_t {
        // The numbers jump from 0 to 11 and are continuous from there to 39. A zeroed state is
        // SeletGo, not Idle, so Idle has to be set explicitly.
        SeletGo = 0, Idle = 11, IdleTo = 12, WT_SG = 13, Move = 14, Moving = 15, AutoMoving = 16,
        Eye = 17, Chongci = 18, Skill_1 = 19, Skill_2 = 20, Attack = 21, Death = 22,
        // The number of a WT_ state has no fixed distance from the state it is named after:
        // Skill_1 to WT_Skill_1 is 19 to 36, BD_skill1 to WT_bdSkill1 is 25 to 29. Pair them by
        // name, never by adding an offset.
        BD_sk1_before = 23, WT_bd_sk1_before = 24, BD_skill1 = 25, BD_skill2 = 26, Qs_hold = 27,
        WT_qsHold = 28, WT_bdSkill1 = 29, WT_bdSkill2 = 30, WT_JJLock = 31, Waiting = 32,
        Holding = 33, Sward_kill = 34, WT_Chongci = 35, WT_Skill_1 = 36, WT_Skill_2 = 37,
        WT_Attack = 38, WT_Death = 39,
    };
    // monster states (the last one is spelled Null: NULL is a macro)
    enum class GuaiState : std::int32_t {
        // Many names also occur in QishiState with other numbers: Idle is 0 here and 11 there,
        // Attack 4 and 21, Death 9 and 22. A stored number has meaning only together with its
        // enum.
        Idle = 0, Move = 1, Moving = 2, AutoMoving = 3, Attack = 4, Before = 5, Before2 = 6,
        Skill_1 = 7, Skill_2 = 8, Death = 9, lsXu = 10, WT_lsxu = 11, WT_lsShing = 12,
        sishenOn = 13, WT_shOn = 14, WT_shOut = 15, sishenAtk = 16, WT_shAtk = 17, HuoZhui = 18,
        HuoBoming = 19, ShiBoming = 20, Waiting = 21, DanmuSK = 22, WT_danmusk = 23, WT_before = 24,
        WT_before2 = 25, WT_Skill_1 = 26, WT_Skill_2 = 27, WT_Attack = 28, WT_Death = 29,
        // Null takes the last number, so a zeroed state is Idle and the empty state must be
        // assigned by name.
        BeCtrled = 30, Null = 31,
    };
    // monster kinds
    enum class GuaiType : std::int32_t {
        // The four Slame families take four numbers each, in the order plain, _xiao, _big, _sup.
        // They start at 0, 4, 8 and 12, so SlameLan_big is 8 + 2 = 10. Inserting a variant would
        // shift the families after it and every stored number with them.
        SlameHg = 0, SlameHg_xiao = 1, SlameHg_big = 2, SlameHg_sup = 3, SlameLv = 4,
        SlameLv_xiao = 5, SlameLv_big = 6, SlameLv_sup = 7, SlameLan = 8, SlameLan_xiao = 9,
        SlameLan_big = 10, SlameLan_sup = 11, SlameRed = 12, SlameRed_xiao = 13, SlameRed_big = 14,
        // The pattern of four ends at 15; from LanFly on, the numbers follow no such rule.
        SlameRed_sup = 15, LanFly = 16, zhizhu_xiao = 17, Bianfu = 18, BianfuBig = 19,
        BianfuTou = 20, BianfuShi = 21, BianfuTu = 22, BingdunChe = 23, Renma_a = 24, Renma_b = 25,
        FengMo = 26, FengMoJu = 27, Danmu = 28, DanmuTou = 29, FengJuRen = 30, FengJuRen_dun = 31,
        Huoqiu = 32, HuoqiuJu = 33, HuoqiuHei = 34, RedChao = 35, Zuandi = 36, ZuandiLaser = 37,
        ZuandiGai = 38, Sishen = 39, SishenGu = 40, HuomoGong = 41, HuomoFire = 42, HuomoXue = 43,
        // The three Boss kinds close the list at 44 to 46. A new kind added after them gets 47, so
        // a range test for bosses needs an upper limit as well.
        BossFenmo = 44, BossSlm = 45, BossZuandi = 46,
    };
    // monster class
    enum class BigGuaiType : std::int32_t {
        // From 1 to 6 the pt_ members are odd and the jy_ member of the same suffix is one higher:
        // pt_fly is 3, jy_fly is 4. chaoxiao, gao_jy and Boss stand outside these pairs.
        chaoxiao = 0, pt_jin = 1, jy_jin = 2, pt_fly = 3, jy_fly = 4, pt_yuan = 5, jy_yuan = 6,
        gao_jy = 7, Boss = 8,
    };
    // monster movement class
    enum class EasyGT : std::int32_t { jin = 0, yuan = 1, fly = 2, noMove = 3, randMove = 4 };
    // unit kinds
    enum class HeroType : std::int32_t {
        // Nobody is 0, so a zeroed value means no unit, unlike the enums here whose empty member
        // comes last.
        Nobody = 0, Qishi = 1, Dilong = 2, Tianlong = 3, Xiaolong = 4, Tiejuren = 5, Guiwu = 6,
        Yuangu = 7, Cike = 8, Jujishou = 9, Fashi = 10, Zhongjian = 11, Molong = 12, ZhuShui = 13,
        // The Bing_ kinds fill 15 to 20 in one run and the Card_ kinds follow, so a range test for
        // Bing_ must stop at 20.
        FuShui = 14, Bing_jian = 15, Bing_juren = 16, Bing_gong = 17, Bing_qiang = 18,
        Bing_yeman = 19, Bing_mofa = 20, Card_skill = 21, Card_tower = 22,
    };
    // soldier kinds
    enum class BingType : std::int32_t {
        // The members from 1 to 6 follow the Bing_ members of HeroType at a distance of 14:
        // Bing_qiang is 4 here and 18 there. Nobody is 0 in both enums and has to be handled
        // before any such shift. Keep the order of both lists the same.
        Nobody = 0, Bing_jian = 1, Bing_juren = 2, Bing_gong = 3, Bing_qiang = 4, Bing_yeman = 5,
        Bing_mofa = 6,
    };
    // buff category
    enum class BigBuffTp : std::int32_t { Fei = 0, Ctrl = 1, Ins = 2, other = 3 };
    // control buffs
    enum class CtrlType : std::int32_t {
        // The empty member is last, so a zeroed value is xuanyun and not the absence of control.
        // Null is 6 here, 9 in InsAboat and 31 in GuaiState.
        xuanyun = 0, mabi = 1, jingu = 2, kongju = 3, bingdong = 4, zhimang = 5, Null = 6,
    };
    // knock-away kinds
    enum class JifeiType : std::int32_t {
        // No member stands for the absence of a knock, and 0 is up, so that case has to be told
        // apart by other means.
        up = 0, xiaotiao = 1, datiao = 2, hengtui = 3, xietui = 4, xiaotiao_yun = 5, slmFei = 6,
    };
    // attribute buffs
    enum class InsAboat : std::int32_t {
        // Null is 9, so zero reads as zhuoshao. Inserting an attribute before Null would move the
        // empty value and change stored numbers.
        zhuoshao = 0, zhongdu = 1, hp = 2, gong = 3, mf = 4, wf = 5, bj = 6, speed = 7, atkSped = 8,
        Null = 9,
    };
    // other buffs
    enum class BuffOther : std::int32_t {
        // Unlike CtrlType and InsAboat, this enum has no Null; zero is pojia.
        pojia = 0, podun = 1, fengmo = 2, jisi = 3, xixue = 4, wudi = 5, fuhuo = 6, zuzhou = 7,
    };
    // perk family
    enum class SanOneType : std::int32_t { gong = 0, fang = 1, fu = 2 };
    // hero panel tab
    enum class Btn_now_show : std::int32_t { zhuangbei = 0, jineng = 1, shengwu = 2 };

    // ---- Hero statistics record ----

    struct HeroBasicMsg {
        // The defaults make a fresh record all zero and false, so fields that nobody fills still
        // have a defined value.
        int level = 0;
        float hp = 0;
        // The wu and mo fields come in pairs, for damage as for Fang, and the order within the
        // pair changes: wuDamage stands before moDamage, but moFang before wuFang. Set them by
        // name and not by position.
        float wuDamage = 0;
        float moDamage = 0;
        float moFang = 0;
        float wuFang = 0;
        float baoji = 0;
        float shangbi = 0;
        float gedang = 0;
        bool ifWugong = false;
        // Kept as a float, while needCard and buyOfZuan are whole numbers.
        float upLelGold = 0;
        int needCard = 0;
        int buyOfZuan = 0;

        // Sets level, wuDamage, needCard and buyOfZuan and leaves the other nine fields as they
        // are, so a reused record keeps its old values there. The parameters are plain numbers
        // that convert silently, so a swapped pair compiles: check the order level, wuDamage,
        // needCard, buyOfZuan at the call.
        void setValues(int l, float w, int n, int b) {
            level = l;
            wuDamage = w;
            needCard = n;
            buyOfZuan = b;
        }
    };

    // The one writable member; filled by Create().
    static HeroBasicMsg qishHBM;

    // Has to run before qishHBM is read. That record is a static member without inline, so it
    // needs exactly one definition in a source file, and a write to it is seen by every reader.
    static void Create();

    // ---- Object tags (exact case matters) ----

    static inline const std::string tagGromo = "GroMo";
    // The same tag is named in the error that CommonSet's screen conversions throw when no main
    // camera is found.
    static inline const std::string tagMainCamera = "MainCamera";
    // Lower case at the start, unlike the tags around it.
    static inline const std::string tagShuij = "shuijing";
    static inline const std::string tagFushui = "Fushui";
    // The constant and its text are spelled differently; the text is what an object's tag is
    // compared with.
    static inline const std::string tagSpwan = "SpawnManager";
    static inline const std::string tagUi = "UI";
    static inline const std::string tagEff = "EffectManager";
    static inline const std::string tagAudio = "Audio";
    static inline const std::string tagComm = "CommonSet";
    static inline const std::string heroTagQishi = "Qishi";
    // The capital inside the word appears in DiLong and TieJuren but not in Tianlong, Xiaolong or
    // Zhongjian, so a tag cannot be worked out from the constant's name.
    static inline const std::string heroTagDilong = "DiLong";
    static inline const std::string heroTagTianlong = "Tianlong";
    static inline const std::string heroTagTiejuren = "TieJuren";
    static inline const std::string heroTagCike = "Cike";
    static inline const std::string heroTagZhongjian = "Zhongjian";
    static inline const std::string heroTagYuangu = "Yuangu";
    static inline const std::string heroTagGuiwu = "Guiwu";
    static inline const std::string heroTagJujishou = "Jujishou";
    static inline const std::string heroTagFashi = "Fashi";
    static inline const std::string heroTagMolong = "Molong";
    static inline const std::string heroTagXiaolong = "Xiaolong";
    // One tag, while HeroType has six Bing_ kinds, so the tag alone does not tell which kind an
    // object is.
    static inline const std::string heroTagBing = "Bing";

    // ---- Configuration column keys (meaningful only together with their table) ----

    // heroData
    static inline const std::string zd_ID = "ID";
    // A key has to equal a cell of the table's first line, case included. ExcelTable::cell throws
    // TableError for an unknown one, so a misspelt key shows up at the first read.
    static inline const std::string zd_name = "name";
    static inline const std::string zd_level = "level";
    // The text and not the constant's name is the column: zd_life reads "hp", zd_wg reads "atk".
    static inline const std::string zd_life = "hp";
    static inline const std::string zd_life_add = "levelup_hp";
    static inline const std::string zd_wg = "atk";
    static inline const std::string zd_mg = "mag";
    static inline const std::string zd_wg_add = "levelup_atk";
    static inline const std::string zd_mg_add = "levelup_mag";
    static inline const std::string zd_wf = "def";
    static inline const std::string zd_wf_add = "levelup_def";
    static inline const std::string zd_mf = "mag_def";
    // The growth key is not simply the base key with a prefix: the base is "mag_def", the growth
    // "levelup_magdef" without the inner underscore. Building keys by joining strings would miss
    // this column.
    static inline const std::string zd_mf_add = "levelup_magdef";
    static inline const std::string zd_up_gold2 = "cost_coin";
    static inline const std::string zd_up_gold_add2 = "coin_add";
    static inline const std::string zd_star_hp_add = "star_hp_add";
    static inline const std::string zd_star_wg_add = "star_atk_add";
    static inline const std::string zd_star_mg_add = "star_mag_add";
    static inline const std::string zd_star_wf_add = "star_def_add";
    // Also written "magdef" in one word, as in the level growth key.
    static inline const std::string zd_star_mf_add = "star_magdef_add";
    static inline const std::string zd_bj = "crt";
    static inline const std::string zd_sb = "dodge";
    static inline const std::string zd_sped = "speed";
    static inline const std::string zd_Atksped = "atk_speed";
    // Written "isMagic" here, in guaiData and in kapaiData, but "is_magic" in CardData; using the
    // wrong table's constant ends in an unknown column.
    static inline const std::string zd_isMofa = "isMagic";
    static inline const std::string zd_up_card2 = "cost_card";
    static inline const std::string zd_get_card2 = "get_card";
    static inline const std::string zd_focusMax = "taunt";
    static inline const std::string zd_isAir = "is_air";

    // stsData
    static inline const std::string sts_zd_name = "name";
    // The text equals that of zd_name, yet the constant belongs to another table. Separate
    // constants let one table rename a column without touching the other.
    static inline const std::string sts_zd_hero = "hero";
    static inline const std::string sts_zd_level = "level";
    static inline const std::string sts_zd_show = "show";
    static inline const std::string sts_zd_pric = "price";

    // skillData
    static inline const std::string sk_zd_id = "ID";
    static inline const std::string sk_zd_lv = "level";
    static inline const std::string sk_zd_shuo = "shuoming";
    static inline const std::string sk_zd_name = "name";
    // Two columns for two displays; the suffixes of the constants, df and up, follow the texts
    // "show_default" and "show_up".
    static inline const std::string sk_zd_show_df = "show_default";
    static inline const std::string sk_zd_show_up = "show_up";
    static inline const std::string sk_zd_cd = "cd";
    static inline const std::string sk_zd_other = "other";
    // The constant's name gives no hint of the column, which is "per_damage".
    static inline const std::string sk_zd_xishu = "per_damage";

    // sanOneData
    static inline const std::string zd_show = "show";

    // roundCfg
    static inline const std::string zd_rd_scNum = "scNum";
    static inline const std::string zd_rd_rdNum = "roundNum";
    // The spelling is part of the key. Changing it here requires the same change in the first line
    // of the table.
    static inline const std::string zd_rd_allWave = "waveTotle";
    static inline const std::string zd_rd_wave = "wave";
    static inline const std::string zd_rd_guaiTypes = "monster";
    static inline const std::string zd_rd_guaiNums = "amount";
    static inline const std::string zd_rd_zhenType = "zhenType";
    static inline const std::string zd_rd_delay = "delay";

    // roundData
    static inline const std::string rdDt_id = "ID";
    // This table calls its columns "round" and "scene", where roundCfg has "roundNum" and "scNum",
    // so the two sets of constants cannot be exchanged.
    static inline const std::string rdDt_rd = "round";
    static inline const std::string rdDt_scene = "scene";
    static inline const std::string rdDt_scname = "scene_name";
    static inline const std::string rdDt_day = "day";
    static inline const std::string rdDt_mod = "level_mode";
    // The Per constants read columns that end in "_add": "hp_add" and, on the next line,
    // "atk_add".
    static inline const std::string rdDt_hpPer = "hp_add";
    static inline const std::string rdDt_gPer = "atk_add";
    static inline const std::string rdDt_gold = "drop_coin";
    static inline const std::string rdDt_zuan = "drop_gem";
    // The constants for the dropped goods read "drop_type" and "drop_number", and rdDt_gdShow
    // reads "ming"; look at the text before searching a table for the name.
    static inline const std::string rdDt_good = "drop_type";
    static inline const std::string rdDt_gdNmId = "drop_number";
    static inline const std::string rdDt_gdShow = "ming";

    // guaiData
    static inline const std::string zd_gw_name = "name";
    static inline const std::string zd_gw_type = "type";
    static inline const std::string zd_gw_ifMo = "isMagic";
    static inline const std::string zd_gw_speed = "speed";
    static inline const std::string zd_gw_hp = "hp";
    static inline const std::string zd_gw_gong = "atk";
    // "mag_atk" here, whereas heroData calls its column "mag".
    static inline const std::string zd_gw_mogong = "mag_atk";
    static inline const std::string zd_gw_drop = "drop";

    // kapaiData
    static inline const std::string zd_kp_name = "name";
    static inline const std::string zd_kp_lv = "level";
    static inline const std::string zd_kp_type = "type";
    static inline const std::string zd_kp_big = "big";
    // Same text as in guaiData and heroData, different from CardData's "is_magic".
    static inline const std::string zd_kp_ifMo = "isMagic";
    static inline const std::string zd_kp_num = "number";
    static inline const std::string zd_kp_cost = "cost";
    static inline const std::string zd_kp_cd = "cd";
    static inline const std::string zd_kp_rang = "range";
    static inline const std::string zd_kp_tat = "taunt";
    // The six keys from here to "speed" have the same texts as their CardData counterparts. This
    // table has no "levelup_" keys here, so a level step cannot be read from it through these
    // constants.
    static inline const std::string zd_kp_hp = "hp";
    static inline const std::string zd_kp_atk = "atk";
    static inline const std::string zd_kp_def = "def";
    static inline const std::string zd_kp_mdef = "mag_def";
    static inline const std::string zd_kp_at_sp = "atk_speed";
    static inline const std::string zd_kp_sp = "speed";

    // CardData
    static inline const std::string zd_cd_id = "cardId";
    // This is an ordinary column. ExcelData::parse files rows under "ID" and rejects a table
    // without it, so a lookup by row needs the "ID" value and not the one read with this key.
    static inline const std::string zd_cd_name = "name";
    static inline const std::string zd_cd_inf = "info";
    static inline const std::string zd_cd_lv = "level";
    static inline const std::string zd_cd_type = "type";
    static inline const std::string zd_cd_ifMo = "is_magic";
    static inline const std::string zd_cd_hp = "hp";
    static inline const std::string zd_cd_atk = "atk";
    static inline const std::string zd_cd_wf = "def";
    static inline const std::string zd_cd_mf = "mag_def";
    static inline const std::string zd_cd_atkSpeed = "atk_speed";
    static inline const std::string zd_cd_speed = "speed";
    // The five growth keys match those of heroData letter for letter, including "levelup_magdef"
    // beside the base key "mag_def".
    static inline const std::string zd_cd_add_hp = "levelup_hp";
    static inline const std::string zd_cd_add_wg = "levelup_atk";
    static inline const std::string zd_cd_add_mg = "levelup_mag";
    static inline const std::string zd_cd_add_wf = "levelup_def";
    static inline const std::string zd_cd_add_mf = "levelup_magdef";
    // Written in camel case, unlike the "levelup_" keys just above; the base price is "cost" two
    // lines below.
    static inline const std::string zd_cd_add_Cost = "costUp";
    static inline const std::string zd_cd_numPer = "number";
    static inline const std::string zd_cd_costZh = "cost";
    static inline const std::string zd_cd_cd = "cd";
    static inline const std::string zd_cd_rang = "range";
    static inline const std::string zd_cd_focus = "taunt";
    static inline const std::string zd_cd_tar = "target";

    // shopDay
    static inline const std::string spd_name = "name";
    static inline const std::string spd_show = "show";
    // Here "num", while kapaiData and CardData write "number".
    static inline const std::string spd_num = "num";
    static inline const std::string spd_per = "pers";
    static inline const std::string spd_zuan = "zuan";
    static inline const std::string spd_gold = "gold";

    // paoCfg
    static inline const std::string zd_qp_j5 = "jin5";
    // Listed from 5 down to 1, so the order of declaration is the reverse of the figure in the
    // key.
    static inline const std::string zd_qp_j4 = "jin4";
    static inline const std::string zd_qp_j3 = "jin3";
    static inline const std::string zd_qp_j2 = "jin2";
    static inline const std::string zd_qp_j1 = "jin1";

    // EquipsData
    static inline const std::string zd_eq_name = "equip_name";
    static inline const std::string zd_eq_type = "type";
    static inline const std::string zd_eq_qs = "quality";
    static inline const std::string zd_eq_lv = "level";
    static inline const std::string zd_eq_Ename = "EngName";
    // Reads the same column as zd_eq_suit at the end of this group; if the column is renamed, both
    // must change.
    static inline const std::string zd_eq_ifSuit = "suit";
    static inline const std::string zd_eq_InsTp = "distribute";
    static inline const std::string zd_eq_Ins1 = "effect1";
    static inline const std::string zd_eq_Ins2 = "effect2";
    static inline const std::string zd_eq_Cai1 = "material1";
    // The amount of the first material has no figure in its key, while the second is
    // "material2_amount". A key built from the material's number would work for the second and
    // fail for the first.
    static inline const std::string zd_eq_Cai1_num = "material_amount";
    static inline const std::string zd_eq_Cai2 = "material2";
    static inline const std::string zd_eq_Cai2_num = "material2_amount";
    static inline const std::string zd_eq_GoldNum = "coin_cost";
    static inline const std::string zd_eq_suit = "suit";

    // ---- Pictures, clips and interface paths ----

    // Animation clips
    static inline const std::string actIdel = "待机";
    // Holds the same clip name as ani_attack, just as actIdel equals ani_idle. Renaming a clip
    // means changing both constants.
    static inline const std::string actAtk = "攻击";
    static inline const std::string ani_idle = "待机";
    static inline const std::string ani_move = "移动";
    static inline const std::string ani_attack = "攻击";
    static inline const std::string ani_dead = "死亡";
    static inline const std::string ani_skill = "技能";

    // Battle mode titles and descriptions
    static inline const std::string modTitle_1 = "英雄切换模式";
    static inline const std::string modTitle_2 = "征召模式";
    static inline const std::string modTitle_3 = "佣兵模式";
    static inline const std::string modTitle_4 = "友军随机模式";
    static inline const std::string modTitle_5 = "讨伐模式";
    // Texts and titles belong together by their final figure: modText_1 describes modTitle_1, and
    // so on to 5.
    static inline const std::string modText_1 = "灵活切换英雄出战并抵御敌人";
    static inline const std::string modText_2 = "用局内杀敌获取的召唤币逐渐建立防线抵御敌人";
    static inline const std::string modText_3 = "用局外雇佣和生产的战斗单位抵御敌人";
    static inline const std::string modText_4 = "使用随机出现的限定友军击溃敌人";
    static inline const std::string modText_5 = "主动出击！摧毁敌方水晶！";

    // Perk picker pictures
    static inline const std::string sanone_gong = "三选一/攻击_获得";
    // Each family has a pair of pictures whose file names differ in the ending, 获得 for the plain
    // constant and 未获 for the _not one.
    static inline const std::string sanone_gong_not = "三选一/攻击_未获";
    static inline const std::string sanone_fang = "三选一/防御_获得";
    static inline const std::string sanone_fang_not = "三选一/防御_未获";
    static inline const std::string sanone_fu = "三选一/辅助_获得";
    static inline const std::string sanone_fu_not = "三选一/辅助_未获";
    static inline const std::string so_buffLogo_gong = "三选一/攻击图标";
    // The icon says 防守 where the pictures of the same family say 防御, so the icon's path cannot be
    // derived from theirs.
    static inline const std::string so_buffLogo_fang = "三选一/防守图标";
    static inline const std::string so_buffLogo_fu = "三选一/辅助图标";

    // Attribute icons
    static inline const std::string uiPos_ins_IMG_wg = "图标/属性图标/物理伤害";
    static inline const std::string uiPos_ins_IMG_mg = "图标/属性图标/法术伤害";

    // Relic icons by hero
    static inline const std::string uiPos_sts_qs = "图标/圣物图标/1";
    // The file names are bare numbers. They agree with HeroType for the first three entries and
    // then part: uiPos_sts_ck is 6 while Cike is 8.
    static inline const std::string uiPos_sts_dl = "图标/圣物图标/2";
    static inline const std::string uiPos_sts_tl = "图标/圣物图标/3";
    static inline const std::string uiPos_sts_jj = "图标/圣物图标/4";
    static inline const std::string uiPos_sts_fs = "图标/圣物图标/5";
    static inline const std::string uiPos_sts_ck = "图标/圣物图标/6";
    static inline const std::string uiPos_sts_yg = "图标/圣物图标/7";
    static inline const std::string uiPos_sts_gw = "图标/圣物图标/8";
    static inline const std::string uiPos_sts_zj = "图标/圣物图标/9";
    // The last two entries are out of numeric order: ml is 11 and tj is 10. Do not renumber them
    // by their position in the list.
    static inline const std::string uiPos_sts_ml = "图标/圣物图标/11";
    static inline const std::string uiPos_sts_tj = "图标/圣物图标/10";

    // Hero medal icons
    static inline const std::string uiPos_card_qs = "图标/勋章图标/骑士";
    static inline const std::string uiPos_card_dl = "图标/勋章图标/地龙";
    static inline const std::string uiPos_card_tl = "图标/勋章图标/天龙";
    static inline const std::string uiPos_card_jj = "图标/勋章图标/狙击手";
    // The same suffix names different files in different folders: fs is 圣魔导士 here and 冰法师 among
    // the upgrade portraits. The paths have to be taken from the constants and not assembled from
    // a hero's name.
    static inline const std::string uiPos_card_fs = "图标/勋章图标/圣魔导士";
    static inline const std::string uiPos_card_ck = "图标/勋章图标/刺客";
    static inline const std::string uiPos_card_yg = "图标/勋章图标/远古骑士";
    static inline const std::string uiPos_card_gw = "图标/勋章图标/鬼武者";
    static inline const std::string uiPos_card_zj = "图标/勋章图标/重剑士";
    static inline const std::string uiPos_card_ml = "图标/勋章图标/魔龙法师";
    static inline const std::string uiPos_card_tj = "图标/勋章图标/铁巨人";
    // The entry for no known hero is 未知; among the upgrade portraits the corresponding
    // posChan_nobody uses 问号.
    static inline const std::string uiPos_card_no = "图标/勋章图标/未知";

    // Currency icons
    static inline const std::string uiPos_coin_gold = "图标/数据图标/金币";
    static inline const std::string uiPos_coin_skTone = "图标/数据图标/技能石";
    static inline const std::string uiPos_coin_zuan = "图标/数据图标/红钻";
    static inline const std::string uiPos_coin_crystl = "图标/数据图标/水晶之痕";
    static inline const std::string uiPos_coin_tianfu = "图标/数据图标/天赋点数";
    static inline const std::string uiPos_coin_lucky = "图标/数据图标/幸运币";

    // Achievement cups
    static inline const std::string posCupJin = "界面/成就界面/金杯";
    static inline const std::string posCupYin = "界面/成就界面/银杯";
    static inline const std::string posCupTong = "界面/成就界面/铜杯";

    // Hero upgrade portraits
    static inline const std::string posChan_qs = "图标/升级图标/骑士";
    static inline const std::string posChan_fs = "图标/升级图标/冰法师";
    static inline const std::string posChan_tl = "图标/升级图标/天龙";
    static inline const std::string posChan_dl = "图标/升级图标/地龙";
    static inline const std::string posChan_gw = "图标/升级图标/鬼武者";
    static inline const std::string posChan_tj = "图标/升级图标/铁巨人";
    static inline const std::string posChan_jj = "图标/升级图标/狙击手";
    static inline const std::string posChan_zj = "图标/升级图标/重剑士";
    // yg is 巨像 here and 远古骑士 among the medal icons.
    static inline const std::string posChan_yg = "图标/升级图标/巨像";
    static inline const std::string posChan_ck = "图标/升级图标/刺客";
    // Another name that differs by folder: 骑龙法师 here, 魔龙法师 among the medals.
    static inline const std::string posChan_ml = "图标/升级图标/骑龙法师";
    static inline const std::string posChan_nobody = "图标/升级图标/问号";

    // Card upgrade pictures
    static inline const std::string posKa_jian = "图标/升级图标/剑兵";
    static inline const std::string posKa_qiang = "图标/升级图标/枪兵";
    static inline const std::string posKa_yeman = "图标/升级图标/妖兵";
    static inline const std::string posKa_juren = "图标/升级图标/巨人兵";
    // Three soldiers have longer names here than in the other card folders: 巨人兵, 魔法兵 and 弓箭兵
    // against 巨兵, 法兵 and 弓兵.
    static inline const std::string posKa_mofa = "图标/升级图标/魔法兵";
    static inline const std::string posKa_gong = "图标/升级图标/弓箭兵";
    static inline const std::string posKa_fresh = "图标/升级图标/刷新";
    static inline const std::string posKa_leibao = "图标/升级图标/雷暴术";
    static inline const std::string posKa_zhiliao = "图标/升级图标/治疗术";
    // The tower files carry a grade in their name, such as 中级 or 高级, which the shard icons and
    // card pictures leave out.
    static inline const std::string posKa_jianTa = "图标/升级图标/中级箭塔";
    static inline const std::string posKa_liannu = "图标/升级图标/高级连弩";
    static inline const std::string posKa_moTa = "图标/升级图标/初级魔塔";
    static inline const std::string posKa_tongtian = "图标/升级图标/中级炮塔";
    static inline const std::string posKa_bingdong = "图标/升级图标/冰冻术";
    static inline const std::string posKa_kuangbao = "图标/升级图标/狂暴术";
    static inline const std::string posKa_gunmu = "图标/升级图标/尖刺滚木";
    static inline const std::string posKa_mofaq = "图标/升级图标/魔法墙";
    static inline const std::string posKa_jianci = "图标/升级图标/尖刺";
    static inline const std::string posKa_dujing = "图标/升级图标/中毒陷阱";
    static inline const std::string posKa_mabijing = "图标/升级图标/麻痹陷阱";

    // Card shard icons
    static inline const std::string psCdSp_jian = "图标/卡牌碎片/剑兵";
    static inline const std::string psCdSp_qiang = "图标/卡牌碎片/枪兵";
    static inline const std::string psCdSp_yeman = "图标/卡牌碎片/妖兵";
    static inline const std::string psCdSp_juren = "图标/卡牌碎片/巨兵";
    static inline const std::string psCdSp_mofa = "图标/卡牌碎片/法兵";
    static inline const std::string psCdSp_gong = "图标/卡牌碎片/弓兵";
    static inline const std::string psCdSp_fresh = "图标/卡牌碎片/刷新";
    static inline const std::string psCdSp_leibao = "图标/卡牌碎片/雷暴术";
    static inline const std::string psCdSp_zhiliao = "图标/卡牌碎片/治疗术";
    static inline const std::string psCdSp_jianTa = "图标/卡牌碎片/箭塔";
    static inline const std::string psCdSp_liannu = "图标/卡牌碎片/连弩";
    // 魔塔 here, but 魔法塔 among the card pictures.
    static inline const std::string psCdSp_moTa = "图标/卡牌碎片/魔塔";
    static inline const std::string psCdSp_tongtian = "图标/卡牌碎片/通天炮";
    static inline const std::string psCdSp_bingdong = "图标/卡牌碎片/冰冻术";
    static inline const std::string psCdSp_kuangbao = "图标/卡牌碎片/狂暴术";
    static inline const std::string psCdSp_gunmu = "图标/卡牌碎片/尖刺滚木";
    static inline const std::string psCdSp_mofaq = "图标/卡牌碎片/魔法墙";
    static inline const std::string psCdSp_jianci = "图标/卡牌碎片/尖刺";
    static inline const std::string psCdSp_dujing = "图标/卡牌碎片/中毒陷阱";
    static inline const std::string psCdSp_mabijing = "图标/卡牌碎片/麻痹陷阱";
    // An entry for an unknown card exists only in this folder; the upgrade and card picture groups
    // have none.
    static inline const std::string psCdSp_no = "图标/卡牌碎片/未知";

    // Card pictures, usable
    static inline const std::string pscd_jian = "界面/卡牌界面/可用/剑兵";
    // The entries of this group and the next have the same file names and differ in the folder
    // alone, 可用 against 不可用. A new card needs a picture and a constant in both groups.
    static inline const std::string pscd_qiang = "界面/卡牌界面/可用/枪兵";
    static inline const std::string pscd_yeman = "界面/卡牌界面/可用/妖兵";
    static inline const std::string pscd_juren = "界面/卡牌界面/可用/巨兵";
    static inline const std::string pscd_mofa = "界面/卡牌界面/可用/法兵";
    static inline const std::string pscd_gong = "界面/卡牌界面/可用/弓兵";
    static inline const std::string pscd_fresh = "界面/卡牌界面/可用/刷新";
    static inline const std::string pscd_leibao = "界面/卡牌界面/可用/雷暴术";
    static inline const std::string pscd_zhiliao = "界面/卡牌界面/可用/治疗术";
    static inline const std::string pscd_jianTa = "界面/卡牌界面/可用/箭塔";
    static inline const std::string pscd_liannu = "界面/卡牌界面/可用/连弩";
    static inline const std::string pscd_moTa = "界面/卡牌界面/可用/魔法塔";
    static inline const std::string pscd_tongtian = "界面/卡牌界面/可用/通天炮";
    static inline const std::string pscd_bingdong = "界面/卡牌界面/可用/冰冻术";
    static inline const std::string pscd_kuangbao = "界面/卡牌界面/可用/狂暴术";
    static inline const std::string pscd_gunmu = "界面/卡牌界面/可用/尖刺滚木";
    static inline const std::string pscd_mofaq = "界面/卡牌界面/可用/魔法墙";
    static inline const std::string pscd_jianci = "界面/卡牌界面/可用/尖刺";
    static inline const std::string pscd_dujing = "界面/卡牌界面/可用/中毒陷阱";
    static inline const std::string pscd_mabijing = "界面/卡牌界面/可用/麻痹陷阱";

    // Card pictures, not usable
    static inline const std::string pscdN_jian = "界面/卡牌界面/不可用/剑兵";
    // Must stay in step with the usable group above, entry by entry, so that a card can switch
    // between its two looks.
    static inline const std::string pscdN_qiang = "界面/卡牌界面/不可用/枪兵";
    static inline const std::string pscdN_yeman = "界面/卡牌界面/不可用/妖兵";
    static inline const std::string pscdN_juren = "界面/卡牌界面/不可用/巨兵";
    static inline const std::string pscdN_mofa = "界面/卡牌界面/不可用/法兵";
    static inline const std::string pscdN_gong = "界面/卡牌界面/不可用/弓兵";
    static inline const std::string pscdN_fresh = "界面/卡牌界面/不可用/刷新";
    static inline const std::string pscdN_leibao = "界面/卡牌界面/不可用/雷暴术";
    static inline const std::string pscdN_zhiliao = "界面/卡牌界面/不可用/治疗术";
    static inline const std::string pscdN_jianTa = "界面/卡牌界面/不可用/箭塔";
    static inline const std::string pscdN_liannu = "界面/卡牌界面/不可用/连弩";
    static inline const std::string pscdN_moTa = "界面/卡牌界面/不可用/魔法塔";
    static inline const std::string pscdN_tongtian = "界面/卡牌界面/不可用/通天炮";
    static inline const std::string pscdN_bingdong = "界面/卡牌界面/不可用/冰冻术";
    static inline const std::string pscdN_kuangbao = "界面/卡牌界面/不可用/狂暴术";
    static inline const std::string pscdN_gunmu = "界面/卡牌界面/不可用/尖刺滚木";
    static inline const std::string pscdN_mofaq = "界面/卡牌界面/不可用/魔法墙";
    static inline const std::string pscdN_jianci = "界面/卡牌界面/不可用/尖刺";
    static inline const std::string pscdN_dujing = "界面/卡牌界面/不可用/中毒陷阱";
    static inline const std::string pscdN_mabijing = "界面/卡牌界面/不可用/麻痹陷阱";

    // Hero head icons
    static inline const std::string logoPosQishi = "图标/英雄头像/骑士";
    // Ten heroes have a head icon here. HeroType also lists Xiaolong and Molong, for which this
    // group has no entry.
    static inline const std::string logoPosDilong = "图标/英雄头像/地龙";
    static inline const std::string logoPosTianlong = "图标/英雄头像/天龙";
    static inline const std::string logoPosTiejuren = "图标/英雄头像/铁巨人";
    static inline const std::string logoPosCike = "图标/英雄头像/刺客";
    static inline const std::string logoPosZhongjian = "图标/英雄头像/重剑士";
    static inline const std::string logoPosYuangu = "图标/英雄头像/巨像";
    static inline const std::string logoPosGuiwu = "图标/英雄头像/鬼武者";
    static inline const std::string logoPosJujishou = "图标/英雄头像/狙击手";
    static inline const std::string logoPosFashi = "图标/英雄头像/冰法师";
    // The question mark has no counterpart in the grey group.
    static inline const std::string logoPosWhat = "图标/英雄头像/问号";

    // Grey (locked) hero head icons
    static inline const std::string lopHuiQishi = "图标/英雄头像/灰骑士";
    static inline const std::string lopHuiDilong = "图标/英雄头像/灰地龙";
    static inline const std::string lopHuiTianlong = "图标/英雄头像/灰天龙";
    static inline const std::string lopHuiTiejuren = "图标/英雄头像/灰铁巨人";
    static inline const std::string lopHuiCike = "图标/英雄头像/灰刺客";
    static inline const std::string lopHuiZhongjian = "图标/英雄头像/灰重剑士";
    // Grey icons usually take the coloured name with 灰 in front, but not this one: the coloured
    // file is 巨像. lopHuiFashi differs in the same way, 圣魔导士 against 冰法师.
    static inline const std::string lopHuiYuangu = "图标/英雄头像/灰远古骑士";
    static inline const std::string lopHuiGuiwu = "图标/英雄头像/灰鬼武者";
    static inline const std::string lopHuiJujishou = "图标/英雄头像/灰狙击手";
    static inline const std::string lopHuiFashi = "图标/英雄头像/灰圣魔导士";

    // Plus sign and buttons
    static inline const std::string logoPosAdd = "新资源/加号";
    // Generic button and panel faces; their look keeps the element's own colour.
    static inline const std::string uiPos_button = "界面/通用界面/按钮";
    // The tutorial's pulsing ring over a control and the hand that points at it.
    static inline const std::string uiPos_teachRing = "tutorial/quan";
    // Like the ring, this path uses Latin letters and the tutorial folder, apart from the
    // interface pictures around it.
    static inline const std::string uiPos_teachHand = "tutorial/shou";
    static inline const std::string uiPos_panel = "界面/通用界面/面板";
    // The ending here is 大, while the next two are named after colours, 绿 and 灰.
    static inline const std::string btnPos_lan = "界面/通用界面/按钮_大";
    static inline const std::string btnPos_lv = "界面/通用界面/按钮_绿";
    static inline const std::string btnPos_hui = "界面/通用界面/按钮_灰";

    // Level map: crystals, links and stars
    static inline const std::string cry_pt_on = "选关界面/普通关卡水晶";
    // For the crystals _off is the picture of a level already passed, as the ending 已过关 says. It
    // does not mean locked or disabled.
    static inline const std::string cry_pt_off = "选关界面/普通关卡水晶_已过关";
    static inline const std::string cry_lan_on = "选关界面/蓝水晶水晶";
    // The two blue paths differ in more than the ending: the _on file repeats 水晶. Adding the
    // ending to the _on path would not give this one.
    static inline const std::string cry_lan_off = "选关界面/蓝水晶_已过关";
    static inline const std::string cry_zi_on = "选关界面/紫水晶";
    static inline const std::string cry_zi_off = "选关界面/紫水晶_已过关";
    static inline const std::string cry_red_on = "选关界面/肉鸽模式底座水晶";
    // The blank before the underscore is part of the path, so trimming or tidying the string
    // changes which file is asked for.
    static inline const std::string cry_red_off = "选关界面/肉鸽模式底座水晶 _已过关";
    static inline const std::string cry_boss_on = "选关界面/BOSS关卡骷髅";
    static inline const std::string cry_boss_off = "选关界面/BOSS关卡骷髅_已过关";
    static inline const std::string cry_hua_on = "选关界面/特殊关卡水晶";
    static inline const std::string cry_hua_off = "选关界面/特殊关卡水晶_已过关";
    static inline const std::string cry_xian_on = "选关界面/连接线";
    // For links _off means not activated, a different sense from that of the crystals above.
    static inline const std::string cry_xian_off = "选关界面/连接线_未激活";
    static inline const std::string cry_xing_on = "选关界面/五星_选择";
    // For stars _off means not selected, the third sense of the same suffix in this group.
    static inline const std::string cry_xing_off = "选关界面/五星_未选";

    // Skill icon folders: the folder followed by the skill name
    static inline const std::string skYes = "图标/技能图标/";
    // Lies inside the folder of skYes. Both end in a slash, so the skill name is appended
    // directly: skNo + "跳斩" gives "图标/技能图标/不可用/跳斩".
    static inline const std::string skNo = "图标/技能图标/不可用/";

    // Skill points, forge buttons, promotion decoration, defeat backgrounds
    static inline const std::string skQhui = "界面/通用界面/技能点灰";
    static inline const std::string skQlv1 = "界面/通用界面/等级石";
    // The figures 1, 3 and 6 are levels and not a running index; there is no entry for 2, 4 or 5.
    static inline const std::string skQlv3 = "界面/通用界面/等级石三级";
    static inline const std::string skQlv6 = "界面/通用界面/等级石六级";
    static inline const std::string posAdd = "界面补充/铸造界面/加";
    // The Hui constants add 灰 to the file name of the plain button, for plus and minus alike.
    static inline const std::string posAddHui = "界面补充/铸造界面/加灰";
    static inline const std::string posJian = "界面补充/铸造界面/减";
    static inline const std::string posJianHui = "界面补充/铸造界面/减灰";
    // Here the marked state has the longer name: _当前 is added for the current step, and posZhiNot
    // is the plain picture.
    static inline const std::string posZhiYes = "界面补充/进级装饰_当前";
    static inline const std::string posZhiNot = "界面补充/进级装饰";
    static inline const std::string posFailSc1 = "界面/结束界面/失败背景";
    static inline const std::string posFailSc2 = "界面/结束界面/失败背景2";

    // Interface object paths
    static inline const std::string uiPo_shop = "Canvas/shop";
    // These are names of nested interface objects separated by slashes, not picture files.
    // Renaming or moving an object under Canvas breaks the path.
    static inline const std::string uiPo_setting = "Canvas/setting";
    static inline const std::string uiPo_renwu = "Canvas/renwu";
    static inline const std::string uiPo_hero = "Canvas/hero";
    // The attack line of the hero attribute list: hero panel, right side, attributes, attack.
    static inline const std::string uiPo_hero_ins_gLogo = "Canvas/hero/hero_right/heroIns/gong";

    // ---- Display texts ----

    // Skill names of slots 1, 2 and 3, one array per hero.
    static inline const std::array<std::string, 3> skName1 = {"剑气斩", "突刺斩", "跳斩"};
    // Index 0 is slot 1, so the second skill is at index 1. The name also completes the skill icon
    // folders above, so changing a text here calls for renaming the picture as well.
    static inline const std::array<std::string, 3> skName2 = {"龙吼", "召唤幼龙", "龙之吐息"};
    static inline const std::array<std::string, 3> skName3 = {"独角守护", "独角冲锋", "聚怪旋涡"};
    static inline const std::array<std::string, 3> skName4 = {"振奋人心", "重斩", "圣盾"};
    static inline const std::array<std::string, 3> skName5 = {"眩晕斩", "重伤斩", "暗影分身"};
    static inline const std::array<std::string, 3> skName6 = {"闪斩", "拔刀斩", "鬼头魂"};
    static inline const std::array<std::string, 3> skName7 = {"铁球陨落", "钢铁意志", "回旋刀"};
    static inline const std::array<std::string, 3> skName8 = {"乱刺斩", "流星斩", "落龙斩"};
    // 治疗术 is also the file name of a card picture; as a skill name it leads to the skill icon
    // folder instead.
    static inline const std::array<std::string, 3> skName9 = {"乱射", "圣光球", "治疗术"};
    static inline const std::array<std::string, 3> skName10 = {"投掷手雷", "弱点狙击", "贯穿狙击"};

    // Equipment suits: the name, then the four set bonuses.
    static inline const std::array<std::string, 5> suitMiyin = {
        "秘银套装", "物理攻击+5%", "法术攻击+5%", "生命值+6%", "生命值+3%"};
    // Index 0 is the name and 1 to 4 are the bonuses. The percentages are plain text: changing one
    // alters what is displayed and no calculation in this class.
    static inline const std::array<std::string, 5> suitDashu = {
        "大叔套装", "物理攻击+10%", "法术攻击+10%", "生命值+10%", "生命值+5%"};
    // The suits share one layout, so the same index can be shown for each of them: index 1 is
    // 物理攻击, 2 is 法术攻击, 3 and 4 are both 生命值.
    static inline const std::array<std::string, 5> suitYue = {
        "月亮套装", "物理攻击+15%", "法术攻击+15%", "生命值+15%", "生命值+8%"};
    // The strongest suit comes last here but has the value 0 in SuitType, so the enum number does
    // not give the position of an array in this list.
    static inline const std::array<std::string, 5> suitXiuluo = {
        "阿修罗套装", "物理攻击+20%", "法术攻击+20%", "生命值+21%", "生命值+12%"};

    // Daily challenge names, challenges 1 to 5.
    static inline const std::array<std::string, 5> tzNames = {
        "史莱姆入侵", "猎杀宝藏兽", "弹幕危机", "巨人的威胁", "无尽深渊"};

    // Tutorial texts. They are revealed one blank-separated piece at a time, so every
    // blank (leading and trailing ones too) is part of the text.
    static inline const std::string techFs1 = "击杀 敌人 可以 获取 召唤币， 使用 召唤币 可以 升级 水晶、召唤英 雄 和友军 的支援。";
    // Blanks stand where a piece ends and not where grammar wants them, so a phrase may be cut in
    // the middle, as in "你受 伤了".
    static inline const std::string techFs2 = "你受 伤了 哦， 该我 出场 咯！ 点击 这里 召唤 我 出战 吧！";
    // Cut at each blank, this gives the four pieces "快", "醒", "醒" and "~". Removing a blank joins
    // two pieces and shortens the reveal by one step.
    static inline const std::string techNe1 = "快 醒 醒 ~";
    static inline const std::string techNe2 = "怎 么 了 ？";
    static inline const std::string techNe3 = "神殿 外 发现 一群 史莱 姆 在 滋扰。";
    static inline const std::string techNe4 = "又是 史 莱 姆 ！可恶， 等 他们 靠近 一些 将其 一举 消灭。";
    static inline const std::string techNe5 = "关卡 胜利 后 可以 掉落 金币 和 装备 ， 使用 金币 可以 升级 英雄 ， 去 试试 吧。";
    static inline const std::string techNe6 = "点 击 这 里 给 英 雄 升 级 吧！";
    static inline const std::string techNe7 = "来 试试 给 英雄 穿上 刚 获取 的 装 备 吧！";
    // The blank at the end adds an empty last piece when the text is split with a splitter that
    // keeps empty pieces, as CommonSet::GetStrArrayBlank does.
    static inline const std::string techNe8 = "太 棒 了， 简单 的 基本 教学 就到 这 里. ";
    static inline const std::string techNe9 = "接 下 来 开 始 我 们 的 冒险 吧！";
    static inline const std::string techNe10 = "佣兵 模式 下需 要在 局外 招 募和 生产 战 斗单 位。去试 试吧！";
    static inline const std::string techNe12 = "试 试 选 中 和 投 放 友 军 吧。";
    static inline const std::string techNe13 = "点 击 地面 的 任意 位置 进 行 投放 哦。";
    // Begins with a blank, so the same kind of split gives an empty first piece before the first
    // visible one.
    static inline const std::string techNe14 = " 点 击 这 里 配 置 出 战 吧。";
    // The run of blanks at the end gives a row of empty pieces after the last visible one. An
    // editor that strips or merges blanks would change the text, even though it looks the same on
    // screen.
    static inline const std::string techNe15 = " 战斗 中 投放 的 单位 即使 没有 战死 也 不 会 返还， 所 以 注 意 投 放 的 策 略 吧！            ";
    static inline const std::string techNe16 = " 好 啦， 我 们 出 发 吧 ！";
    // Number 11 stands after 16, so the order of the lines is not the order of the numbers; refer
    // to a text by its name.
    static inline const std::string techNe11 = "点 击 这 里 招募 一些 剑兵 吧。";
    static inline const std::string techNe17 = "点 击 这 里 可 以 立 即 完 成 招募。 ";
    static inline const std::string techNe18 = " 以防 万一，我们 再 准 备 两个 雷暴 术技 能吧。";
    static inline const std::string techNe19 = " 好 了， 我 们 返 回 战 场 配 置 吧。";
    static inline const std::string techNe20 = " 点击 这里 试试 召唤 友军 助战 吧！";
    static inline const std::string techNe21 = " 点击 地面 任意 位置 可以 将友 军投 放出 去。";
    // The last number in the series; a further text takes 23, since the existing names are what
    // other code refers to.
    static inline const std::string techNe22 = " 再次 点击 选中 的 友军 图标 可以 取消 选中。";

    // External links: the player group and the store's review page.
    static inline const std::string urlQun = "https://crystal-lanes.example.org/group";
    // A complete address, used as it stands and not joined with a name as the icon folders are.
    static inline const std::string urlGood = "https://crystal-lanes.example.org/review";
};
