// Every clip the hero and soldier controllers play is in their templates' tables.
#include "engine/SkeletonAnimation.h"
#include "tests/heroes/HeroFixture.h"

namespace {

class ClipTableTest : public HeroTest {};

TEST_F(ClipTableTest, TemplatesCarryEveryClipTheyPlay) {
    struct Case {
        const char* tmpl;
        std::vector<std::string> clips;
    };
    const std::vector<std::string> soldier{"待机", "移动", "攻击", "死亡"};
    const Case cases[] = {
        {"qishi", {"待机", "移动", "攻击", "死亡", "冲刺", "剑气斩", "技能1", "技能2", "原力守护"}},
        {"fashi", {"待机", "移动", "攻击", "技能", "死亡"}},
        {"bing_jian", soldier}, {"bing_juren", soldier}, {"bing_gong", soldier},
        {"bing_qiang", soldier}, {"bing_yeman", soldier}, {"bing_mofa", soldier},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine().templates().instantiate(c.tmpl, {-30, 0, 0});
        auto* anim = go->getComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_NE(anim, nullptr) << c.tmpl;
        for (const std::string& clip : c.clips) EXPECT_GT(anim->durationOf(clip), 0) << c.tmpl << " " << clip;
        engine().destroy(go);
    }
    // Hit moments fall inside the clips at the speeds they are played.
    engine::GameObject* k = engine().templates().instantiate("qishi", {-30, 0, 0});
    auto* ka = k->getComponent<engine::SkeletonAnimation>();
    EXPECT_GT(ka->durationOf("剑气斩") / 1.3, 0.76);
    EXPECT_GT(ka->durationOf("技能2") / 0.72, 0.65);
    EXPECT_GT(ka->durationOf("原力守护") / 1.1, 0.7);
    EXPECT_GT(ka->durationOf("冲刺") / 1.2, 0.45 + 4.5 / 20);
    EXPECT_GT(EffectManager::Instance->getEffct(20)->getComponent<engine::SkeletonAnimation>()->durationOf("Sprite"),
              1.6);
}

}  // namespace
