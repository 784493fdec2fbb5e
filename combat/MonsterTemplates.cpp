// Object templates of the monster kinds: the monster component, its damage
// entry, a skeletal animation with the kind's clip table, the anchors for
// marks and numbers, and the life bar.
#include "combat/MonsterTemplates.h"

#include <array>

#include "combat/EneBeDam.h"
#include "combat/GuaiCtrl.h"
#include "combat/GuaiData.h"
#include "combat/GuaiTraits.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"

namespace {

using G = GameData::GuaiType;

// The order must match the values of GuaiType, because guaiKindName indexes this table with them.
// Clip tables, sprite paths and template names are all built from these strings. With fewer than
// 47 entries the table would still compile, leaving null pointers at its end.
constexpr std::array<const char*, 47> kNames = {
    "SlameHg", "SlameHg_xiao", "SlameHg_big", "SlameHg_sup", "SlameLv", "SlameLv_xiao", "SlameLv_big",
    "SlameLv_sup", "SlameLan", "SlameLan_xiao", "SlameLan_big", "SlameLan_sup", "SlameRed", "SlameRed_xiao",
    "SlameRed_big", "SlameRed_sup", "LanFly", "zhizhu_xiao", "Bianfu", "BianfuBig", "BianfuTou", "BianfuShi",
    "BianfuTu", "BingdunChe", "Renma_a", "Renma_b", "FengMo", "FengMoJu", "Danmu", "DanmuTou", "FengJuRen",
    "FengJuRen_dun", "Huoqiu", "HuoqiuJu", "HuoqiuHei", "RedChao", "Zuandi", "ZuandiLaser", "ZuandiGai",
    "Sishen", "SishenGu", "HuomoGong", "HuomoFire", "HuomoXue", "BossFenmo", "BossSlm", "BossZuandi",
};

// `local` is relative to the parent, so these children move and scale with the monster.
engine::GameObject* child(engine::Engine& e, const char* name, engine::Transform* parent, engine::Vec3 local) {
    engine::GameObject* go = e.createObject(name, parent);
    go->transform()->setLocalPosition(local);
    return go;
}

// Builds one monster under `parent`. The data, controller and damage components go on the root
// object, and the controller is then given references to the children made below.
engine::GameObject* buildMonster(engine::Engine& e, engine::Transform* parent, G gt) {
    const std::string name = monsterTemplateName(gt);
    engine::GameObject* go = e.createObject(name, parent);
    // Its x scale is the model scale read at set-up.
    const float s = guaiTraits(gt).bodyScale;
    go->transform()->setLocalScale({s, s, s});

    auto* anim = go->addComponent<engine::SkeletonAnimation>();
    // The clip table goes by the full template name, while the sprite below uses the bare kind
    // name under "guai/".
    anim->setClipTable(name);
    anim->setSprite("guai/" + std::string(guaiKindName(gt)));
    // Set before the bar is placed, because the bar's height is worked out from it: 1.2 * 0.5 +
    // 0.12 puts the bar at 0.72.
    anim->setSize({1.2f, 1.2f});
    go->addComponent<GuaiData>();
    auto* g = go->addComponent<GuaiCtrl>();
    go->addComponent<EneBeDam>();

    g->guadian = child(e, "guadian", go->transform(), {0, 0.5f, 0});
    g->gd_xia = child(e, "gd_xia", go->transform(), {0, 0, 0});
    g->gd_up = child(e, "gd_up", go->transform(), {0, 1.2f, 0});
    // The bar sits just over the picture's top edge.
    engine::GameObject* bar = child(e, "xuetiao", go->transform(), {0, anim->size().y * 0.5f + 0.12f, 0});
    auto* back = bar->addComponent<engine::SpriteRenderer>();
    back->setSprite("guai/xuetiao");
    back->setColor({0.15f, 0.15f, 0.15f, 1});
    back->setSize({1.0f, 0.15f});
    // The fill is a child of the bar, so scaling or mirroring the bar carries it along, while its
    // own x scale can change alone.
    engine::GameObject* fill = child(e, "hong", bar->transform(), {0, 0, -0.01f});
    auto* red = fill->addComponent<engine::SpriteRenderer>();
    red->setSprite("guai/hong");
    red->setColor({0.9f, 0.1f, 0.1f, 1});
    red->setSize({1.0f, 0.15f});
    // Back and fill have the same size; the higher sorting order keeps the red over the dark back.
    red->setSortingOrder(1);
    g->xuetiao = bar;
    g->hong = fill;
    // For other kinds no such child is made and bfChong is left as it was.
    if (guaiTraits(gt).carriesBat) {
        engine::GameObject* load = child(e, "bfChong", go->transform(), {0, -0.4f, 0});
        load->addComponent<engine::SpriteRenderer>()->setSprite("guai/bfChong");
        g->bfChong = load;
    }
    return go;
}

}  // namespace

const char* guaiKindName(GameData::GuaiType kind) {
    const int k = static_cast<int>(kind);
    // The range check covers negative values too, so a value cast from a bad number gives "" and
    // never reads outside the table.
    return k >= 0 && k < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(k)] : "";
}

// A value outside the kinds gives just "guai_", a name that registerMonsterTemplates never
// registers.
std::string monsterTemplateName(GameData::GuaiType kind) { return std::string("guai_") + guaiKindName(kind); }

void registerMonsterTemplates(engine::Engine& e) {
    for (int k = 0; k < static_cast<int>(kNames.size()); ++k) {
        const G gt = static_cast<G>(k);
        // `gt` is captured by value, so a builder run after the loop has ended still makes its own
        // kind.
        e.templates().registerTemplate(monsterTemplateName(gt), [gt](engine::Engine& en, engine::Transform* parent) {
            return buildMonster(en, parent, gt);
        });
    }
}
