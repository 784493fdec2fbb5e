// Waves read from the wave table, their schedule, birth points and formations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "tests/battle_waves/WavesFixture.h"

namespace {

using Mod = GameData::RoundMod;

// Replaces the shipped wave table with five rows, all for chapter 1 and wave 1, so a test picks
// its row by the round it passes to makeDirector. Monsters, amounts and delays are lists split by
// a backslash and matched by position: row 100101 gives three of monster 8, two of 1 and one of
// 19, all in formation 2. A row changed here changes the counts, indices and times expected below.
class WaveTable : public WavesTest {
protected:
    std::string waveTable() const override {
        return "100101,1,1,1,1,8\\1\\19,3\\2\\1,2,0\\4\\6\n"
               "100501,1,5,1,1,4\\8,2\\1,1,0\\0\n"
               "100601,1,6,1,1,45\\23\\24,1\\2\\1,1,0\\0\\0\n"
               "100701,1,7,1,1,8\\8,1,1,0\\0\n"
               "100801,1,8,1,1,8\\1,2\\2,1,0\\0\n";
    }
};

// The delay kept in each group is the raw cell, 0, 4 and 6, not the running sum; the summing shows
// only once the wave is scheduled.
TEST_F(WaveTable, ReadsOneGroupPerMonsterEntryInTableOrder) {
    makeDirector(Mod::kapai, 1, 1);
    spm->initGuaiList(1, 1, 1);
    ASSERT_EQ(spm->guaiCfgLs.size(), 3u);
    const int expect[3][4] = {{8, 3, 0, 2}, {1, 2, 4, 2}, {19, 1, 6, 2}};
    for (int i = 0; i < 3; ++i) {
        const GuaiCfgBean& b = spm->guaiCfgLs[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.gtInt, expect[i][0]);
        EXPECT_EQ(b.guaiNum, expect[i][1]);
        EXPECT_FLOAT_EQ(b.delay, static_cast<float>(expect[i][2]));
        EXPECT_EQ(b.zhenType, expect[i][3]);
        EXPECT_EQ(b.gt, 0);
    }
}

// A good load first fills the list, so an empty list after the throw shows that the old groups are
// dropped before the bad row is refused. The counters get values that no row here would produce,
// so a partial update would be noticed.
TEST_F(WaveTable, MissingRowOrShortCellRaisesAndChangesNothing) {
    makeDirector(Mod::kapai, 1, 1);
    spm->initGuaiList(1, 1, 1);
    sd->guaiNumWave = 4;
    sd->guaiDieNumWave = 1;
    EXPECT_THROW(spm->initGuaiList(1, 7, 1), std::runtime_error);  // one amount for two monsters
    EXPECT_TRUE(spm->guaiCfgLs.empty());
    EXPECT_ANY_THROW(spm->testAddGuai(1, 9, 1));                     // no such row
    EXPECT_EQ(sd->guaiNumWave, 4);
    EXPECT_EQ(sd->guaiDieNumWave, 1);
}

TEST_F(WaveTable, GroupsAppearAfterTheirRunningDelays) {
    makeDirector(Mod::kapai, 1, 1);
    stepFrames(1);  // set-up: the wave is scheduled
    EXPECT_EQ(sd->guaiNumWave, 6);
    EXPECT_EQ(live(), 0);
    stepFrames(1);  // a wait of 0 s ends on the next frame
    EXPECT_EQ(live(), 3);
    // Each delay counts from the group before it: the second group is due at 4 s and the third at
    // 4 + 6 = 10 s. The steps look just before and just after each moment, at about 3.8, 4.2, 9.8
    // and 10.2 s.
    stepSeconds(3.8);
    EXPECT_EQ(live(), 3);
    stepSeconds(0.4);
    EXPECT_EQ(live(), 5);
    stepSeconds(5.6);
    EXPECT_EQ(live(), 5);
    stepSeconds(0.4);
    EXPECT_EQ(live(), 6);
    EXPECT_EQ(spm->guaiStructList[0].guiaType, static_cast<int>(GameData::GuaiType::SlameHg));
    EXPECT_EQ(spm->guaiStructList[3].guiaType, static_cast<int>(GameData::GuaiType::SlameHg_xiao));
    EXPECT_EQ(spm->guaiStructList[5].guiaType, static_cast<int>(GameData::GuaiType::SlameHg_big));
    // The template names its objects "plain", so this name must have been given by the director
    // when it spawned the monster.
    EXPECT_EQ(spm->guaiStructList[0].obj->name(), "slHuang");
    EXPECT_TRUE(spm->tempList.empty());
}

TEST_F(WaveTable, TwoGroupsWithoutDelayComeTogetherInTheirOwnFormations) {
    makeDirector(Mod::kapai, 1, 8);
    stepFrames(2);
    ASSERT_EQ(live(), 4);
    // Two members of a group of two take two different slots of five.
    for (int g = 0; g < 2; ++g) {
        // Groups are appended in table order, so members 0 and 1 belong to the first group and 2
        // and 3 to the second. Only partners are compared, because each group picks its own centre
        // and may overlap the other.
        const float y0 = spm->guaiStructList[static_cast<std::size_t>(2 * g)].obj->transform()->position().y;
        const float y1 = spm->guaiStructList[static_cast<std::size_t>(2 * g + 1)].obj->transform()->position().y;
        EXPECT_NE(y0, y1);
    }
}

TEST_F(WaveTable, KindsWithoutATemplateCreateNothingButStayOwed) {
    makeDirector(Mod::kapai, 1, 5);  // monster number 4 is a blue slime: no wave template
    stepFrames(2);
    EXPECT_EQ(live(), 1);
    EXPECT_EQ(sd->guaiNumWave, 3);
    // The wave counted 2 + 1 = 3 monsters, and the two without a template never appear. After this
    // kill the list is empty but two are still owed, so an empty field alone must not end the
    // wave.
    kill(spm->guaiStructList[0].obj.get());
    stepSeconds(5);
    EXPECT_EQ(owed(), 2);
    EXPECT_EQ(logCount("胜利胜1111111111111111111111111111"), 0);
}

TEST_F(WaveTable, BossesKeepTheirBirthPointReapersStandInTheFormation) {
    makeDirector(Mod::kapai, 1, 6);
    stepFrames(2);
    ASSERT_EQ(live(), 4);
    const engine::Vec3 boss = spm->guaiStructList[0].obj->transform()->position();
    EXPECT_EQ(spm->guaiStructList[0].guiaType, static_cast<int>(GameData::GuaiType::BossZuandi));
    EXPECT_EQ(spm->guaiStructList[0].obj->name(), "BossZuandi");
    // The lower bound of a random range can be drawn and gets a small tolerance for float
    // rounding, while the upper bound is exclusive. The boss also keeps z at 0, whereas formation
    // members get a z derived from their centre row.
    EXPECT_GE(boss.x, 15.5f - 1e-4f);
    EXPECT_LT(boss.x, 17.5f);
    EXPECT_GE(boss.y, -1.2f - 1e-4f);
    EXPECT_LT(boss.y, 1.2f);
    EXPECT_FLOAT_EQ(boss.z, 0);
    for (std::size_t i = 1; i < 4; ++i) {
        const engine::Vec3 p = spm->guaiStructList[i].obj->transform()->position();
        EXPECT_FLOAT_EQ(p.x, 16.5f) << i;
        EXPECT_NE(p.z, 0) << i;
    }
}

struct FormCase {
    int n;
    float f;
    int m;
};

// Fills tempList by hand and lets setPosByZhen place it, then works back from the positions to the
// centre row and slot numbers. In each case n is the group size, f the spacing factor and m the
// number of slots; groups of one to three have spare slots, and from four on there is one slot per
// member.
TEST_F(WaveTable, FormationSlotsAlternateAroundTheCentre) {
    makeDirector(Mod::kapai, 1, 1);
    const FormCase cases[] = {{1, 2.2f, 3}, {2, 1.9f, 5}, {3, 1.9f, 5}, {4, 1.4f, 4}, {5, 1.4f, 5},
                              {6, 1.2f, 6}, {7, 1.1f, 7}, {8, 1.1f, 8}, {9, 1, 9},     {12, 1, 12}};
    // A tenth of the height of the birth rectangle that the fixture sets, 6.2 x 0.1 = 0.62, is the
    // unit for both row and slot distances. With four members the slots are 0.62 x 1.4 = 0.868
    // apart.
    const float s = (3 - -3.2f) * 0.1f;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<engine::GameObject*> members;
        for (int i = 0; i < c.n; ++i) {
            members.push_back(engine().createObject("m"));
            spm->tempList.emplace_back(members.back());
        }
        spm->setPosByZhen(0);
        EXPECT_TRUE(spm->tempList.empty());
        // The centre is one of three rows; every member stands on a slot of it.
        const float z0 = members[0]->transform()->position().z;
        // Inverts z = 0.1 + 0.12 x centre, which all members share. The three possible centres are
        // -0.1, 0.086 and 0.272.
        const float cy = (z0 - 0.1f) / 0.12f;
        bool rowOk = false;
        for (int r = 0; r < 3; ++r) rowOk = rowOk || std::fabs(cy - (-0.1f + s * static_cast<float>(r) * 0.3f)) < 1e-3f;
        EXPECT_TRUE(rowOk) << cy;
        std::set<int> used;
        for (engine::GameObject* m : members) {
            const engine::Vec3 p = m->transform()->position();
            EXPECT_FLOAT_EQ(p.x, 16.5f);
            EXPECT_FLOAT_EQ(p.z, z0);
            const float steps = (p.y - cy) / (s * c.f);
            const int k = static_cast<int>(std::lround(steps));
            EXPECT_NEAR(steps, static_cast<float>(k), 1e-3f);
            // Slot i sits k = i / 2 steps above (even i) or (i + 1) / 2 below (odd i).
            const int slot = k >= 0 ? 2 * k : -2 * k - 1;
            EXPECT_LT(slot, c.m);
            EXPECT_TRUE(used.insert(slot).second) << "two members on one slot";
        }
        if (c.n >= 4) {
            EXPECT_EQ(static_cast<int>(used.size()), c.m);
        }
        for (engine::GameObject* m : members) engine().destroy(m);
        stepFrames(1);
    }
}

// The points are random, so 200 draws are checked against half-open bands.
TEST_F(WaveTable, BirthPointsLieInTheirBands) {
    makeDirector(Mod::kapai, 1, 1);
    for (int i = 0; i < 200; ++i) {
        const engine::Vec3 a = spm->getRandomBornPos2();
        EXPECT_TRUE(a.x >= 15.5f - 1e-4f && a.x < 17.5f && a.y >= -2.5f - 1e-4f && a.y < 3.5f && a.z == 0);
        const engine::Vec3 b = spm->getRandomBornMid();
        EXPECT_TRUE(b.y >= -1.2f - 1e-4f && b.y < 1.2f);
        const engine::Vec3 c = spm->getRandomBornFar();
        EXPECT_TRUE(c.x >= 20 - 1e-4f && c.x < 22);
        const engine::Vec3 d = spm->getRandomBornFarFar();
        EXPECT_TRUE(d.x >= 46 - 1e-4f && d.x < 48);
    }
}

}  // namespace
