// The effect factory: numbers, names, the scene variant, card models, the
// one-shot kinds, the kept instance, and what each projectile template carries.
#include <gtest/gtest.h>

#include <string>

#include "combat/DanDantou.h"
#include "combat/DiboCtrl.h"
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
#include "combat/zhunxing.h"
#include "combat/zidan_crystl.h"
#include "core/GameTags.h"
#include "engine/SceneManager.h"
#include "tests/combat_effects/EffectsFixture.h"

namespace {

using FactoryTest = EffectsTest;

// Gives the tables below a plain function pointer for each component type, so one loop can ask
// every row for a different type. A null object counts as not having the component, so a number
// the factory does not serve shows up as a failed check and not as a crash.
template <class T> bool has(engine::GameObject* go) { return go && go->getComponent<T>() != nullptr; }

TEST_F(FactoryTest, FirstSeriesNamesCopiesAfterTheirRow) {
    // Several numbers share one name, such as 59 to 61, so a name does not identify its number.
    // Number 24 is left out because its name depends on the scene, which has a test of its own.
    const struct {
        int n;
        const char* name;
    } rows[] = {
        {1, "beiji1"}, {14, "dan_crystl"}, {17, "dan_fs"}, {20, "eff_zhaohuan"}, {27, "sprite_zhao"},
        {30, "zhizhen"}, {35, "paoGold_5"}, {39, "jiao_shou"}, {41, "csk_gunmu"}, {51, "csk_mabibao"},
        {57, "juji_lock"}, {58, "dan_fsQiubao"}, {59, "liuxinghit"}, {60, "liuxinghit"}, {61, "liuxinghit"},
        {62, "jianta"}, {63, "liannu"}, {64, "mota"}, {65, "paota"}, {66, "dujian"}, {67, "pojia"},
        {68, "paodan"}, {69, "modan"}, {70, "liuxinghit"}, {72, "liuxinghit"}, {74, "liuxinghit"},
    };
    for (const auto& r : rows) {
        engine::GameObject* go = em->getEffct(r.n);
        // Has to be an assertion that stops the test, since the next lines read through the
        // pointer.
        ASSERT_NE(go, nullptr) << r.n;
        EXPECT_EQ(go->name(), r.name) << r.n;
        // Copies stand at the top level of the scene, so the position a caller sets is not shifted
        // by a parent.
        EXPECT_EQ(go->transform()->parent(), nullptr) << r.n;
    }
}

TEST_F(FactoryTest, EveryServedNumberGivesACopy) {
    for (int n = 1; n <= 74; ++n) {
        // Number 40 is a gap inside the series; the next test checks that it gives nothing.
        if (n == 40) continue;
        EXPECT_NE(em->getEffct(n), nullptr) << n;
    }
    for (int n = 1; n <= 33; ++n) {
        engine::GameObject* go = em->getEff2(n);
        ASSERT_NE(go, nullptr) << n;
        EXPECT_EQ(go->name(), "eff2_" + std::to_string(n));
    }
    for (int n = 1; n <= 18; ++n) {
        engine::GameObject* go = em->getBuff(n);
        ASSERT_NE(go, nullptr) << n;
        // Unlike the second series, all 18 marks carry the same name, so a mark cannot be told by
        // name.
        EXPECT_EQ(go->name(), "buffEff");
    }
    for (int id = 7; id <= 20; ++id) {
        engine::GameObject* go = em->getModel(id);
        ASSERT_NE(go, nullptr) << id;
        // Every card id from 7 to 20 is served from the one model template; ids differ at most in
        // scale.
        EXPECT_EQ(go->name(), "cardMd_7");
    }
}

TEST_F(FactoryTest, NumbersOutsideTheSeriesGiveNothing) {
    // A null result alone would not show a copy that was made and then left behind, so the number
    // of objects is compared as well. The numbers tried lie just past the ends of each series,
    // such as 34 after 33.
    const std::size_t before = engine().objectCount();
    EXPECT_EQ(em->getEffct(40), nullptr);
    EXPECT_EQ(em->getEffct(0), nullptr);
    EXPECT_EQ(em->getEffct(-3), nullptr);
    EXPECT_EQ(em->getEffct(75), nullptr);
    EXPECT_EQ(em->getEff2(0), nullptr);
    EXPECT_EQ(em->getEff2(34), nullptr);
    EXPECT_EQ(em->getBuff(0), nullptr);
    EXPECT_EQ(em->getBuff(19), nullptr);
    EXPECT_EQ(em->getModel(6), nullptr);
    EXPECT_EQ(em->getModel(21), nullptr);
    // Nothing is returned to check here, so the object count below is what shows that kinds 0 and
    // 8, on either side of 1 to 7, create nothing.
    em->showEffect(1, 2, 3, 0);
    em->showEffect(1, 2, 3, 8);
    EXPECT_EQ(engine().objectCount(), before);
}

TEST_F(FactoryTest, CrystalHitFollowsTheScene) {
    // Only scene 2 has its own variant; scene 3 goes back to the common one. The scene number
    // changes while the same factory stays in use, so it has to be read at each call and not once
    // at set-up.
    const struct {
        int scene;
        const char* name;
    } rows[] = {{1, "eff_cry_bao"}, {2, "eff_cry_bao2"}, {3, "eff_cry_bao"}};
    for (const auto& r : rows) {
        sd->sceneNum = r.scene;
        engine::GameObject* go = em->getEffct(24);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), r.name) << r.scene;
        auto* anim = go->getComponent<engine::SkeletonAnimation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->clipTable(), r.name) << "copy of the matching template";
    }
}

TEST_F(FactoryTest, CardModelsScaleBySomeIds) {
    EXPECT_EQ(em->getModel(7)->transform()->localScale(), engine::Vec3(1.3f, 1.3f, 1.3f));
    // On its own this cannot tell a scale set to 1 from one left untouched, if the template is 1
    // already; the larger template below settles it.
    EXPECT_EQ(em->getModel(12)->transform()->localScale(), engine::Vec3(1, 1, 1));
    // Another id keeps the template's own scale, even when that template is not 1.
    engine().templates().registerTemplate("bigModel", [](engine::Engine& e, engine::Transform* p) {
        engine::GameObject* go = e.createObject("m", p);
        go->transform()->setLocalScale({2, 2, 2});
        return go;
    });
    // The field takes a template name, so the factory can be pointed at the double-size model. Id
    // 12 still comes out at 1, so its scale is written by the factory, while id 15 keeps the
    // template's 2.
    em->cardMd_7 = "bigModel";
    EXPECT_EQ(em->getModel(15)->transform()->localScale(), engine::Vec3(2, 2, 2));
    EXPECT_EQ(em->getModel(12)->transform()->localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(FactoryTest, ShowEffectPlacesTheKindAtThePoint) {
    // Name and template are listed apart because kind 1 is renamed: it is copied from beiji1 but
    // goes by beiji_1, while the other kinds keep their template's name.
    const struct {
        int kind;
        const char* name;
        const char* tmpl;
    } rows[] = {{1, "beiji_1", "beiji1"},  {2, "shengbo", "shengbo"},       {3, "huoyan", "huoyan"},
                {4, "dan_bao", "dan_bao"}, {5, "huomo_bao", "huomo_bao"}, {6, "eff_huo_dan", "eff_huo_dan"},
                {7, "dan_fs_bao", "dan_fs_bao"}};
    for (const auto& r : rows) {
        em->showEffect(1.5f, -2, 3, r.kind);
        engine::GameObject* go = engine().find(r.name);
        ASSERT_NE(go, nullptr) << r.kind;
        EXPECT_EQ(go->transform()->position(), engine::Vec3(1.5f, -2, 3));
        EXPECT_EQ(go->getComponent<engine::SkeletonAnimation>()->clipTable(), r.tmpl);
        // Each copy is removed, and a frame run to carry that out, before the next kind is placed,
        // so the search by name starts from a clean field.
        engine().destroy(go);
        stepFrames(1);
    }
    em->showEffect(0, 0, 0, 1);
    // The negative x scale mirrors the picture at half size; x, y and z do not share one sign.
    EXPECT_EQ(engine().find("beiji_1")->transform()->localScale(), engine::Vec3(-0.5f, 0.5f, 0.5f));
    EXPECT_EQ(engine().find("beiji1"), nullptr);
}

TEST_F(FactoryTest, ProjectileTemplatesCarryTheirBehaviour) {
    const struct {
        int n;
        bool (*check)(engine::GameObject*);
    } first[] = {
        {14, &has<zidan_crystl>}, {15, &has<zidan_crystl>}, {29, &has<zidan_crystl>},
        {17, &has<dan_fs>},       {22, &has<dan_fs>},       {18, &has<dan_fs_sk>},
        {21, &has<dan_gong>},     {36, &has<dan_fs_sk2>},   {37, &has<dan_danmu>},
        {38, &has<dan_fengmo>},   {57, &has<zhunxing>},     {66, &has<danTa>},
        {67, &has<danTa>},        {68, &has<danPao>},       {70, &has<DiboCtrl>},
        {71, &has<ZhuiZong>},     {1, &has<UseOnceEff>},    {55, &has<UseOnceEff>},
    };
    for (const auto& r : first) EXPECT_TRUE(r.check(em->getEffct(r.n))) << "effect " << r.n;
    // Number 23 appears twice because its template carries two behaviours together, danSanhua and
    // ShiDrop.
    const struct {
        int n;
        bool (*check)(engine::GameObject*);
    } second[] = {
        {4, &has<DanDantou>},  {16, &has<danLock>},   {18, &has<danAddHP>},
        {19, &has<danTegong>}, {22, &has<danShao>},   {23, &has<danSanhua>},
        {23, &has<ShiDrop>},   {25, &has<dan_fengmo>}, {26, &has<dan_fengmo>},
        {3, &has<UseOnceEff>},
    };
    for (const auto& r : second) EXPECT_TRUE(r.check(em->getEff2(r.n))) << "second series " << r.n;
    // This shot is fetched by its template name, not by an effect number, so it does not fit in
    // the tables above.
    EXPECT_NE(engine().templates().instantiate("dan_xl", {})->getComponent<dan_xl>(), nullptr);
    // Marks are removed by the unit that carries them, not by themselves.
    EXPECT_EQ(em->getBuff(4)->getComponent<UseOnceEff>(), nullptr);
}

// Counts the dressing functions that touched a copy; the values 1 and 10 used below also show
// their order.
struct Marker : engine::Behaviour {
    int n = 0;
};

TEST_F(FactoryTest, OtherAreasDressTemplatesBeforeOrAfterRegistration) {
    dressEffectTemplate(engine(), "eff_72", [](engine::GameObject* go) { go->addComponent<Marker>()->n = 1; });
    // Relies on the first function having added the Marker: run in the other order, getComponent
    // would find none. A result of 11 means that both ran, once each and in the order given.
    dressEffectTemplate(engine(), "eff_72", [](engine::GameObject* go) { go->getComponent<Marker>()->n += 10; });
    engine::GameObject* go = em->getEffct(72);
    ASSERT_NE(go->getComponent<Marker>(), nullptr);
    EXPECT_EQ(go->getComponent<Marker>()->n, 11);
    // Dressings made before this call must survive it without being applied twice, so the value
    // has to stay 11.
    registerEffectTemplates(engine());  // again, as a later area might
    EXPECT_EQ(em->getEffct(72)->getComponent<Marker>()->n, 11);
    // A dressing is tied to its template name, so the neighbouring number stays bare.
    EXPECT_EQ(em->getEffct(71)->getComponent<Marker>(), nullptr);
}

TEST_F(FactoryTest, ALaterFactoryRemovesItself) {
    EXPECT_EQ(EffectManager::Instance.get(), em);
    EXPECT_TRUE(engine().isKeptAcrossScenes(factoryObj));
    // The scene builds its own factory each time it loads, which gives the kept one a rival every
    // time.
    engine().scenes().registerScene("withFactory", [](engine::Engine& e) {
        e.templates().instantiate("EffectManager", {0, 0, 0});
        e.createObject("sceneObject");
    });
    loadScene("withFactory");
    // The later factory is only gone once a frame has run, so counting straight after the load
    // could still find two.
    stepFrames(1);
    const auto all = engine().findObjectsOfType<EffectManager>();
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(all[0], em);
    EXPECT_EQ(EffectManager::Instance.get(), em);
    EXPECT_EQ(engine().findWithTag(GameData::tagEff), factoryObj);
    // A second load shows that rejected factories do not pile up and that the first one survives
    // more than one change of scene.
    loadScene("withFactory");
    stepFrames(1);
    EXPECT_EQ(engine().findObjectsOfType<EffectManager>().size(), 1U);
}

TEST_F(FactoryTest, AnEmptyTemplateFieldFailsLoudly) {
    // An empty field differs from an unknown number: the number gives null, as tested above, while
    // a served number without a template throws.
    em->beiji1 = engine::Prefab();
    EXPECT_THROW(em->getEffct(1), std::runtime_error);
}

}  // namespace
