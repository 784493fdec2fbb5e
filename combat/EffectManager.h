#pragma once
// The factory of battle objects made from templates: effects, marks,
// projectiles, card objects and card models, each by number from one of four
// series. Kept across scenes; a later copy removes itself. Every request makes
// a new object; placing and configuring it is the caller's work.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class EffectManager : public engine::Behaviour {
public:
    // The instance that was kept; written at creation only.
    static inline engine::Ref<EffectManager> Instance;

    // ---- Template references, one per template (each defaults to the
    // template of the same name registered by registerEffectTemplates) ----
    // First series (getEffct) and the kinds of showEffect.
    engine::Prefab beiji1{"beiji1"}, eff_kongju{"eff_kongju"}, xuanwo_fang{"xuanwo_fang"}, xuanwo_shou{"xuanwo_shou"};
    engine::Prefab xuanwo_bao{"xuanwo_bao"}, buff_add_fang{"buff_add_fang"}, buff_add_gong{"buff_add_gong"}, buff_add_hp{"buff_add_hp"};
    engine::Prefab huo_dan{"huo_dan"}, eff_huo_dan{"eff_huo_dan"}, huo_dan_chuan{"huo_dan_chuan"}, juji_lei{"juji_lei"};
    engine::Prefab juji_cibao{"juji_cibao"}, dan_crystl{"dan_crystl"}, dan_fu_cry{"dan_fu_cry"}, dan_bao_cry{"dan_bao_cry"};
    engine::Prefab dan_fs{"dan_fs"}, dan_fs_sk{"dan_fs_sk"}, dan_fs_bao{"dan_fs_bao"}, eff_zhaohuan{"eff_zhaohuan"};
    engine::Prefab eff_dan_gong{"eff_dan_gong"}, eff_dan_mofa{"eff_dan_mofa"}, eff_zhaobing{"eff_zhaobing"}, eff_cry_bao{"eff_cry_bao"};
    engine::Prefab eff_cry_bao2{"eff_cry_bao2"}, eff_zhao_none{"eff_zhao_none"}, eff_cry_up{"eff_cry_up"}, sprite_zhao{"sprite_zhao"};
    engine::Prefab eff_zibao{"eff_zibao"}, dan_feijian{"dan_feijian"}, zhizhen{"zhizhen"}, paoGold_1{"paoGold_1"};
    engine::Prefab paoGold_2{"paoGold_2"}, paoGold_3{"paoGold_3"}, paoGold_4{"paoGold_4"}, paoGold_5{"paoGold_5"};
    engine::Prefab dan_fs_sk2{"dan_fs_sk2"}, dan_danmu{"dan_danmu"}, dan_fengmo{"dan_fengmo"}, jiao_shou{"jiao_shou"};
    engine::Prefab csk_gunmu{"csk_gunmu"}, csk_bingdong{"csk_bingdong"}, csk_qiang{"csk_qiang"}, csk_jianci{"csk_jianci"};
    engine::Prefab csk_luolei{"csk_luolei"}, csk_leibao{"csk_leibao"}, csk_kuangbao{"csk_kuangbao"}, csk_dujing{"csk_dujing"};
    engine::Prefab csk_dubao{"csk_dubao"}, csk_majing{"csk_majing"}, csk_mabibao{"csk_mabibao"}, juji_zhao{"juji_zhao"};
    engine::Prefab juji_dai{"juji_dai"}, juji_touch{"juji_touch"}, dan_bao{"dan_bao"}, juji_lockDan{"juji_lockDan"};
    engine::Prefab juji_lock{"juji_lock"}, dan_fsQiubao{"dan_fsQiubao"}, eff_59{"eff_59"}, eff_60{"eff_60"};
    engine::Prefab eff_61{"eff_61"}, eff_62{"eff_62"}, eff_63{"eff_63"}, eff_64{"eff_64"};
    engine::Prefab eff_65{"eff_65"}, eff_66{"eff_66"}, eff_67{"eff_67"}, eff_68{"eff_68"};
    engine::Prefab eff_69{"eff_69"}, eff_70{"eff_70"}, eff_71{"eff_71"}, eff_72{"eff_72"};
    engine::Prefab eff_73{"eff_73"}, eff_74{"eff_74"};
    engine::Prefab shengbo{"shengbo"}, huoyan{"huoyan"}, huomo_bao{"huomo_bao"};
    // Buff marks (getBuff).
    engine::Prefab buffEff1{"buffEff1"}, buffEff2{"buffEff2"}, buffEff3{"buffEff3"}, buffEff4{"buffEff4"};
    engine::Prefab buffEff5{"buffEff5"}, buffEff6{"buffEff6"}, buffEff7{"buffEff7"}, buffEff8{"buffEff8"};
    engine::Prefab buffEff9{"buffEff9"}, buffEff10{"buffEff10"}, buffEff11{"buffEff11"}, buffEff12{"buffEff12"};
    engine::Prefab buffEff13{"buffEff13"}, buffEff14{"buffEff14"}, buffEff15{"buffEff15"}, buffEff16{"buffEff16"};
    engine::Prefab buffEff17{"buffEff17"}, buffEff18{"buffEff18"};
    // Second series (getEff2).
    engine::Prefab eff2_1{"eff2_1"}, eff2_2{"eff2_2"}, eff2_3{"eff2_3"}, eff2_4{"eff2_4"};
    engine::Prefab eff2_5{"eff2_5"}, eff2_6{"eff2_6"}, eff2_7{"eff2_7"}, eff2_8{"eff2_8"};
    engine::Prefab eff2_9{"eff2_9"}, eff2_10{"eff2_10"}, eff2_11{"eff2_11"}, eff2_12{"eff2_12"};
    engine::Prefab eff2_13{"eff2_13"}, eff2_14{"eff2_14"}, eff2_15{"eff2_15"}, eff2_16{"eff2_16"};
    engine::Prefab eff2_17{"eff2_17"}, eff2_18{"eff2_18"}, eff2_19{"eff2_19"}, eff2_20{"eff2_20"};
    engine::Prefab eff2_21{"eff2_21"}, eff2_22{"eff2_22"}, eff2_23{"eff2_23"}, eff2_24{"eff2_24"};
    engine::Prefab eff2_25{"eff2_25"}, eff2_26{"eff2_26"}, eff2_27{"eff2_27"}, eff2_28{"eff2_28"};
    engine::Prefab eff2_29{"eff2_29"}, eff2_30{"eff2_30"}, eff2_31{"eff2_31"}, eff2_32{"eff2_32"};
    engine::Prefab eff2_33{"eff2_33"};
    // Card model (getModel).
    engine::Prefab cardMd_7{"cardMd_7"};

    // Effect `number` 1 to 74 (none for 40 and outside), named as its table row.
    engine::GameObject* getEffct(int number);
    // Second-series object 1 to 33, named after its template ("eff2_7").
    engine::GameObject* getEff2(int number);
    // Buff mark 1 to 18, always named "buffEff".
    engine::GameObject* getBuff(int number);
    // Model of a dragged card 7 to 20.
    engine::GameObject* getModel(int id);
    // One-shot effect of kind 1 to 7 placed at (x, y, z).
    void showEffect(float x, float y, float z, int kind);
    void reBuilPool() {}

    // Template field and copy name of a first-series number; nullptr for none.
    const engine::Prefab* effectField(int number, std::string& copyName) const;

protected:
    void awake() override;

private:
    engine::GameObject* make(const engine::Prefab& field, const std::string& copyName);
};
