/*
 * Names the columns of the hero, relic, skill and perk tables, grouped by table. Constants are
 * kept per table even where the text repeats, as with level and name, so that a heading can change
 * in one table without touching the others. The text must match the heading exactly.
 */
#pragma once
// Column keys of the hero, relic, skill and perk tables.
#include <string>

namespace GameData {

// heroData
inline const std::string zd_ID = "ID";
inline const std::string zd_name = "name";
inline const std::string zd_level = "level";
inline const std::string zd_life = "hp";
// Growth keys follow their base key: hp pairs with levelup_hp, and atk and mag each have a pair of
// their own further down.
inline const std::string zd_life_add = "levelup_hp";
inline const std::string zd_wg = "atk";
inline const std::string zd_mg = "mag";
inline const std::string zd_wg_add = "levelup_atk";
inline const std::string zd_mg_add = "levelup_mag";
inline const std::string zd_wf = "def";
inline const std::string zd_wf_add = "levelup_def";
inline const std::string zd_mf = "mag_def";
// The base column is mag_def but the growth columns say magdef, so these keys cannot be built by
// putting a prefix on the base key.
inline const std::string zd_mf_add = "levelup_magdef";
inline const std::string zd_up_gold2 = "cost_coin";
inline const std::string zd_up_gold_add2 = "coin_add";
// A second set of growth columns, separate from the levelup_ ones, covering the same five
// statistics.
inline const std::string zd_star_hp_add = "star_hp_add";
inline const std::string zd_star_wg_add = "star_atk_add";
inline const std::string zd_star_mg_add = "star_mag_add";
inline const std::string zd_star_wf_add = "star_def_add";
inline const std::string zd_star_mf_add = "star_magdef_add";
inline const std::string zd_bj = "crt";
inline const std::string zd_sb = "dodge";
inline const std::string zd_sped = "speed";
inline const std::string zd_Atksped = "atk_speed";
// Same spelling as in kapaiData and guaiData, unlike is_magic in CardData.
inline const std::string zd_isMofa = "isMagic";
inline const std::string zd_up_card2 = "cost_card";
inline const std::string zd_get_card2 = "get_card";
inline const std::string zd_focusMax = "taunt";
inline const std::string zd_isAir = "is_air";

// stsData
inline const std::string sts_zd_name = "name";
inline const std::string sts_zd_hero = "hero";
inline const std::string sts_zd_level = "level";
inline const std::string sts_zd_show = "show";
inline const std::string sts_zd_pric = "price";

// skillData
inline const std::string sk_zd_id = "ID";
inline const std::string sk_zd_lv = "level";
inline const std::string sk_zd_shuo = "shuoming";
inline const std::string sk_zd_name = "name";
inline const std::string sk_zd_show_df = "show_default";
inline const std::string sk_zd_show_up = "show_up";
inline const std::string sk_zd_cd = "cd";
inline const std::string sk_zd_other = "other";
inline const std::string sk_zd_xishu = "per_damage";

// sanOneData
inline const std::string zd_show = "show";

}  // namespace GameData
