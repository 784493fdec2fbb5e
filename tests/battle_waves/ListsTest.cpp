// Battle set-up by mode, monsters added in mid-battle, soldiers and the live lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/battle_waves/WavesFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;
using HT = GameData::HeroType;
using GT = GameData::GuaiType;

// Follows the director's bookkeeping through a battle: which heroes wait off the field, which
// units stand on it, which monsters are listed and how many the wave still owes. The tests build a
// director for a mode, scene and round, step frames for the set-up and the first monsters, then
// call the director directly and compare the lists before and after. New entries go to the back,
// so added monsters are found by index after the two that the wave has already put out.
class Lists : public WavesTest {
protected:
    // The second and third columns match the scene and round given to makeDirector, and each pair
    // used here has a row: 1 and 2, 1 and 1, 3 and 2. A mode that starts no wave therefore does
    // not do so for want of a row.
    std::string waveTable() const override {
        return "100201,1,2,3,1,8,2,1,0\n"
               "100202,1,2,3,2,8,2,1,0\n"
               "100203,1,2,3,3,8,2,1,0\n"
               "100101,1,1,9,1,1,3,1,0\n"
               "300201,3,2,1,1,8,1,1,0\n";
    }
};

// One mode with what its set-up must give: offline is the number of heroes waiting off the field,
// and waveStarted covers both the count owed and the monsters seen a second later.
struct ModeCase {
    const char* name;
    Mod mode;
    int scene;
    bool firstBattle;
    std::size_t offline;
    bool waveStarted;
};

class ListsByMode : public Lists, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ListsByMode, SetUpByMode) {
    const ModeCase& c = GetParam();
    makeDirector(c.mode, c.scene, c.firstBattle ? 1 : 2, c.firstBattle);
    // Set after the director is made but still in time, as its set-up runs in the frame stepped
    // next.
    sd->mysaveData.ifTchNe6 = false;
    stepFrames(1);
    EXPECT_EQ(spm->heroListOffline.size(), c.offline);
    EXPECT_TRUE(spm->heroListOnline.empty());
    EXPECT_EQ(sd->guaiNumWave > 0, c.waveStarted);
    EXPECT_FALSE(button->activeSelf());
    stepSeconds(1);
    EXPECT_EQ(live() > 0, c.waveStarted);
    EXPECT_EQ(spm->heroTag, "Qishi");
    EXPECT_FLOAT_EQ(spm->nearSkillRange, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ListsByMode,
                         ::testing::Values(ModeCase{"card", Mod::kapai, 1, false, 0, true},
                                           ModeCase{"basic", Mod::basic, 1, false, 8, true},
                                           ModeCase{"defence", Mod::fangxian, 1, false, 8, true},
                                           ModeCase{"singleHero", Mod::singHero, 1, false, 8, true},
                                           ModeCase{"firstBattle", Mod::basic, 1, true, 8, false},
                                           ModeCase{"crystalWar", Mod::cryWar, 3, false, 8, false}),
                         CaseName{});

TEST_F(Lists, DefenceHintWithoutALessonPanelNeverPausesTheGame) {
    makeDirector(Mod::fangxian, 1, 2);
    sd->mysaveData.ifTchNe6 = true;
    stepFrames(2);  // set-up, then the first summons one frame later
    stepSeconds(2);
    EXPECT_GT(engine().time().timeScale(), 0);
}

TEST_F(Lists, NoDefenceHintOnceSeen) {
    makeDirector(Mod::fangxian, 1, 2);
    sd->mysaveData.ifTchNe6 = false;
    stepSeconds(2);
    EXPECT_GT(engine().time().timeScale(), 0);
}

TEST_F(Lists, HeroesWaitOffTheFieldNamedByTheirTags) {
    makeDirector(Mod::basic, 1, 2);
    stepFrames(1);
    ASSERT_EQ(spm->heroListOffline.size(), 8u);
    const HT order[] = {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren,
                        HT::Yuangu, HT::Jujishou, HT::Fashi, HT::Zhongjian};
    // The waiting places form two rows: Qishi, Dilong and Tianlong at y -1, the other five at y
    // -4.
    for (std::size_t i = 0; i < 8; ++i) {
        const SpawnManager::HeroStruct& h = spm->heroListOffline[i];
        EXPECT_EQ(h.heroType, static_cast<int>(order[i]));
        EXPECT_EQ(h.obj->name(), CommonSet::GetHeroTag(order[i]));
        const engine::Vec3 p = h.obj->transform()->position();
        EXPECT_FLOAT_EQ(p.x, -15);
        EXPECT_FLOAT_EQ(p.y, i < 3 ? -1.f : -4.f);
    }
}

TEST_F(Lists, SplitSlimesBatsAndSpidersAreOwedByTheWave) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    const int owed0 = sd->guaiNumWave;
    spm->addTwoSlm(static_cast<int>(GT::SlameHg_xiao), 3, 1, 0);
    spm->addTwoSlm(static_cast<int>(GT::SlameRed_xiao), 3, 1, 0);
    spm->addBfShi(static_cast<int>(GT::BianfuShi), 5, 0.5f, 0);
    EXPECT_EQ(sd->guaiNumWave, owed0 + 5);
    // Two wave monsters, two slimes from each of the two calls and one bat make seven; the wave's
    // pair keeps indexes 0 and 1.
    ASSERT_EQ(live(), 7);
    EXPECT_EQ(spm->guaiStructList[2].obj->name(), "slHuang_xiao");
    EXPECT_EQ(spm->guaiStructList[3].guiaType, static_cast<int>(GT::SlameHg_xiao));
    EXPECT_EQ(spm->guaiStructList[4].obj->name(), "slmRedxiao");
    EXPECT_EQ(spm->guaiStructList[5].guiaType, static_cast<int>(GT::SlameRed_xiao));
    EXPECT_EQ(spm->guaiStructList[6].obj->name(), "bianfuShi");
    EXPECT_EQ(spm->guaiStructList[6].guiaType, static_cast<int>(GT::BianfuShi));

    spm->zhaoSpider(2, 0, 0);
    // The spiders come one after another: the first after one frame, the other four within the
    // next 0.45 s.
    stepFrames(1);
    EXPECT_EQ(live(), 8);
    stepSeconds(0.45);
    ASSERT_EQ(live(), 12);
    EXPECT_EQ(sd->guaiNumWave, owed0 + 10);
    // Places around the summoning point 2, 0: below, below left, left, right, then below again, so
    // two spiders share a spot.
    const float expect[5][2] = {{2, -1}, {1, -1}, {1, 0}, {3, 0}, {2, -1}};
    for (int i = 0; i < 5; ++i) {
        const auto& g = spm->guaiStructList[static_cast<std::size_t>(7 + i)];
        EXPECT_EQ(g.obj->name(), "spider");
        EXPECT_EQ(g.guiaType, static_cast<int>(GT::zhizhu_xiao));
        const engine::Vec3 p = g.obj->transform()->position();
        EXPECT_FLOAT_EQ(p.x, expect[i][0]) << i;
        EXPECT_FLOAT_EQ(p.y, expect[i][1]) << i;
        EXPECT_FLOAT_EQ(p.z, -1) << i;
    }
    spm->BosszhaoSpider(0, 0, 0);
    stepSeconds(0.6);
    // The boss variant brings six spiders, from 12 to 18, and the last one starts at 1, -1 from
    // its point.
    EXPECT_EQ(live(), 18);
    const engine::Vec3 last = spm->guaiStructList.back().obj->transform()->position();
    EXPECT_FLOAT_EQ(last.x, 1);
    EXPECT_FLOAT_EQ(last.y, -1);
}

TEST_F(Lists, UnshieldedGiantTakesThePlaceOfTheShieldedOne) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    engine::GameObject* shielded = spm->guaiStructList[0].obj.get();
    // The swap must leave this count alone: one monster leaves the list and one enters it, and
    // neither is a kill.
    const int owedBefore = owed();
    spm->dunJuChange(shielded->instanceId(), {4, 1, 0}, 500, 120);
    ASSERT_EQ(live(), 2);
    EXPECT_FALSE(spm->ifInGuaiLs(shielded->instanceId()));
    const auto& giant = spm->guaiStructList.back();
    EXPECT_EQ(giant.obj->name(), "FengJuRen");
    EXPECT_EQ(giant.guiaType, static_cast<int>(GT::FengJuRen));
    EXPECT_FLOAT_EQ(giant.obj->transform()->position().x, 4);
    EXPECT_EQ(owed(), owedBefore);
    // Killing it counts once, as the shielded one would have.
    kill(giant.obj.get());
    EXPECT_EQ(owed(), owedBefore - 1);
}

TEST_F(Lists, SoldiersByKind) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(1);
    const std::pair<HT, const char*> kinds[] = {{HT::Bing_jian, "bing_jian"},   {HT::Bing_juren, "bing_juren"},
                                                {HT::Bing_gong, "bing_gong"},   {HT::Bing_qiang, "bing_qiang"},
                                                {HT::Bing_yeman, "bing_yeman"}, {HT::Bing_mofa, "bing_mofa"}};
    for (const auto& [kind, name] : kinds) {
        engine::GameObject* b = spm->createBing(kind);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->name(), name);
        EXPECT_EQ(spm->heroListOnline.back().obj.get(), b);
        EXPECT_EQ(spm->heroListOnline.back().heroType, static_cast<int>(kind));
    }
    // Kinds that are not soldiers give null and leave the list alone, which the final count of six
    // confirms.
    EXPECT_EQ(spm->createBing(HT::Qishi), nullptr);
    EXPECT_EQ(spm->createBing(HT::Card_skill), nullptr);
    EXPECT_EQ(spm->heroListOnline.size(), 6u);
}

TEST_F(Lists, HeroListOperations) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    engine::GameObject* a = engine().createObject("a");
    engine::GameObject* b = engine().createObject("b");
    spm->reAddHeroInLs1(a, HT::Qishi);
    spm->reAddHeroInLs1(b, HT::Fashi);
    // The same hero may be listed twice: a, b, a becomes b, a once the first match is taken out.
    spm->reAddHeroInLs1(a, HT::Qishi);
    spm->reMoveHeroLs(a->instanceId());  // the first entry only
    ASSERT_EQ(spm->heroListOnline.size(), 2u);
    EXPECT_EQ(spm->heroListOnline[0].obj.get(), b);
    EXPECT_EQ(spm->heroListOnline[1].obj.get(), a);
    spm->reMoveHeroLs(123456);
    EXPECT_EQ(spm->heroListOnline.size(), 2u);

    spm->OffAllHero();
    EXPECT_FLOAT_EQ(a->transform()->position().x, -125);
    EXPECT_FLOAT_EQ(b->transform()->position().x, -125);

    engine::GameObject* g = spm->guaiStructList[0].obj.get();
    EXPECT_TRUE(spm->ifInGuaiLs(g->instanceId()));
    EXPECT_FALSE(spm->ifInGuaiLs(a->instanceId()));
    kill(g);
    EXPECT_FALSE(spm->ifInGuaiLs(g->instanceId()));
}

TEST_F(Lists, DestroyedMonstersReadAsMissingUntilRemoved) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    // Destroyed directly and not through kill, so the entry stays in the list with an empty
    // reference.
    engine().destroy(spm->guaiStructList[0].obj.get());
    stepFrames(1);
    EXPECT_EQ(spm->guaiStructList[0].obj.get(), nullptr);
    // An entry whose object is gone must not match id 0.
    EXPECT_FALSE(spm->ifInGuaiLs(0));
    spm->OnSuc();  // skips the missing entry
    EXPECT_EQ(live(), 2);
}

}  // namespace
