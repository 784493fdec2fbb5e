// The crystal's part of the battle scene: models, upgrade ring, summon
// circles with their rings and buttons, muzzle and skill visuals; and the
// templates of its pips, circle towers, strikes and projectiles.
#include "battle/CrystalBuild.h"

#include <string>

#include "battle/ShuijingManager.h"
#include "battle/dianBean.h"
#include "battle/dianlian.h"
#include "battle/fu_crystle.h"
#include "battle/hDianBean.h"
#include "battle/sjHuodan.h"
#include "battle/soKillDan.h"
#include "combat/EffectTemplates.h"
#include "combat/UseOnceNew.h"
#include "core/FieldControl.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "heroes/HeroHandlMSG.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Assembles the crystal as a tree of scene objects and hands references to its parts to the
// crystal's ShuijingManager, which shows, hides and relabels them during play. The helpers build
// on one another: child places a bare object, sprite adds a picture, button adds a collider and
// label, and circle combines them into a summon circle. Objects spawned later are registered as
// templates instead. The manager knows those by name alone, so the names assigned at the end of
// buildCrystal must match the ones registered in registerCrystalTemplates.
GameObject* child(Engine& e, const std::string& name, Transform* parent, Vec3 local) {
    GameObject* go = e.createObject(name, parent);
    go->transform()->setLocalPosition(local);
    return go;
}

// The path may be empty: the two hero portraits are made that way, and ShuijingManager::start
// gives them their pictures from the team slots.
GameObject* sprite(Engine& e, const std::string& name, Transform* parent, Vec3 local, const std::string& path,
                   Vec2 size) {
    GameObject* go = child(e, name, parent, local);
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(path);
    sr->setSize(size);
    return go;
}

// ShuijingManager::setLabel and setLabels find this child by its Text component, so the object
// name "Text" is not what links them.
void label(Engine& e, Transform* parent, Vec3 local, const std::string& text) {
    GameObject* go = child(e, "Text", parent, local);
    go->addComponent<engine::Text>()->setText(text);
}

// A tappable control: sprite, box collider and a price label under it.
GameObject* button(Engine& e, const std::string& name, Transform* parent, Vec3 local, const std::string& path,
                   Vec2 size, bool withLabel) {
    GameObject* go = sprite(e, name, parent, local, path, size);
    go->addComponent<engine::BoxCollider2D>()->setSize(size);
    // Each box collider made in this file is paired with a FieldControl on the same object; keep
    // the two together when adding a control.
    go->addComponent<FieldControl>();
    // The label hangs 0.6 of the height below the centre. For a button 0.9 high that is 0.54, just
    // beyond the half height of 0.45. It starts empty and is filled by whoever sets the price.
    if (withLabel) label(e, go->transform(), {0, -size.y * 0.6f, 0}, "");
    return go;
}

// A summon circle with its ring (hidden) and the ring's buttons.
GameObject* circle(Engine& e, int k, Transform* parent, Vec3 pos, ShuijingManager& sj) {
    // The circle number ends up in the object names, so k = 2 gives "fazhen2", "youquan2",
    // "lockzhen2" and "hero_2".
    const std::string n = std::to_string(k);
    GameObject* zhen = sprite(e, "fazhen" + n, parent, pos, "战斗/水晶/法阵", {1.4f, 0.8f});
    // The whole picture with its portrait takes the tap, edges included.
    zhen->addComponent<engine::BoxCollider2D>()->setSize({1.5f, 1.0f});
    zhen->addComponent<FieldControl>();
    // The price of what the circle summons, under it.
    GameObject* price = child(e, "price", zhen->transform(), {0, -0.5f, -0.1f});
    price->addComponent<engine::Text>()->setText("");
    // The ring is a child of its circle, so hiding the circle hides the ring as well. Depths add
    // up down the tree: measured from the circle, the lock sits at -0.1, the ring at -0.2 and the
    // ring's buttons at -0.3.
    GameObject* ring = sprite(e, "youquan" + n, zhen->transform(), {0, 0.9f, -0.2f}, "战斗/水晶/法阵环", {2.2f, 1.2f});
    ring->addComponent<engine::BoxCollider2D>()->setSize({2.2f, 1.2f});  // beside its buttons nothing happens
    ring->addComponent<FieldControl>();
    // Circles 1 and 2 summon heroes and need one centred button; 3 and 4 offer a choice of two
    // towers, placed 0.55 to either side of the centre.
    if (k <= 2) {
        button(e, "hero_" + n, ring->transform(), {0, 0, -0.1f}, "战斗/水晶/召唤英雄", {0.9f, 0.9f}, true);
    } else {
        // Tower buttons count from 1 again: circle 3 gets "ta1_jian" and "ta1_fa", circle 4 gets
        // "ta2_jian" and "ta2_fa".
        const std::string t = std::to_string(k - 2);
        button(e, "ta" + t + "_jian", ring->transform(), {-0.55f, 0, -0.1f}, "战斗/水晶/箭塔", {0.9f, 0.9f}, true);
        button(e, "ta" + t + "_fa", ring->transform(), {0.55f, 0, -0.1f}, "战斗/水晶/魔法塔", {0.9f, 0.9f}, true);
    }
    // Switching off the ring takes its buttons with it, so they need no hiding of their own.
    ring->setActive(false);
    // The lock is left visible here; ShuijingManager::start sets it from the matching lockZhen
    // flag of the singleton.
    GameObject* lock = sprite(e, "lockzhen" + n, zhen->transform(), {0, 0, -0.1f}, "战斗/水晶/锁", {0.5f, 0.5f});
    // Each number fills its own set of manager fields. k must be 1 to 4, because any other value
    // falls into the default branch and replaces the references of circle 4.
    switch (k) {
        case 1:
            sj.fazhen1 = zhen;
            sj.youquan1 = ring;
            sj.lockzhen1 = lock;
            // Only the hero circles carry a portrait, so circles 3 and 4 have no such field to
            // fill.
            sj.herologo1 = sprite(e, "herologo1", zhen->transform(), {0, 0.2f, -0.05f}, "", {0.6f, 0.6f});
            break;
        case 2:
            sj.fazhen2 = zhen;
            sj.youquan2 = ring;
            sj.lockzhen2 = lock;
            sj.herologo2 = sprite(e, "herologo2", zhen->transform(), {0, 0.2f, -0.05f}, "", {0.6f, 0.6f});
            break;
        case 3:
            sj.fazhen3 = zhen;
            sj.youquan3 = ring;
            sj.lockzhen3 = lock;
            break;
        default:
            sj.fazhen4 = zhen;
            sj.youquan4 = ring;
            sj.lockzhen4 = lock;
            break;
    }
    return zhen;
}

// Builds any of the four circle towers. The flag picks the kind and the chapter number is appended
// to both the object name and the picture path: magic with chapter 2 gives "mota2". All four share
// the clip table "fu_crystle" and the same behaviours.
GameObject* tower(Engine& e, Transform* parent, bool magic, int chapter) {
    const std::string kind = magic ? "mota" : "wuta";
    GameObject* go = e.createObject(kind + std::to_string(chapter), parent);
    go->setTag(GameData::tagFushui);
    auto* anim = go->addComponent<engine::SkeletonAnimation>();
    anim->setClipTable("fu_crystle");
    anim->setSprite(std::string("战斗/水晶/") + (magic ? "魔法塔" : "箭塔") + std::to_string(chapter));
    anim->setSize({1.2f, 1.6f});
    go->addComponent<HeroHandlMSG>();
    // The life pip is held as a template name, which registerCrystalTemplates provides; renaming
    // one means renaming the other.
    go->addComponent<fu_crystle>()->hpImg = engine::Prefab("fu_hp");
    return go;
}

}  // namespace

// The singleton's warRect must be filled beforehand, since the crystal's place is worked out from
// its left edge. The returned object is the root of everything except the two scenery pictures,
// which hang directly under the given parent.
GameObject* buildCrystal(Engine& e, const SingtonData& sd, Transform* parent) {
    // Lives until the function returns, so the whole tree and the references and names set at the
    // very end fall within one build scope.
    Engine::BuildScope scope(e);
    const FatRect& war = sd.warRect;
    // The crystal stands 1.9 right of the field's left edge at a fixed height: with x1 = -8 it is
    // at x = -6.1, y = 0.4.
    const Vec3 at{war.x1 + 1.9f, 0.4f, 0};

    GameObject* cry = e.createObject("shuijing", parent);
    cry->setTag(GameData::tagShuij);
    cry->transform()->setPosition(at);
    auto* box = cry->addComponent<engine::BoxCollider2D>();
    box->setSize({1.6f, 2.2f});
    // Raised by 0.6 like the models, the box reaches from 0.5 below the crystal's origin to 1.7
    // above it.
    box->setOffset({0, 0.6f});
    cry->addComponent<FieldControl>();
    cry->addComponent<HeroHandlMSG>();
    // Added before the parts are made, because circle and the lines below write straight into its
    // fields.
    auto* sj = cry->addComponent<ShuijingManager>();
    Transform* ct = cry->transform();

    // One node per model set, so ShuijingManager::start can switch a whole set on or off through
    // its parent.
    GameObject* node1 = child(e, "nodeCry1", ct, {0, 0, 0});
    GameObject* node2 = child(e, "nodeCry2", ct, {0, 0, 0});
    sj->nodeCry1 = node1;
    sj->nodeCry2 = node2;
    // Pointers to the manager's fields let one loop fill both sets; index 0 is level 1, and the
    // order must stay by level.
    engine::Ref<GameObject>* mods1[4] = {&sj->cry_mod_lv1, &sj->cry_mod_lv2, &sj->cry_mod_lv3, &sj->cry_mod_lv4};
    engine::Ref<GameObject>* mods2[4] = {&sj->cry_sc2_lv1, &sj->cry_sc2_lv2, &sj->cry_sc2_lv3, &sj->cry_sc2_lv4};
    for (int i = 0; i < 4; ++i) {
        // Both models of a level share one size. The height grows by 0.2 a level, from 2.2 at
        // level 1 to 2.8 at level 4, while the width stays 1.6.
        const std::string lv = std::to_string(i + 1);
        *mods1[i] = sprite(e, "cry_mod_lv" + lv, node1->transform(), {0, 0.6f, 0}, "战斗/水晶/水晶" + lv,
                           {1.6f, 2.2f + 0.2f * static_cast<float>(i)});
        *mods2[i] = sprite(e, "cry_sc2_lv" + lv, node2->transform(), {0, 0.6f, 0}, "战斗/水晶/冰晶" + lv,
                           {1.6f, 2.2f + 0.2f * static_cast<float>(i)});
    }

    sj->cry_jian = sprite(e, "cry_jian", ct, {0, 2.3f, -0.5f}, "战斗/水晶/升级箭头", {0.4f, 0.5f});

    // Unlike the rings of the summon circles, this one is not hidden here; ShuijingManager::start
    // does it.
    GameObject* ring = sprite(e, "cry_quan", ct, {1.6f, 1.2f, -1}, "战斗/水晶/升级环", {2.4f, 2.4f});
    ring->addComponent<engine::BoxCollider2D>()->setSize({2.4f, 2.4f});
    ring->addComponent<FieldControl>();
    sj->cry_quan = ring;
    // The label is needed even though it starts empty: in two round modes ShuijingManager::start
    // writes "50" into it.
    GameObject* up = button(e, "cry_up", ring->transform(), {0, 0.6f, -0.1f}, "战斗/水晶/升级", {0.9f, 0.9f}, true);
    sj->cry_up = up;
    sj->up_jian = sprite(e, "up_jian", up->transform(), {0.3f, 0.3f, -0.05f}, "战斗/水晶/升级箭头", {0.3f, 0.3f});
    GameObject* lockup = sprite(e, "lockup", up->transform(), {0, 0, -0.05f}, "战斗/水晶/锁", {0.4f, 0.4f});
    lockup->setActive(false);
    sj->lockup = lockup;
    // The three slots stand in a row at x = -0.7, 0 and 0.7, below the upgrade button, and are
    // named from "cry_bing_1".
    engine::Ref<GameObject>* logos[3] = {&sj->bingLogo1, &sj->bingLogo2, &sj->bingLogo3};
    for (int i = 0; i < 3; ++i)
        *logos[i] = button(e, "cry_bing_" + std::to_string(i + 1), ring->transform(),
                           {-0.7f + 0.7f * static_cast<float>(i), -0.5f, -0.1f}, "战斗/水晶/兵位", {0.6f, 0.6f}, false);

    // Hero circles beside the crystal; tower circles at the ends of the outer lanes.
    circle(e, 1, ct, {3.0f, 2.3f, 0}, *sj);
    circle(e, 2, ct, {3.0f, -1.9f, 0}, *sj);
    // Subtracting the crystal's position turns a field position into a local one. The tower
    // circles therefore stand at x = 0.9, y = 2.9 and y = -2.3 wherever the crystal is, while the
    // hero circles above move along with it.
    circle(e, 3, ct, {1.5f - at.x - 0.6f, 2.9f - at.y, 0}, *sj);
    circle(e, 4, ct, {1.5f - at.x - 0.6f, -2.3f - at.y, 0}, *sj);

    // A bare point without a picture; being a child, it keeps its place relative to the crystal.
    sj->shotDian = child(e, "shotDian", ct, {0.3f, 1.8f, -0.5f});
    GameObject* dun = sprite(e, "dunShuj", ct, {0, 0.6f, -0.8f}, "战斗/水晶/护盾", {2.2f, 2.8f});
    GameObject* zhao = sprite(e, "zhaoShuj", ct, {0, 0.6f, -0.9f}, "战斗/水晶/护罩", {2.4f, 3.0f});
    GameObject* jiasu = sprite(e, "effJiasu", ct, {0, 0, 0.1f}, "战斗/水晶/减速光环", {9, 5});
    GameObject* feng = child(e, "effFeng", ct, {0, 0.4f, -0.7f});
    auto* fengAnim = feng->addComponent<engine::SkeletonAnimation>();
    fengAnim->setClipTable("effFeng");
    fengAnim->setSprite("战斗/水晶/风");
    fengAnim->setSize({8, 4});
    feng->addComponent<UseOnceNew>();
    // The skill visuals are made once and kept inactive, to be switched on through the references
    // stored below.
    for (GameObject* go : {dun, zhao, jiasu, feng}) go->setActive(false);
    sj->dunShuj = dun;
    sj->zhaoShuj = zhao;
    sj->effJiasu = jiasu;
    sj->effFeng = feng;

    // Both chapters' stands share one spot, and ShuijingManager::start shows one of them. Depth 5
    // keeps them behind the crystal.
    sj->scenObj1 = sprite(e, "scenObj1", parent, {war.x1 + 0.8f, 0.4f, 5}, "战斗/场景/第一章水晶台", {3, 6});
    sj->scenObj2 = sprite(e, "scenObj2", parent, {war.x1 + 0.8f, 0.4f, 5}, "战斗/场景/第二章水晶台", {3, 6});

    // The pip and tower names are stored for both chapters, and ShuijingManager::start copies the
    // fitting ones into hpImg, wuta and mota.
    sj->hpImg1 = "cry_hp1";
    sj->hpImg2 = "cry_hp2";
    sj->wuta1 = "wuta1";
    sj->mota1 = "mota1";
    sj->wuta2 = "wuta2";
    sj->mota2 = "mota2";
    sj->dianMgr = "dianMgr";
    sj->HdianMgr = "HdianMgr";
    return cry;
}

// Each entry pairs a name with a function that builds a fresh object under the given parent. Names
// such as "dianlian" inside these functions are used when an object is built, not at registration.
void registerCrystalTemplates(Engine& e) {
    auto& t = e.templates();
    // Returns the building function itself. Name and path are captured by value because it runs
    // long after the arguments are gone.
    auto pip = [](const std::string& name, const std::string& path) {
        return [name, path](Engine& en, Transform* parent) {
            GameObject* go = en.createObject(name, parent);
            auto* sr = go->addComponent<engine::SpriteRenderer>();
            sr->setSprite(path);
            sr->setSize({0.22f, 0.22f});
            return go;
        };
    };
    t.registerTemplate("cry_hp1", pip("cry_hp1", "战斗/水晶/血格1"));
    t.registerTemplate("cry_hp2", pip("cry_hp2", "战斗/水晶/血格2"));
    t.registerTemplate("fu_hp", pip("fu_hp", "战斗/水晶/塔血格"));
    t.registerTemplate("wuta1", [](Engine& en, Transform* p) { return tower(en, p, false, 1); });
    t.registerTemplate("mota1", [](Engine& en, Transform* p) { return tower(en, p, true, 1); });
    t.registerTemplate("wuta2", [](Engine& en, Transform* p) { return tower(en, p, false, 2); });
    t.registerTemplate("mota2", [](Engine& en, Transform* p) { return tower(en, p, true, 2); });

    // Both lightning kinds share the clip table and the dianlian behaviour; just the name and the
    // picture differ.
    auto bolt = [](const std::string& name, const std::string& path) {
        return [name, path](Engine& en, Transform* parent) {
            GameObject* go = en.createObject(name, parent);
            auto* anim = go->addComponent<engine::SkeletonAnimation>();
            anim->setClipTable("dianlian");
            anim->setSprite(path);
            anim->setSize({2, 0.5f});
            go->addComponent<dianlian>();
            return go;
        };
    };
    t.registerTemplate("dianlian", bolt("dianlian", "战斗/水晶/闪电"));
    t.registerTemplate("hdianlian", bolt("hdianlian", "战斗/水晶/火闪电"));
    // The strike object has no picture of its own and names the bolt piece its dianBean uses.
    t.registerTemplate("dianMgr", [](Engine& en, Transform* parent) {
        GameObject* go = en.createObject("dianMgr", parent);
        go->addComponent<dianBean>()->dianPre = engine::Prefab("dianlian");
        return go;
    });
    // The fire strike has the same shape but its own behaviour and bolt template, so changes to
    // one do not reach the other.
    t.registerTemplate("HdianMgr", [](Engine& en, Transform* parent) {
        GameObject* go = en.createObject("HdianMgr", parent);
        go->addComponent<hDianBean>()->dianPre = engine::Prefab("hdianlian");
        return go;
    });
    // The effect factory's fireball and kill-shot templates carry the crystal's shots.
    dressEffectTemplate(e, "eff2_30", [](GameObject* go) { go->addComponent<sjHuodan>(); });
    dressEffectTemplate(e, "eff_72", [](GameObject* go) { go->addComponent<soKillDan>(); });
}
