/*
 * Registers a builder for each battle template, so that the factory can make objects by template
 * name. A table pairs each name with a kind; the builder makes a picture object, adds the
 * behaviour of that kind and then runs the dressing steps other code has attached to the name.
 * Registration only stores builders, and the objects come later, when a template is instantiated.
 * Two templates are registered apart from the table: a shot that is no field of the factory, and
 * the factory object itself.
 */
#include "combat/EffectTemplates.h"

#include <string>
#include <vector>

#include "combat/CardTemplates.h"
#include "combat/DanDantou.h"
#include "combat/DiboCtrl.h"
#include "combat/EffectDressing.h"
#include "combat/EffectManager.h"
#include "combat/FbossDan.h"
#include "combat/ShiDrop.h"
#include "combat/UseOnceEff.h"
#include "combat/ZhuiZong.h"
#include "combat/danAddHP.h"
#include "combat/danLock.h"
#include "combat/danPao.h"
#include "combat/danSanhua.h"
#include "combat/danShao.h"
#include "combat/danTa.h"
#include "combat/danTegong.h"
#include "combat/dan_danmu.h"
#include "combat/dan_fengmo.h"
#include "combat/dan_fs.h"
#include "combat/dan_fs_sk.h"
#include "combat/dan_fs_sk2.h"
#include "combat/dan_gong.h"
#include "combat/dan_xl.h"
#include "combat/fBossDimian.h"
#include "combat/fBossJian.h"
#include "combat/zhunxing.h"
#include "combat/zidan_crystl.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"

namespace {

// What a template carries besides its picture.
enum class Kind {
    // No behaviour is added for this kind, so such an object stays in the scene until something
    // else removes it.
    Plain,     // removed by its caller or by the behaviour its owner adds
    Once,      // plays "Sprite" once, then removes itself
    Fs, FsSk, Crystl, Zhui, Dibo, Ta, Pao, Gong, Sk2,  // friendly shots
    Fengmo, Danmu, Lock, Tegong, AddHP, Dantou, Shao, Sanhua,  // monster shots
    BossWave, BossSword, BossFall,  // the sword boss's weapons
    Aim,       // aim mark
};

// `name` is a plain pointer, so it must refer to text that lives as long as the table, as string
// literals do.
struct Tpl {
    const char* name;
    Kind kind;
};

// Every template field of the factory, by series.
const std::vector<Tpl>& templates() {
    using K = Kind;
    // Built once, on the first call. Each name must equal the one held by the factory's field,
    // since that text is the link between the two: getEffct(71) reads field eff_71, finds the row
    // "eff_71" here and so gets a ZhuiZong, even though the copy is then renamed "liuxinghit".
    static const std::vector<Tpl> all{
        // first series
        {"beiji1", K::Once}, {"eff_kongju", K::Plain}, {"xuanwo_fang", K::Plain}, {"xuanwo_shou", K::Plain},
        {"xuanwo_bao", K::Plain}, {"buff_add_fang", K::Once}, {"buff_add_gong", K::Once},
        {"buff_add_hp", K::Once}, {"huo_dan", K::Plain}, {"eff_huo_dan", K::Once}, {"huo_dan_chuan", K::Plain},
        {"juji_lei", K::Plain}, {"juji_cibao", K::Once}, {"dan_crystl", K::Crystl}, {"dan_fu_cry", K::Crystl},
        {"dan_bao_cry", K::Once}, {"dan_fs", K::Fs}, {"dan_fs_sk", K::FsSk}, {"dan_fs_bao", K::Once},
        {"eff_zhaohuan", K::Plain}, {"eff_dan_gong", K::Gong}, {"eff_dan_mofa", K::Fs},
        {"eff_zhaobing", K::Once}, {"eff_cry_bao", K::Once}, {"eff_cry_bao2", K::Once},
        {"eff_zhao_none", K::Once}, {"eff_cry_up", K::Once}, {"sprite_zhao", K::Plain}, {"eff_zibao", K::Plain},
        {"dan_feijian", K::Crystl}, {"zhizhen", K::Plain}, {"paoGold_1", K::Once}, {"paoGold_2", K::Once},
        {"paoGold_3", K::Once}, {"paoGold_4", K::Once}, {"paoGold_5", K::Once}, {"dan_fs_sk2", K::Sk2},
        {"dan_danmu", K::Danmu}, {"dan_fengmo", K::Fengmo}, {"jiao_shou", K::Once}, {"csk_gunmu", K::Plain},
        {"csk_bingdong", K::Plain}, {"csk_qiang", K::Plain}, {"csk_jianci", K::Plain}, {"csk_luolei", K::Plain},
        {"csk_leibao", K::Once}, {"csk_kuangbao", K::Plain}, {"csk_dujing", K::Plain}, {"csk_dubao", K::Once},
        {"csk_majing", K::Plain}, {"csk_mabibao", K::Once}, {"juji_zhao", K::Plain}, {"juji_dai", K::Plain},
        {"juji_touch", K::Plain}, {"dan_bao", K::Once}, {"juji_lockDan", K::Plain}, {"juji_lock", K::Aim},
        {"dan_fsQiubao", K::Once}, {"eff_59", K::Once}, {"eff_60", K::Plain}, {"eff_61", K::Once},
        {"eff_62", K::Plain}, {"eff_63", K::Plain}, {"eff_64", K::Plain}, {"eff_65", K::Plain},
        {"eff_66", K::Ta}, {"eff_67", K::Ta}, {"eff_68", K::Pao}, {"eff_69", K::Plain}, {"eff_70", K::Dibo},
        {"eff_71", K::Zhui}, {"eff_72", K::Plain}, {"eff_73", K::Once}, {"eff_74", K::Once},
        // kinds of showEffect
        {"shengbo", K::Once}, {"huoyan", K::Once}, {"huomo_bao", K::Once},
        // buff marks
        {"buffEff1", K::Plain}, {"buffEff2", K::Plain}, {"buffEff3", K::Plain}, {"buffEff4", K::Plain},
        {"buffEff5", K::Plain}, {"buffEff6", K::Plain}, {"buffEff7", K::Plain}, {"buffEff8", K::Plain},
        {"buffEff9", K::Plain}, {"buffEff10", K::Plain}, {"buffEff11", K::Plain}, {"buffEff12", K::Plain},
        {"buffEff13", K::Plain}, {"buffEff14", K::Plain}, {"buffEff15", K::Plain}, {"buffEff16", K::Plain},
        {"buffEff17", K::Plain}, {"buffEff18", K::Plain},
        // second series
        {"eff2_1", K::Plain}, {"eff2_2", K::Once}, {"eff2_3", K::Once}, {"eff2_4", K::Dantou},
        {"eff2_5", K::Once}, {"eff2_6", K::BossWave}, {"eff2_7", K::BossSword}, {"eff2_8", K::BossFall},
        {"eff2_9", K::Plain}, {"eff2_10", K::Once}, {"eff2_11", K::Plain}, {"eff2_12", K::Plain},
        {"eff2_13", K::Once}, {"eff2_14", K::Once}, {"eff2_15", K::Once}, {"eff2_16", K::Lock},
        {"eff2_17", K::Once}, {"eff2_18", K::AddHP}, {"eff2_19", K::Tegong}, {"eff2_20", K::Once},
        {"eff2_21", K::Once}, {"eff2_22", K::Shao}, {"eff2_23", K::Sanhua}, {"eff2_24", K::Once},
        {"eff2_25", K::Fengmo}, {"eff2_26", K::Fengmo}, {"eff2_27", K::Once}, {"eff2_28", K::Once},
        {"eff2_29", K::Once}, {"eff2_30", K::Plain}, {"eff2_31", K::Plain}, {"eff2_32", K::Once},
        {"eff2_33", K::Once},
        // card model
        {"cardMd_7", K::Plain},
    };
    return all;
}

// The switch has no default, so a new kind without a case of its own would behave like Plain.
// Callers run this after the animation component has been added, so a behaviour finds it already
// on the object.
void addBehaviour(engine::GameObject* go, Kind kind) {
    switch (kind) {
        case Kind::Plain: break;
        case Kind::Once: go->addComponent<UseOnceEff>(); break;
        case Kind::Fs: go->addComponent<dan_fs>(); break;
        case Kind::FsSk: go->addComponent<dan_fs_sk>(); break;
        case Kind::Crystl: go->addComponent<zidan_crystl>(); break;
        case Kind::Zhui: go->addComponent<ZhuiZong>(); break;
        case Kind::Dibo: go->addComponent<DiboCtrl>(); break;
        case Kind::Ta: go->addComponent<danTa>(); break;
        case Kind::Pao: go->addComponent<danPao>(); break;
        case Kind::Gong: go->addComponent<dan_gong>(); break;
        case Kind::Sk2: go->addComponent<dan_fs_sk2>(); break;
        case Kind::Fengmo: go->addComponent<dan_fengmo>(); break;
        case Kind::Danmu: go->addComponent<dan_danmu>(); break;
        case Kind::Lock: go->addComponent<danLock>(); break;
        case Kind::Tegong: go->addComponent<danTegong>(); break;
        case Kind::AddHP: go->addComponent<danAddHP>(); break;
        case Kind::Dantou: go->addComponent<DanDantou>(); break;
        case Kind::Shao: go->addComponent<danShao>(); break;
        // The only kind that gets two behaviours.
        case Kind::Sanhua:
            go->addComponent<danSanhua>();
            // The bomb stays after casting its shots; it goes once they are away.
            go->addComponent<ShiDrop>();
            break;
        case Kind::Aim: go->addComponent<zhunxing>(); break;
        case Kind::BossWave: go->addComponent<FbossDan>(); break;
        case Kind::BossSword: go->addComponent<fBossJian>(); break;
        case Kind::BossFall: go->addComponent<fBossDimian>(); break;
    }
}

// A picture with the template's clip table ("Sprite" and, for some, more).
engine::GameObject* basic(engine::Engine& e, const std::string& name, engine::Transform* parent) {
    // One name serves as object name, clip table and picture path: "huoyan" shows
    // "effects/huoyan".
    engine::GameObject* go = e.createObject(name, parent);
    auto* anim = go->addComponent<engine::SkeletonAnimation>();
    // The table stays tied to the template name when the factory renames the copy, so an object
    // called "dujian" still plays the clips of "eff_66".
    anim->setClipTable(name);
    anim->setSprite("effects/" + name);
    return go;
}

}  // namespace

// Steps for one name add up and run in the order given. The name is not checked here: a step for a
// name that is never built simply waits unused.
void dressEffectTemplate(engine::Engine& e, const std::string& templateName,
                         std::function<void(engine::GameObject*)> dress) {
    e.service<EffectDressing>().add(templateName, std::move(dress));
}

// Must run before the factory is asked for its first object.
void registerEffectTemplates(engine::Engine& e) {
    engine::Templates& reg = e.templates();
    for (const Tpl& t : templates()) {
        // Name and kind are copied into the builder because it runs long after this loop has
        // ended; a captured reference to a loop variable would dangle.
        const std::string name = t.name;
        const Kind kind = t.kind;
        reg.registerTemplate(name, [name, kind](engine::Engine& en, engine::Transform* parent) {
            engine::GameObject* go = basic(en, name, parent);
            addBehaviour(go, kind);
            // Comes last, so a step can rely on the picture and the behaviour being there. The
            // steps are looked up when the builder runs, so one added after registration still
            // counts for later builds.
            en.service<EffectDressing>().apply(name, go);
            return go;
        });
    }
    dressCardTemplates(e);
    // The little dragon's shot, made by the wave director from its own field.
    reg.registerTemplate("dan_xl", [](engine::Engine& en, engine::Transform* parent) {
        // Follows the same order as the table's builders: picture, behaviour, dressing. The name
        // has to be the same in all three places, or the shot loses its clips or its dressing
        // steps.
        engine::GameObject* go = basic(en, "dan_xl", parent);
        go->addComponent<dan_xl>();
        en.service<EffectDressing>().apply("dan_xl", go);
        return go;
    });
    // The factory object placed by the loading scene (and by any scene that wants one).
    reg.registerTemplate("EffectManager", [](engine::Engine& en, engine::Transform* parent) {
        // Takes no picture and no dressing, unlike the effect templates.
        engine::GameObject* go = en.createObject("EffectManager", parent);
        go->setTag(GameData::tagEff);
        // Several scenes may each create this object, because the component keeps the first
        // instance and removes later ones when it wakes.
        go->addComponent<EffectManager>();
        return go;
    });
}
