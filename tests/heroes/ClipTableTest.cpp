// Every clip the hero and soldier controllers play is in their templates' tables.
#include "engine/SkeletonAnimation.h"
#include "tests/heroes/HeroFixture.h"

namespace {

class ClipTableTest : public HeroTest {};

// A clip counts as present when its duration is above zero. The first half checks names, the
// second checks that a clip divided by its playing speed lasts longer than the moment the
// controller needs.
TEST_F(ClipTableTest, TemplatesCarryEveryClipTheyPlay) {
    struct Case {
        const char* tmpl;
        std::vector<std::string> clips;
    };
    const std::vector<std::string> soldier{"待机", "移动", "攻击", "死亡"};
    const Case cases[] = {
        {"qishi", {"待机", "移动", "攻击", "死亡", "冲刺", "剑气斩", "技能1", "技能2", "原力守护"}},
        {"fashi", {"待机", "移动", "攻击", "技能", "死亡"}},
        {"dilong", {"待机", "移动", "攻击", "普攻", "死亡", "提升防御", "独角冲锋", "撞击"}},
        {"tianlong", {"待机和移动", "攻击", "死亡", "龙吼", "召唤小龙", "落地大招"}},
        {"xiaolong", {"待机和移动", "攻击"}},
        {"longjuan", {"Sprite"}},
        {"bing_jian", soldier}, {"bing_juren", soldier}, {"bing_gong", soldier},
        {"bing_qiang", soldier}, {"bing_yeman", soldier}, {"bing_mofa", soldier},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine().templates().instantiate(c.tmpl, {-30, 0, 0});
        auto* anim = go->getComponentInChildren<engine::SkeletonAnimation>(true);
        // Stops here on a missing component, as the next line reads through it; the clip checks go
        // on after a failure, so one run lists every absent clip of a template.
        ASSERT_NE(anim, nullptr) << c.tmpl;
        for (const std::string& clip : c.clips) EXPECT_GT(anim->durationOf(clip), 0) << c.tmpl << " " << clip;
        engine().destroy(go);
    }
    // Hit moments fall inside the clips at the speeds they are played.
    engine::GameObject* k = engine().templates().instantiate("qishi", {-30, 0, 0});
    auto* ka = k->getComponent<engine::SkeletonAnimation>();
    // At speed 1.3 a moment of 0.76 s needs a clip longer than 0.76 * 1.3 = 0.988 s.
    EXPECT_GT(ka->durationOf("剑气斩") / 1.3, 0.76);
    EXPECT_GT(ka->durationOf("技能2") / 0.72, 0.65);
    EXPECT_GT(ka->durationOf("原力守护") / 1.1, 0.7);
    EXPECT_GT(ka->durationOf("冲刺") / 1.2, 0.45 + 4.5 / 20);
    // Makes a new instance on each call and does not destroy it, so the pointers stay usable
    // through the checks below.
    auto clipOf = [this](const char* tmpl) {
        return engine().templates().instantiate(tmpl, {-30, 0, 0})->getComponent<engine::SkeletonAnimation>();
    };
    auto* dl = clipOf("dilong");
    EXPECT_GT(dl->durationOf("攻击") / 1.2, 0.42);
    EXPECT_GT(dl->durationOf("普攻") / 1.2, 0.42);
    EXPECT_GT(dl->durationOf("提升防御") / 1.1, 0.65);
    // The sum is 0.1 + 0.1875 = 0.2875 s, so at speed 2.9 the clip must be longer than about 0.834
    // s.
    EXPECT_GT(dl->durationOf("独角冲锋") / 2.9, 0.1 + 4.5 / 24);
    EXPECT_GT(dl->durationOf("撞击") / 0.8, 0.55);
    auto* tl = clipOf("tianlong");
    // No divisor in these four: the clip lengths are compared as they stand.
    EXPECT_GT(tl->durationOf("攻击"), 0.25);
    EXPECT_GT(tl->durationOf("龙吼"), 0.65);
    EXPECT_GT(tl->durationOf("召唤小龙"), 0.76);
    EXPECT_GT(tl->durationOf("落地大招"), 1.5);
    EXPECT_GT(clipOf("xiaolong")->durationOf("攻击") / 1.1, 0.25);
    // The tornado reaches as far as the sky dragon attacks.
    EXPECT_GE(clipOf("longjuan")->durationOf("Sprite") / 0.9 * 7, 10);
    EXPECT_GT(EffectManager::Instance->getEffct(20)->getComponent<engine::SkeletonAnimation>()->durationOf("Sprite"),
              1.6);
}

}  // namespace
