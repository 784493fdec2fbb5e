// Templates of the heroes, the soldiers and the hero skill objects, and the
// behaviours this area puts on the effect factory's templates.
#include "heroes/HeroTemplates.h"

#include <string>

#include "combat/EffectTemplates.h"
#include "core/FieldControl.h"
#include "core/GameEnums.h"
#include "core/HeroTags.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "heroes/DilongCtrl.h"
#include "heroes/FashiCtrl.h"
#include "heroes/HeroCtrl.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/Jianqi.h"
#include "heroes/Jujishou.h"
#include "heroes/QishiCtrl.h"
#include "heroes/QishiXuetiao.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/Xiaolong.h"
#include "heroes/YuanguCtrl.h"
#include "heroes/Zhongjian.h"
#include "heroes/Zibao.h"
#include "heroes/cry_bing.h"
#include "heroes/huixuandao.h"
#include "heroes/juji_chuan.h"
#include "heroes/juji_dai.h"
#include "heroes/juji_dan.h"
#include "heroes/juji_lei.h"
#include "heroes/juji_touch.h"
#include "heroes/juji_zhao.h"
#include "heroes/longjuan.h"
#include "heroes/qiZjAtk.h"
#include "heroes/tieqiu.h"
#include "heroes/xuanwo_bao.h"
#include "heroes/xuanwo_fang.h"
#include "heroes/xuanwo_shou.h"
#include "heroes/zhaohuan.h"

namespace {

using HT = GameData::HeroType;

// Builds heroes, soldiers and skill objects in code and registers each builder under the name by
// which it is asked for. A hero starts from body, gets its collider, controller and message
// router, and then dress, ring and switchGroup hang the visible parts on it and store them in the
// controller's fields, so the controller has to be added before those calls. Skill objects come
// from flyer or buildBlade and carry one behaviour of their own. Templates owned by the effect
// factory are not built here; dressEffectTemplate only adds behaviours to them.
engine::GameObject* child(engine::Engine& e, const char* name, engine::Transform* parent, engine::Vec3 local) {
    engine::GameObject* go = e.createObject(name, parent);
    go->transform()->setLocalPosition(local);
    return go;
}

// A higher sorting order draws in front. The numbers in use are -1 for the ring, 0 for the bar, 1
// for its fill, 3 for skill objects and 5 and 6 for the switch buttons and their locks, so a new
// part should be fitted into that range.
engine::SpriteRenderer* picture(engine::GameObject* go, const std::string& sprite, engine::Vec2 size,
                                engine::Color color = {1, 1, 1, 1}, int order = 0) {
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setSize(size);
    r->setColor(color);
    r->setSortingOrder(order);
    return r;
}

// One name serves as object name, clip table and picture path: "qishi" also loads "heroes/qishi".
// Renaming a unit therefore means renaming its clip table and picture as well.
engine::GameObject* body(engine::Engine& e, const std::string& name, const std::string& tag,
                         engine::Transform* parent, engine::Vec2 size) {
    engine::GameObject* go = e.createObject(name, parent);
    go->setTag(tag);
    auto* anim = go->addComponent<engine::SkeletonAnimation>();
    anim->setClipTable(name);
    anim->setSprite("heroes/" + name);
    anim->setSize(size);
    // A kinematic body is moved by the controllers' code; gravity and collisions do not push it.
    go->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    return go;
}

// Anchor, health bar and, for heroes, the selection ring.
void dress(engine::Engine& e, engine::GameObject* go, HeroBase* unit) {
    unit->guadian = child(e, "guadian", go->transform(), {0, 0.6f, 0});
    // The bar sits just over the picture's top edge.
    const auto* anim = go->getComponent<engine::SkeletonAnimation>();
    // Half the picture's height plus a small gap: a picture 1.4 high puts the bar at 0.7 + 0.12 =
    // 0.82. The size must already be set on the skeleton, which body does. The 1.4 is used for an
    // object without a skeleton.
    const float barHeight = anim ? anim->size().y * 0.5f + 0.12f : 1.4f;
    engine::GameObject* bar = child(e, "xuetiao", go->transform(), {0, barHeight, -0.05f});
    picture(bar, "heroes/xuetiao", {1.0f, 0.14f}, {0.15f, 0.15f, 0.15f, 1});
    // The fill hangs under the bar, so hiding or moving the bar takes the fill along. Both have
    // the same size, so a full bar covers its background completely.
    engine::GameObject* fill = child(e, "hong", bar->transform(), {0, 0, -0.01f});
    picture(fill, "heroes/hong", {1.0f, 0.14f}, {0.2f, 0.85f, 0.2f, 1}, 1);
    unit->xuetiao = bar;
    unit->hong = fill;
}

// The switch group over a hero: two buttons with colliders and their lock icons.
void switchGroup(engine::Engine& e, engine::GameObject* go, HeroBase* hero) {
    engine::GameObject* group = child(e, "changeHero", go->transform(), {0, 1.9f, -1});
    auto button = [&](const char* name, float x) {
        engine::GameObject* b = child(e, name, group->transform(), {x, 0, 0});
        picture(b, std::string("heroes/") + name, {0.7f, 0.7f}, {1, 1, 1, 1}, 5);
        // The collider matches the picture, so the whole button takes taps. At x = -0.5 and 0.5
        // with a width of 0.7, the two buttons leave a gap of 0.3 between them.
        b->addComponent<engine::BoxCollider2D>()->setSize({0.7f, 0.7f});
        engine::GameObject* lock = child(e, "lock", b->transform(), {0, 0, -0.01f});
        picture(lock, "heroes/lock", {0.4f, 0.4f}, {1, 1, 1, 1}, 6);
        // The lock has its own active flag: showing the group later does not show the locks, which
        // must be switched on one by one.
        lock->setActive(false);
        return std::pair{b, lock};
    };
    auto [left, lfLock] = button("leftHero", -0.5f);
    auto [right, rtLock] = button("rightHero", 0.5f);
    hero->changeHero = group;
    hero->leftHero = left;
    hero->rightHero = right;
    hero->lfLock = lfLock;
    hero->rtLock = rtLock;
    // The group starts hidden, and its buttons with it, until a controller shows it.
    group->setActive(false);
}

void ring(engine::Engine& e, engine::GameObject* go, HeroBase* hero) {
    engine::GameObject* r = child(e, "taoquan", go->transform(), {0, -0.05f, 0.05f});
    picture(r, "heroes/taoquan", {1.2f, 0.45f}, {0.3f, 1, 0.3f, 0.8f}, -1);
    // Hidden until the hero is selected; message 6 shows the ring and message 5 hides it again.
    r->setActive(false);
    hero->taoquan = r;
}

engine::GameObject* buildKnight(engine::Engine& e, engine::Transform* parent) {
    engine::GameObject* go = body(e, "qishi", GameData::heroTagQishi, parent, {1.2f, 1.4f});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({0.9f, 1.3f});
    // The offset moves the box's centre up: 1.3 high around 0.6, it reaches from -0.05 to 1.25, so
    // it covers the figure from the feet upward.
    box->setOffset({0, 0.6f});
    auto* c = go->addComponent<QishiCtrl>();
    go->addComponent<HeroHandlMSG>();
    // This has to come before the next step, which reads the bar that dress stores in the
    // controller.
    dress(e, go, c);
    // The bar floats 0.9 over the head point: the point sits that far under the bar's place.
    const float barAt = c->xuetiao->transform()->localPosition().y;
    // For the knight the bar sits at 0.82, so the head point lands at -0.08. If the picture's
    // height changes, the point moves with the bar and the distance of 0.9 is kept.
    engine::GameObject* head = child(e, "head", go->transform(), {0, barAt - 0.9f, 0});
    c->xuetiao->addComponent<QishiXuetiao>()->Head = head;
    ring(e, go, c);
    switchGroup(e, go, c);
    return go;
}

engine::GameObject* buildMage(engine::Engine& e, engine::Transform* parent) {
    engine::GameObject* go = body(e, "fashi", GameData::heroTagFashi, parent, {1.1f, 1.4f});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({0.8f, 1.3f});
    box->setOffset({0, 0.6f});
    // The controller pointer is kept because the calls below write the parts they create into its
    // fields.
    auto* c = go->addComponent<FashiCtrl>();
    // First passive timers; the table's cooldowns follow with the set-up.
    c->bd_sk1_CD = 5;
    c->bd_sk2_CD = 8;
    go->addComponent<HeroHandlMSG>();
    dress(e, go, c);
    ring(e, go, c);
    switchGroup(e, go, c);
    return go;
}

engine::GameObject* buildSniper(engine::Engine& e, engine::Transform* parent) {
    engine::GameObject* go = body(e, "juJiShou", GameData::heroTagJujishou, parent, {1.1f, 1.4f});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({0.8f, 1.3f});
    box->setOffset({0, 0.6f});
    auto* c = go->addComponent<Jujishou>();
    // First passive timers; the table's cooldowns follow with the set-up.
    c->bd_sk1_CD = 4;
    c->bd_sk2_CD = 7;
    // The muzzle point is a child of the sniper, so it moves with the unit and needs no update of
    // its own.
    c->shot = child(e, "shot", go->transform(), {0.6f, 0.75f, 0});
    go->addComponent<HeroHandlMSG>();
    dress(e, go, c);
    // No switch group follows for the sniper, so this builder leaves changeHero unset. Shared code
    // has to test it before use, as startCommon does.
    ring(e, go, c);
    return go;
}

engine::GameObject* buildEarthDragon(engine::Engine& e, engine::Transform* parent) {
    engine::GameObject* go = body(e, "dilong", GameData::heroTagDilong, parent, {1.6f, 1.3f});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({1.3f, 1.1f});
    // A lower box than the other heroes have, for a lower figure: 1.1 high around 0.5, it reaches
    // from -0.05 to 1.05.
    box->setOffset({0, 0.5f});
    auto* c = go->addComponent<DilongCtrl>();
    // First passive timers; the table's cooldowns follow with the set-up.
    c->bd_sk1_CD = 4;
    c->bd_sk2_CD = 6;
    go->addComponent<HeroHandlMSG>();
    dress(e, go, c);
    ring(e, go, c);
    switchGroup(e, go, c);
    return go;
}

engine::GameObject* buildSkyDragon(engine::Engine& e, engine::Transform* parent) {
    engine::GameObject* go = body(e, "tianlong", GameData::heroTagTianlong, parent, {1.6f, 1.5f});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({1.3f, 1.3f});
    box->setOffset({0, 0.6f});
    auto* c = go->addComponent<TianlongCtrl>();
    // Starting values for the passive cooldowns, as for the other heroes.
    c->bd_sk1_CD = 4;
    c->bd_sk2_CD = 6;
    // The point the controller knows as shot_zui, placed ahead of and above the dragon's origin
    // and carried along as a child.
    c->shot_zui = child(e, "shot_zui", go->transform(), {0.7f, 0.9f, 0});
    go->addComponent<HeroHandlMSG>();
    dress(e, go, c);
    ring(e, go, c);
    switchGroup(e, go, c);
    return go;
}

// No collider: a tap on a little dragon reaches the ground under it.
engine::GameObject* buildLittleDragon(engine::Engine& e, engine::Transform* parent) {
    // Built without body because the little dragon gets no rigid body. It gets no bar, ring or
    // switch group either, so code that reaches it through the router must not count on those
    // parts.
    engine::GameObject* go = e.createObject("xiaolong", parent);
    go->setTag(GameData::heroTagXiaolong);
    auto* anim = go->addComponent<engine::SkeletonAnimation>();
    anim->setClipTable("xiaolong");
    anim->setSprite("heroes/xiaolong");
    anim->setSize({1.0f, 0.9f});
    // The scale applies to the picture as well: 1.0 by 0.9 is shown as 0.6 by 0.54.
    go->transform()->setLocalScale({0.6f, 0.6f, 0.6f});
    go->addComponent<Xiaolong>();
    go->addComponent<HeroHandlMSG>();
    return go;
}

// A flying skill object with a picture and a body (the tornado carries a clip).
engine::GameObject* flyer(engine::Engine& e, engine::Transform* parent, const std::string& name, engine::Vec2 size,
                          bool clip) {
    engine::GameObject* go = e.createObject(name, parent);
    if (clip) {
        auto* anim = go->addComponent<engine::SkeletonAnimation>();
        anim->setClipTable(name);
        anim->setSprite("heroes/" + name);
        anim->setSize(size);
    } else {
        picture(go, "heroes/" + name, size, {1, 1, 1, 1}, 3);
    }
    go->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    return go;
}

// The melee heroes: iron giant, lancer, heavy sword.
template <class C> engine::GameObject* buildMelee(engine::Engine& e, engine::Transform* parent, const std::string& name,
                                                  const std::string& tag) {
    engine::GameObject* go = body(e, name, tag, parent, {1.3f, 1.5f});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({0.9f, 1.3f});
    box->setOffset({0, 0.6f});
    auto* c = go->addComponent<C>();
    // First passive timers; the table's cooldowns follow with the set-up.
    c->bd_sk1_CD = 4;
    c->bd_sk2_CD = 7;
    // This is a template name, not an object: it has to match the "tieqiu" registered below.
    c->_tieqiu = "tieqiu";
    go->addComponent<HeroHandlMSG>();
    dress(e, go, c);
    ring(e, go, c);
    switchGroup(e, go, c);
    return go;
}

engine::GameObject* buildSoldier(engine::Engine& e, engine::Transform* parent, const std::string& name) {
    // No collider: a tap on a soldier reaches the ground under it.
    engine::GameObject* go = body(e, name, GameData::heroTagBing, parent, {0.8f, 1.0f});
    // The children shrink with the soldier: the bar's local height of 0.5 + 0.12 = 0.62 ends up
    // about 0.5 above the origin.
    go->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
    auto* c = go->addComponent<cry_bing>();
    go->addComponent<HeroHandlMSG>();
    // Soldiers get the anchor and the health bar but neither ring nor switch group, since they are
    // not tapped or selected.
    dress(e, go, c);
    return go;
}

// Like flyer with a still picture, but with a bluish tint and the Jianqi behaviour already on it.
engine::GameObject* buildBlade(engine::Engine& e, engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = e.createObject(name, parent);
    picture(go, "heroes/" + name, {0.6f, 0.8f}, {0.7f, 0.9f, 1, 1}, 3);
    go->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    go->addComponent<Jianqi>();
    return go;
}

}  // namespace

// The hero names used here are the ones the hero table gives as templateName, so a change to one
// must be made in both places.
void registerHeroTemplates(engine::Engine& e) {
    engine::Templates& reg = e.templates();
    reg.registerTemplate("qishi", buildKnight);
    reg.registerTemplate("fashi", buildMage);
    // The lambda fits buildMelee to the two-argument form a template needs. The name appears twice
    // on purpose: once as the registry key and once for the clip table and picture.
    reg.registerTemplate("tieJuren", [](engine::Engine& en, engine::Transform* parent) {
        return buildMelee<HeroCtrl>(en, parent, "tieJuren", GameData::heroTagTiejuren);
    });
    reg.registerTemplate("yuanGu", [](engine::Engine& en, engine::Transform* parent) {
        return buildMelee<YuanguCtrl>(en, parent, "yuanGu", GameData::heroTagYuangu);
    });
    reg.registerTemplate("zhongjian", [](engine::Engine& en, engine::Transform* parent) {
        return buildMelee<Zhongjian>(en, parent, "zhongjian", GameData::heroTagZhongjian);
    });
    reg.registerTemplate("dilong", buildEarthDragon);
    reg.registerTemplate("tianlong", buildSkyDragon);
    reg.registerTemplate("xiaolong", buildLittleDragon);
    reg.registerTemplate("longjuan", [](engine::Engine& en, engine::Transform* parent) {
        // The tornado is the one flyer here that asks for a clip; the other two use still
        // pictures.
        engine::GameObject* go = flyer(en, parent, "longjuan", {0.9f, 1.2f}, true);
        go->addComponent<longjuan>();
        return go;
    });
    reg.registerTemplate("huixuan", [](engine::Engine& en, engine::Transform* parent) {
        engine::GameObject* go = flyer(en, parent, "huixuan", {0.9f, 0.9f}, false);
        go->addComponent<huixuandao>();
        return go;
    });
    reg.registerTemplate("tieqiu", [](engine::Engine& en, engine::Transform* parent) {
        engine::GameObject* go = flyer(en, parent, "tieqiu", {0.6f, 0.6f}, false);
        go->addComponent<tieqiu>();
        return go;
    });
    reg.registerTemplate("juJiShou", buildSniper);
    for (const char* name : {"bing_jian", "bing_juren", "bing_gong", "bing_qiang", "bing_yeman", "bing_mofa"}) {
        const std::string n = name;
        // The name is captured by value because the registered function outlives this pass of the
        // loop; a reference to n would dangle by the time a soldier is built. The six soldiers
        // share one builder and differ here in name alone, and so in clips and picture.
        reg.registerTemplate(n, [n](engine::Engine& en, engine::Transform* parent) {
            return buildSoldier(en, parent, n);
        });
    }
    // Both names give the same flying blade with the same behaviour; only the picture differs.
    for (const char* name : {"jianqi", "mini_dl"}) {
        const std::string n = name;
        reg.registerTemplate(n, [n](engine::Engine& en, engine::Transform* parent) {
            return buildBlade(en, parent, n);
        });
    }
    // A portal takes the taps on it: the knight is not sent into it.
    dressEffectTemplate(e, "eff_zhaohuan", [](engine::GameObject* go) {
        go->addComponent<zhaohuan>();
        // The circle is what a tap on the portal hits, so its radius decides how close to the
        // centre a tap must land.
        go->addComponent<engine::CircleCollider2D>()->setRadius(0.6f);
        go->addComponent<FieldControl>();
    });
    dressEffectTemplate(e, "xuanwo_fang", [](engine::GameObject* go) { go->addComponent<xuanwo_fang>(); });
    dressEffectTemplate(e, "xuanwo_shou", [](engine::GameObject* go) { go->addComponent<xuanwo_shou>(); });
    dressEffectTemplate(e, "xuanwo_bao", [](engine::GameObject* go) { go->addComponent<xuanwo_bao>(); });
    dressEffectTemplate(e, "eff_zibao", [](engine::GameObject* go) { go->addComponent<Zibao>(); });
    dressEffectTemplate(e, "eff2_11", [](engine::GameObject* go) {
        // The effect factory supplies the look, so only the body and the behaviour that buildBlade
        // gives its own objects are added here.
        go->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
        go->addComponent<Jianqi>();
    });
    // The sniper's shots and mines.
    dressEffectTemplate(e, "huo_dan", [](engine::GameObject* go) { go->addComponent<juji_dan>(); });
    // Two different effects share one behaviour, so a change to juji_chuan affects both.
    for (const char* n : {"huo_dan_chuan", "juji_lockDan"})
        dressEffectTemplate(e, n, [](engine::GameObject* go) { go->addComponent<juji_chuan>(); });
    dressEffectTemplate(e, "juji_lei", [](engine::GameObject* go) { go->addComponent<juji_lei>(); });
    dressEffectTemplate(e, "juji_zhao", [](engine::GameObject* go) { go->addComponent<juji_zhao>(); });
    dressEffectTemplate(e, "juji_dai", [](engine::GameObject* go) { go->addComponent<juji_dai>(); });
    dressEffectTemplate(e, "juji_touch", [](engine::GameObject* go) { go->addComponent<juji_touch>(); });
    dressEffectTemplate(e, "eff2_12", [](engine::GameObject* go) { go->addComponent<qiZjAtk>(); });
}
