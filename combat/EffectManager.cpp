/*
 * Turns effect numbers into new scene objects. A number is checked against its series' range,
 * looked up in a table of pointers to template fields, and the field is read from this instance,
 * so a template reference replaced on the instance takes effect for later requests. The object is
 * then built at the origin and renamed. A number outside its series yields nullptr, which callers
 * have to expect. One instance is kept in a static reference across scene changes.
 */
#include "combat/EffectManager.h"

#include <array>

#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

namespace {

// One entry of the first series; effect `number` sits at index number - 1. Where `name` is nullptr
// the copy name comes from the same index of kFieldNames, so both tables must keep the same order
// and length.
struct Row {
    engine::Prefab EffectManager::*field;
    const char* name;  // nullptr: the field's own template name
};

using EM = EffectManager;
// Effects 1 to 74; 24 picks its template by scene, 40 gives nothing.
const std::array<Row, 74> kEffects{{
    {&EM::beiji1, nullptr}, {&EM::eff_kongju, nullptr}, {&EM::xuanwo_fang, nullptr},
    {&EM::xuanwo_shou, nullptr}, {&EM::xuanwo_bao, nullptr}, {&EM::buff_add_fang, nullptr},
    {&EM::buff_add_gong, nullptr}, {&EM::buff_add_hp, nullptr}, {&EM::huo_dan, nullptr},
    {&EM::eff_huo_dan, nullptr}, {&EM::huo_dan_chuan, nullptr}, {&EM::juji_lei, nullptr},
    {&EM::juji_cibao, nullptr}, {&EM::dan_crystl, nullptr}, {&EM::dan_fu_cry, nullptr},
    {&EM::dan_bao_cry, nullptr}, {&EM::dan_fs, nullptr}, {&EM::dan_fs_sk, nullptr},
    {&EM::dan_fs_bao, nullptr}, {&EM::eff_zhaohuan, nullptr}, {&EM::eff_dan_gong, nullptr},
    {&EM::eff_dan_mofa, nullptr}, {&EM::eff_zhaobing, nullptr}, {&EM::eff_cry_bao, nullptr},
    {&EM::eff_zhao_none, nullptr}, {&EM::eff_cry_up, nullptr}, {&EM::sprite_zhao, nullptr},
    {&EM::eff_zibao, nullptr}, {&EM::dan_feijian, nullptr}, {&EM::zhizhen, nullptr},
    {&EM::paoGold_1, nullptr}, {&EM::paoGold_2, nullptr}, {&EM::paoGold_3, nullptr},
    {&EM::paoGold_4, nullptr}, {&EM::paoGold_5, nullptr}, {&EM::dan_fs_sk2, nullptr},
    {&EM::dan_danmu, nullptr}, {&EM::dan_fengmo, nullptr}, {&EM::jiao_shou, nullptr},
    {nullptr, nullptr}, {&EM::csk_gunmu, nullptr}, {&EM::csk_bingdong, nullptr},
    {&EM::csk_qiang, nullptr}, {&EM::csk_jianci, nullptr}, {&EM::csk_luolei, nullptr},
    {&EM::csk_leibao, nullptr}, {&EM::csk_kuangbao, nullptr}, {&EM::csk_dujing, nullptr},
    {&EM::csk_dubao, nullptr}, {&EM::csk_majing, nullptr}, {&EM::csk_mabibao, nullptr},
    {&EM::juji_zhao, nullptr}, {&EM::juji_dai, nullptr}, {&EM::juji_touch, nullptr},
    {&EM::dan_bao, nullptr}, {&EM::juji_lockDan, nullptr}, {&EM::juji_lock, nullptr},
    {&EM::dan_fsQiubao, nullptr}, {&EM::eff_59, "liuxinghit"}, {&EM::eff_60, "liuxinghit"},
    {&EM::eff_61, "liuxinghit"}, {&EM::eff_62, "jianta"}, {&EM::eff_63, "liannu"},
    {&EM::eff_64, "mota"}, {&EM::eff_65, "paota"}, {&EM::eff_66, "dujian"},
    {&EM::eff_67, "pojia"}, {&EM::eff_68, "paodan"}, {&EM::eff_69, "modan"},
    {&EM::eff_70, "liuxinghit"}, {&EM::eff_71, "liuxinghit"}, {&EM::eff_72, "liuxinghit"},
    {&EM::eff_73, "liuxinghit"}, {&EM::eff_74, "liuxinghit"},
}};

// Names of the template fields, for the copies named like their field.
const std::array<const char*, 74> kFieldNames{{
    "beiji1", "eff_kongju", "xuanwo_fang", "xuanwo_shou", "xuanwo_bao", "buff_add_fang", "buff_add_gong",
    "buff_add_hp", "huo_dan", "eff_huo_dan", "huo_dan_chuan", "juji_lei", "juji_cibao", "dan_crystl",
    "dan_fu_cry", "dan_bao_cry", "dan_fs", "dan_fs_sk", "dan_fs_bao", "eff_zhaohuan", "eff_dan_gong",
    "eff_dan_mofa", "eff_zhaobing", "eff_cry_bao", "eff_zhao_none", "eff_cry_up", "sprite_zhao", "eff_zibao",
    "dan_feijian", "zhizhen", "paoGold_1", "paoGold_2", "paoGold_3", "paoGold_4", "paoGold_5", "dan_fs_sk2",
    "dan_danmu", "dan_fengmo", "jiao_shou", "", "csk_gunmu", "csk_bingdong", "csk_qiang", "csk_jianci",
    "csk_luolei", "csk_leibao", "csk_kuangbao", "csk_dujing", "csk_dubao", "csk_majing", "csk_mabibao",
    "juji_zhao", "juji_dai", "juji_touch", "dan_bao", "juji_lockDan", "juji_lock", "dan_fsQiubao", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "",
}};

using Field = engine::Prefab EffectManager::*;
// Buff mark n is entry n - 1, so the order is the numbering. A longer table also needs a higher
// limit in getBuff.
const std::array<Field, 18> kBuffs{{
    &EM::buffEff1, &EM::buffEff2, &EM::buffEff3, &EM::buffEff4, &EM::buffEff5, &EM::buffEff6,
    &EM::buffEff7, &EM::buffEff8, &EM::buffEff9, &EM::buffEff10, &EM::buffEff11, &EM::buffEff12,
    &EM::buffEff13, &EM::buffEff14, &EM::buffEff15, &EM::buffEff16, &EM::buffEff17, &EM::buffEff18,
}};
// Ordered by number like the buff table; getEff2 repeats the size 33 as its upper limit.
const std::array<Field, 33> kEff2{{
    &EM::eff2_1, &EM::eff2_2, &EM::eff2_3, &EM::eff2_4, &EM::eff2_5, &EM::eff2_6, &EM::eff2_7,
    &EM::eff2_8, &EM::eff2_9, &EM::eff2_10, &EM::eff2_11, &EM::eff2_12, &EM::eff2_13, &EM::eff2_14,
    &EM::eff2_15, &EM::eff2_16, &EM::eff2_17, &EM::eff2_18, &EM::eff2_19, &EM::eff2_20, &EM::eff2_21,
    &EM::eff2_22, &EM::eff2_23, &EM::eff2_24, &EM::eff2_25, &EM::eff2_26, &EM::eff2_27, &EM::eff2_28,
    &EM::eff2_29, &EM::eff2_30, &EM::eff2_31, &EM::eff2_32, &EM::eff2_33,
}};

}  // namespace

// The first instance to wake wins. A later one asks for its own removal and returns before
// touching `Instance`, so references to the kept factory stay valid when a scene brings another
// copy.
void EffectManager::awake() {
    if (EffectManager* kept = Instance.get(); kept && kept != this) {
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
}

// Every object of this factory passes through here. The result is used without a check, so the
// field's template must be registered before the first request.
engine::GameObject* EffectManager::make(const engine::Prefab& field, const std::string& copyName) {
    engine::GameObject* go = engine().templates().instantiate(field, {0, 0, 0});
    go->setName(copyName);
    return go;
}

// `copyName` is written only when a field is returned; after nullptr it still holds what the
// caller passed in.
const engine::Prefab* EffectManager::effectField(int number, std::string& copyName) const {
    if (number < 1 || number > 74) return nullptr;
    // Decided before the table is read, so row 24 of kEffects is never used: scene 2 gets its own
    // template, every other scene the plain one.
    if (number == 24) {
        const bool second = SingtonData::getInstance()->sceneNum == 2;
        copyName = second ? "eff_cry_bao2" : "eff_cry_bao";
        return second ? &eff_cry_bao2 : &eff_cry_bao;
    }
    const Row& row = kEffects[std::size_t(number - 1)];
    // Number 40 is inside the range but has an empty row, so it ends here.
    if (!row.field) return nullptr;
    // Number 62 gives template field eff_62 but the copy name "jianta"; number 9 has no name of
    // its own and gives "huo_dan".
    copyName = row.name ? row.name : kFieldNames[std::size_t(number - 1)];
    return &(this->*row.field);
}

engine::GameObject* EffectManager::getEffct(int number) {
    std::string name;
    const engine::Prefab* field = effectField(number, name);
    return field ? make(*field, name) : nullptr;
}

engine::GameObject* EffectManager::getEff2(int number) {
    if (number < 1 || number > 33) return nullptr;
    return make(this->*kEff2[std::size_t(number - 1)], "eff2_" + std::to_string(number));
}

// All marks share one name, so a mark's number cannot be read back from its object.
engine::GameObject* EffectManager::getBuff(int number) {
    if (number < 1 || number > 18) return nullptr;
    return make(this->*kBuffs[std::size_t(number - 1)], "buffEff");
}

// All ids from 7 to 20 share one model, and the id changes only the scale: 7 is enlarged to 1.3,
// 12 is set to 1, and the rest, such as 9, keep the template's scale.
engine::GameObject* EffectManager::getModel(int id) {
    if (id < 7 || id > 20) return nullptr;
    engine::GameObject* go = make(cardMd_7, "cardMd_7");
    if (id == 7) go->transform()->setLocalScale({1.3f, 1.3f, 1.3f});
    if (id == 12) go->transform()->setLocalScale({1, 1, 1});
    return go;
}

// These kinds are a numbering of their own: kind 4 is dan_bao, while getEffct(4) gives
// xuanwo_shou.
void EffectManager::showEffect(float x, float y, float z, int kind) {
    engine::GameObject* go = nullptr;
    switch (kind) {
        case 1:
            go = make(beiji1, "beiji_1");
            // The negative x scale mirrors the picture; the size is halved on all axes.
            go->transform()->setLocalScale({-0.5f, 0.5f, 0.5f});
            break;
        case 2: go = make(shengbo, "shengbo"); break;
        case 3: go = make(huoyan, "huoyan"); break;
        case 4: go = make(dan_bao, "dan_bao"); break;
        case 5: go = make(huomo_bao, "huomo_bao"); break;
        case 6: go = make(eff_huo_dan, "eff_huo_dan"); break;
        case 7: go = make(dan_fs_bao, "dan_fs_bao"); break;
        default: return;
    }
    // An unknown kind has returned already, so `go` is set here. The move is needed because new
    // objects start at the origin.
    go->transform()->setPosition({x, y, z});
}
