// The skill hub: which monsters each hero skill hits, and what it launches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "combat/GuaiCtrl.h"
#include "combat/MonsterTemplates.h"
#include "core/GameTags.h"
#include "tests/battle_waves/WavesFixture.h"

namespace {

using HT = GameData::HeroType;
using engine::Vec3;

// Feeds skill events to the director's receiveSkillMessage and checks which monsters are hit and
// what is launched. SetUp makes a card-mode director with bare templates for the launched objects
// and a full one for the monsters. The tests use place to lay out marked monsters, record to build
// an event, and hits or named to read the result. A hit shows as a change of the monster's
// whoKill, and the order of the points given to place is the order of the indexes in the expected
// results.
class SkillHub : public WavesTest {
protected:
    // One wave of a monster number that waves cannot create: the field stays empty.
    std::string waveTable() const override { return "100201,1,2,1,1,4,1,1,0\n"; }

    void SetUp() override {
        WavesTest::SetUp();
        registerMonsterTemplates(engine());
        for (const char* t : {"tJianqi", "tMini", "tDanXl", "tLongjuan", "tHuixuan", "tXiaolong"})
            engine().templates().registerTemplate(t, [](engine::Engine& e, engine::Transform* parent) {
                // These objects carry no behaviour, so they stay where they are launched and can
                // be counted. They are created as skillObj, yet the tests find them by names such
                // as jianqi, so the director has to rename them.
                return e.createObject("skillObj", parent);
            });
        makeDirector(GameData::RoundMod::kapai, 1, 2);
        spm->spider = monsterTemplateName(GameData::GuaiType::zhizhu_xiao);
        spm->jianqi = "tJianqi";
        spm->mini_dl = "tMini";
        spm->dan_xl = "tDanXl";
        spm->longjuan = "tLongjuan";
        spm->huixuan = "tHuixuan";
        spm->xiaolong = "tXiaolong";
        stepFrames(2);
        sender = engine().createObject("hero");
    }

    // Fresh monsters at the points, in list order; marked so that a hit shows.
    std::vector<GuaiCtrl*> place(const std::vector<Vec3>& at) {
        // Destroying an object does not take its entry out of the list, so the list is cleared as
        // well; old entries would otherwise keep the first indexes.
        for (auto& g : spm->guaiStructList) engine().destroy(g.obj.get());
        spm->guaiStructList.clear();
        std::vector<GuaiCtrl*> out;
        for (Vec3 p : at) {
            spm->addSpider(p.x, p.y, p.z);
            auto* g = spm->guaiStructList.back().obj->getComponent<GuaiCtrl>();
            // No test sends an event as Molong, so a different value after the event means a hit.
            g->whoKill = HT::Molong;
            out.push_back(g);
        }
        return out;
    }
    static std::vector<int> hits(const std::vector<GuaiCtrl*>& gs) {
        std::vector<int> out;
        for (std::size_t i = 0; i < gs.size(); ++i)
            if (gs[i]->whoKill != HT::Molong) out.push_back(static_cast<int>(i));
        return out;
    }
    std::shared_ptr<AttackEventArgs> record(HT ht, int skill, Vec3 pos, bool right, int lv = 1) {
        auto e = std::make_shared<AttackEventArgs>();
        e->hType = ht;
        e->skill_ID = skill;
        e->skill_pos = pos;
        e->skill_ToRight = right;
        e->skill_lv = lv;
        e->skill_damage = 1;
        return e;
    }
    std::vector<engine::GameObject*> named(std::string_view name) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* r : engine().rootObjects())
            if (r->name() == name && !r->destroyRequested()) out.push_back(r);
        return out;
    }

    engine::GameObject* sender = nullptr;
};

// One row of the area table: a skill sent from the origin, the monsters around it and the indexes
// of those that must be hit. Many points lie just inside or just outside an edge, so a shifted
// edge changes the result.
struct AreaCase {
    const char* what;
    HT ht;
    int skill;
    bool right;
    int lv;
    std::vector<Vec3> monsters;
    std::vector<int> hit;
};

TEST_F(SkillHub, AreasAndLimits) {
    // In the first row the points at 1, 0 and 1.4, 0.5 are hit; the one behind at -0.5, the one
    // too far at 1.6 and the one too high at 0.7 are not, which gives 0 and 2. Rows with a limit
    // add a monster that is in range but comes too late in the list, such as 1, 1 in the knight's
    // main skill after three hits.
    const AreaCase cases[] = {
        {"knight strike ahead", HT::Qishi, 1, true, 1,
         {{1, 0, 0}, {-0.5f, 0, 0}, {1.4f, 0.5f, 0}, {1.6f, 0, 0}, {1, 0.7f, 0}}, {0, 2}},
        {"knight strike facing left", HT::Qishi, 1, false, 1, {{-1, 0, 0}, {1, 0, 0}}, {0}},
        {"knight dash from 0.5 behind to 3 ahead", HT::Qishi, 3, true, 1,
         {{-0.4f, 0, 0}, {-0.6f, 0, 0}, {2.9f, 1, 0}, {3.05f, 0, 0}, {1, 1.2f, 0}}, {0, 2}},
        {"knight dash facing left", HT::Qishi, 3, false, 1, {{0.4f, 0, 0}, {-2.9f, 0, 0}, {0.6f, 0, 0}}, {0, 1}},
        {"knight main skill: first three within 2", HT::Qishi, 4, true, 1,
         {{2.5f, 0, 0}, {0.5f, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {1, 2, 3}},
        {"earth dragon strike", HT::Dilong, 1, true, 1, {{1, 0.5f, 0}, {1.5f, 0, 0}}, {0}},
        {"earth dragon skill 32", HT::Dilong, 32, true, 1, {{2.9f, 1.4f, 0}, {3, 0, 0}}, {0}},
        {"sky dragon beam", HT::Tianlong, 4, false, 1, {{-14, 2.4f, 0}, {-14.6f, 0, 0}, {1, 0, 0}}, {0}},
        {"iron giant: first three in 2 x 1.1", HT::Tiejuren, 1, true, 1,
         {{0.5f, 0, 0}, {1, 1, 0}, {1.9f, 0, 0}, {1, 0, 0}}, {0, 1, 2}},
        {"ancient skill 2", HT::Yuangu, 2, true, 1, {{2, 0.5f, 0}, {2.2f, 0, 0}}, {0}},
        {"ancient main skill", HT::Yuangu, 4, true, 1, {{1.9f, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0.5f, 0}}, {0, 1, 2}},
        {"heavy sword strike", HT::Zhongjian, 1, true, 1, {{1.4f, 0, 0}, {1.6f, 0, 0}}, {0}},
        {"heavy slash below level 4", HT::Zhongjian, 3, true, 3, {{2, 0.5f, 0}, {2.2f, 0, 0}}, {0}},
        {"soldier strike", HT::Bing_jian, 1, true, 1, {{1.9f, 1, 0}, {2.1f, 0, 0}}, {0}},
        {"sniper events do nothing", HT::Jujishou, 1, true, 1, {{0.5f, 0, 0}}, {}},
        {"mage reacts to skill 4 only", HT::Fashi, 1, true, 1, {{0.5f, 0, 0}}, {}},
        {"soldiers react to skill 1 only", HT::Bing_gong, 2, true, 1, {{0.5f, 0, 0}}, {}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto gs = place(c.monsters);
        spm->receiveSkillMessage(sender, record(c.ht, c.skill, {0, 0, 0}, c.right, c.lv));
        EXPECT_EQ(hits(gs), c.hit);
    }
}

TEST_F(SkillHub, KnightMainSkillReachesFurtherFromItsThirdLevel) {
    for (int lv : {2, 3}) {
        SCOPED_TRACE(lv);
        // This saved level sets the reach, not the level in the event, which stays 1.
        sd->s_dataObj(HT::Qishi)->skill_3_lv = lv;
        const auto gs = place({{2.5f, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        spm->receiveSkillMessage(sender, record(HT::Qishi, 4, {0, 0, 0}, true));
        // At level 2 the monster at 2.5 is out of reach and the other three are hit. At level 3 it
        // is in reach and first in the list, so it takes one of the three hits and the last
        // monster gets none.
        EXPECT_EQ(hits(gs), lv >= 3 ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(SkillHub, KnightHoldTakesTheLivingMonsterFurthestLeft) {
    auto gs = place({{5, 0, 0}, {3, 1, 0}, {25, 0, 0}, {2, 0, 0}});
    // The dead one at x 2 is further left than the one at x 3, so it must be passed over.
    gs[3]->_life_now = 0;
    spm->receiveSkillMessage(sender, record(HT::Qishi, 6, {0, 0, 0}, true));
    EXPECT_EQ(hits(gs), std::vector<int>{1});
    gs = place({{25, 0, 0}, {21, 0, 0}});
    spm->receiveSkillMessage(sender, record(HT::Qishi, 6, {0, 0, 0}, true));
    // Both stand far to the right, at 25 and 21, and here the first in the list is taken although
    // the other is further left.
    EXPECT_EQ(hits(gs), std::vector<int>{0});
    // Nothing to hit: the hold finds no monster and fails quietly.
    place({});
    EXPECT_NO_THROW(spm->receiveSkillMessage(sender, record(HT::Qishi, 6, {0, 0, 0}, true)));
    EXPECT_TRUE(spm->guaiStructList.empty());
}

TEST_F(SkillHub, SkyDragonStormSkipsDeadAndOutsideMonstersUpToItsLimit) {
    struct Case {
        int lv;
        std::vector<int> hit;
    };
    for (const Case& c : {Case{1, {0, 3, 4, 5}}, Case{2, {0, 3, 4, 5, 6, 7}}, Case{5, {0, 3, 4, 5, 6, 7, 8, 9}}}) {
        SCOPED_TRACE(c.lv);
        // Index 0 is in the area, 1 is killed below and 2 is too high. Indexes 3 to 10 run from x
        // -3 to 0.5 inside the area, and 11 is too far right. Level 5 fills its eight hits with 0
        // and 3 to 9, so 10 is left out by the limit alone.
        std::vector<Vec3> at = {{1, 0, 0}, {2, 0, 0}, {0, 5.9f, 0}};
        for (int i = 0; i < 8; ++i) at.push_back({-3.f + static_cast<float>(i) * 0.5f, 1, 0});
        at.push_back({11.5f, 0, 0});
        auto gs = place(at);
        gs[1]->_life_now = 0;
        spm->receiveSkillMessage(sender, record(HT::Tianlong, 2, {0, 0, 0}, true, c.lv));
        EXPECT_EQ(hits(gs), c.hit);
    }
}

TEST_F(SkillHub, SelectionDeselectsOthersAndHitsNothing) {
    const auto gs = place({{0.5f, 0, 0}});
    spm->receiveSkillMessage(sender, record(HT::Qishi, 5, {0, 0, 0}, true));
    EXPECT_TRUE(hits(gs).empty());
    EXPECT_EQ(spm->testInt, 0);
}

TEST_F(SkillHub, SwordWaveFliesFromBesideTheKnight) {
    place({});
    spm->receiveSkillMessage(sender, record(HT::Qishi, 2, {1, 2, 3}, true));
    // The wave starts 0.2 to the side the knight faces, 0.4 higher and 0.3 less in z; from 1, 2, 3
    // that is 1.2 or 0.8, 2.4 and 2.7. Facing left also flips the sign of the x scale.
    spm->receiveSkillMessage(sender, record(HT::Qishi, 2, {1, 2, 3}, false));
    const auto waves = named("jianqi");
    ASSERT_EQ(waves.size(), 2u);
    const Vec3 a = waves[0]->transform()->position(), b = waves[1]->transform()->position();
    EXPECT_FLOAT_EQ(a.x, 1.2f);
    EXPECT_FLOAT_EQ(b.x, 0.8f);
    EXPECT_FLOAT_EQ(a.y, 2.4f);
    EXPECT_FLOAT_EQ(a.z, 2.7f);
    EXPECT_FLOAT_EQ(waves[0]->transform()->localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(waves[1]->transform()->localScale().x, -2.5f);
}

TEST_F(SkillHub, SmallDragonsFollowTheSavedSecondSkillLevel) {
    place({});
    for (int q : {3, 4}) {
        SCOPED_TRACE(q);
        sd->s_dataObj(HT::Dilong)->skill_2_lv = q;
        auto e = record(HT::Dilong, 31, {10, 0, 0}, false);
        // Dragons from the round before are still there, so each round counts from this number.
        const std::size_t before = named("mini_dl").size();
        spm->receiveSkillMessage(sender, e);
        // The event was sent facing left; the hub writes true into the caller's own record.
        EXPECT_TRUE(e->skill_ToRight);
        // By 0.25 s level 3 has sent no dragon and level 4 has sent one; by 1.45 s they have sent
        // four and eight.
        stepSeconds(0.25);
        const std::size_t early = named("mini_dl").size() - before;
        stepSeconds(1.2);
        const std::size_t all = named("mini_dl").size() - before;
        EXPECT_EQ(early, q < 4 ? 0u : 1u);
        EXPECT_EQ(all, q < 4 ? 4u : 8u);
        for (engine::GameObject* d : named("mini_dl")) {
            // Positions are checked as a range: with the event at x 10, dragons start 3 to 7 to
            // its left and within 3 above or below.
            const Vec3 p = d->transform()->position();
            EXPECT_TRUE(p.x > 3 && p.x <= 7 && p.y >= -3 && p.y < 3) << p.x << " " << p.y;
            EXPECT_FLOAT_EQ(d->transform()->localScale().x, 0.8f);
        }
    }
}

TEST_F(SkillHub, LittleDragonFireballs) {
    place({});
    spm->receiveSkillMessage(sender, record(HT::Xiaolong, 1, {0, 0, 0}, false, 6));
    ASSERT_EQ(named("dan_xl").size(), 1u);
    EXPECT_FLOAT_EQ(named("dan_xl")[0]->transform()->localScale().x, -0.8f);
    spm->receiveSkillMessage(sender, record(HT::Xiaolong, 1, {0, 0, 0}, false, 7));
    const auto shots = named("dan_xl");
    // One shot from level 6 and three from level 7; index 0 belongs to the first call.
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_FLOAT_EQ(shots[1]->transform()->localScale().x, -0.8f);  // the straight one, mirrored
    EXPECT_FLOAT_EQ(shots[2]->transform()->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(shots[3]->transform()->localScale().x, 0.8f);
}

TEST_F(SkillHub, SkyDragonSummonsLittleDragonsOffTheField) {
    place({});
    sender->transform()->setPosition({2, 1, 0});
    // Level 3 calls one dragon and level 4 two more. From the sender at 2, 1 the first starts 1
    // lower, and the last 1 to the right and 1.5 higher.
    spm->receiveSkillMessage(sender, record(HT::Tianlong, 3, {0, 0, 0}, true, 3));
    ASSERT_EQ(spm->heroListOffline.size(), 1u);
    spm->receiveSkillMessage(sender, record(HT::Tianlong, 3, {0, 0, 0}, true, 4));
    ASSERT_EQ(spm->heroListOffline.size(), 3u);
    EXPECT_EQ(spm->heroListOffline[0].heroType, static_cast<int>(HT::Xiaolong));
    const Vec3 p0 = spm->heroListOffline[0].obj->transform()->position();
    const Vec3 p2 = spm->heroListOffline[2].obj->transform()->position();
    EXPECT_FLOAT_EQ(p0.y, 0);
    EXPECT_FLOAT_EQ(p0.z, -1);
    EXPECT_FLOAT_EQ(p2.x, 3);
    EXPECT_FLOAT_EQ(p2.y, 2.5f);
}

TEST_F(SkillHub, TornadoAndBladeStartBesideTheHero) {
    place({});
    spm->receiveSkillMessage(sender, record(HT::Tianlong, 1, {0, 0, 0}, false));
    spm->receiveSkillMessage(sender, record(HT::Tiejuren, 4, {0, 0, 0}, true));
    ASSERT_EQ(named("longjuan").size(), 1u);
    ASSERT_EQ(named("huixuan").size(), 1u);
    EXPECT_FLOAT_EQ(named("longjuan")[0]->transform()->position().x, -0.2f);
    EXPECT_FLOAT_EQ(named("huixuan")[0]->transform()->position().x, 0.5f);
    EXPECT_FLOAT_EQ(named("huixuan")[0]->transform()->position().y, 0.6f);
}

TEST_F(SkillHub, SkillObjectsWithoutATemplateAreNotLaunched) {
    place({});
    spm->jianqi = engine::Prefab();
    spm->longjuan = engine::Prefab();
    spm->xiaolong = engine::Prefab();
    EXPECT_NO_THROW(spm->receiveSkillMessage(sender, record(HT::Qishi, 2, {0, 0, 0}, true)));
    EXPECT_NO_THROW(spm->receiveSkillMessage(sender, record(HT::Tianlong, 1, {0, 0, 0}, true)));
    EXPECT_NO_THROW(spm->receiveSkillMessage(sender, record(HT::Tianlong, 3, {0, 0, 0}, true, 5)));
    EXPECT_TRUE(named("jianqi").empty());
    EXPECT_TRUE(named("longjuan").empty());
    EXPECT_TRUE(spm->heroListOffline.empty());
}

TEST_F(SkillHub, HeavySlashThrowsSixShardsFromItsFourthLevel) {
    registerEffectTemplates(engine());
    engine::GameObject* fx = engine().createObject("EffectManager");
    fx->setTag(GameData::tagEff);
    fx->addComponent<EffectManager>();
    // The director was made in SetUp, before this manager existed, so it is handed over here.
    spm->effMgr = fx->getComponent<EffectManager>();
    // This monster lies inside the slash when the hero faces right, so it would be hit if the
    // direction were ignored.
    const auto gs = place({{2, 0.5f, 0}});
    sender->transform()->setPosition({0, 0, 0});
    spm->receiveSkillMessage(sender, record(HT::Zhongjian, 3, {0, 0, 0}, false, 3));
    EXPECT_TRUE(named("eff2_12").empty());
    spm->receiveSkillMessage(sender, record(HT::Zhongjian, 3, {0, 0, 0}, false, 4));
    const auto shards = named("eff2_12");
    ASSERT_EQ(shards.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(shards[i]->transform()->position().x, -1);
        // The shards come in two halves: the last three are turned upside down by a negative y
        // scale.
        EXPECT_EQ(shards[i]->transform()->localScale().y < 0, i >= 3) << i;
    }
    EXPECT_TRUE(hits(gs).empty()) << "the slash itself faces left";
}

}  // namespace
