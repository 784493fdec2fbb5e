// Set-up by kind: table statistics, level factors, difficulty and wave,
// the per-kind values and the clips every kind plays.
#include <cmath>
#include <string>
#include <vector>

#include "tests/combat_monsters/MonstersFixture.h"

namespace {

// One row of the scaling table: the raw statistics and the two level factors that go into the
// tables, the difficulty and wave, and the values a monster spawned under them must show. hpAdd
// and atkAdd are text because setTables takes the factors as cell text.
struct ScaleCase {
    const char* name;
    int atk, hp, speed;
    const char* hpAdd;
    const char* atkAdd;
    GameData::EasyLv degree;
    int wave;
    int wantAtk;
    double wantLife;
    float wantSpeed;
};

// Expected values worked by hand from the scaling rules.
const ScaleCase kScale[] = {
    // 10 x 1.5 = 15, x 2; 100 x 1.5 = 150, x 4.8; 50 x 0.02 = 1.0, + 3 x 4 x 0.02.
    {"worked example, hard wave 3", 10, 100, 50, "1.5", "1.5", GameData::EasyLv::hard, 3, 30, 720, 1.24f},
    // Normal difficulty truncates after x 0.9: 15 -> 13; life x 1.6; + 1 x 2 x 0.02.
    {"normal truncates the attack", 15, 100, 50, "1", "1", GameData::EasyLv::com, 1, 13, 160, 1.04f},
    // Half factors truncate first: 7 -> 3, 101 -> 50; then hard: 6, 240.
    {"half factors truncate", 7, 101, 50, "0.5", "0.5", GameData::EasyLv::hard, 1, 6, 240, 1.08f},
    // Hell: 10 x 3.4 = 34; 100 x 5.8 x 1.6 = 928; + 2 x 5 x 0.02.
    {"hell wave 2", 10, 100, 50, "1", "1", GameData::EasyLv::diyu, 2, 34, 928, 1.2f},
};

}  // namespace

// The rows pin the order of rounding as well as the factors. In the half-factor row 7 x 0.5 is cut
// to 3 before hard doubles it to 6; cutting only at the end would give 7. Life likewise goes 101
// to 50 to 240, not 242.4.
TEST_F(MonstersTest, StatisticsScaleByLevelDifficultyAndWave) {
    for (const ScaleCase& c : kScale) {
        SCOPED_TRACE(c.name);
        setTables(c.atk, c.hp, c.speed, 7, c.hpAdd, c.atkAdd);
        sd->degree = c.degree;
        sd->nowWave = c.wave;
        // The tables, difficulty and wave are in place before the spawn, because the checks read
        // the new monster straight away with no update in between.
        GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
        EXPECT_EQ(g->herGong, c.wantAtk);
        EXPECT_NEAR(g->_life_begin, c.wantLife, 1e-6);
        EXPECT_NEAR(g->_life_now, c.wantLife, 1e-6);
        EXPECT_NEAR(g->speedStar, c.wantSpeed, 1e-5);
        // Compared with the monster's own start speed, not the table value, so this holds the rule
        // that a fresh monster moves at its unmodified speed.
        EXPECT_FLOAT_EQ(g->speed, g->speedStar);
    }
}

// The table gives this monster a plain attack of 10 and a magic attack of 25. Hard doubles the
// attack, so 50 shows that the magic value was taken; the plain one would give 20.
TEST_F(MonstersTest, MagicMonstersUseTheMagicAttack) {
    sd->guaiDataDic = ExcelData::parse("guaiData", guaiTable(10, 100, 50, 7, 1, 25));
    sd->degree = GameData::EasyLv::hard;
    GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
    EXPECT_TRUE(g->isMagic);
    EXPECT_EQ(g->herGong, 50);
}

// The halving is a whole-number division: 9 becomes 4 and a drop of 1 becomes 0. The basic and
// kapai rows guard against the cut reaching other modes.
TEST_F(MonstersTest, DefenceModeHalvesTheCoinDrop) {
    const struct {
        GameData::RoundMod mode;
        int drop, want;
    } cases[] = {
        {GameData::RoundMod::fangxian, 1, 0},
        {GameData::RoundMod::fangxian, 9, 4},
        {GameData::RoundMod::basic, 9, 9},
        {GameData::RoundMod::kapai, 7, 7},
    };
    for (const auto& c : cases) {
        sd->roundMod = c.mode;
        setTables(10, 100, 50, c.drop);
        EXPECT_EQ(spawn(G::SlameHg, {5, 1, 0})->priceZhao, c.want) << "drop " << c.drop;
    }
}

TEST_F(MonstersTest, KindValuesOfTheSetUpTable) {
    const struct {
        G kind;
        int gongType;
        float attackRange, searchRange, attackCd, effScal;
        bool ifDown;
    } cases[] = {
        {G::SlameHg, 1, 1.3f, 4.5f, 1.0f, 1, false},
        {G::SlameHg_big, 1, 1.7f, 4.5f, 0.5f, 2, false},
        {G::SlameRed_sup, 1, 1.7f, 4.5f, 0.5f, 2, false},
        {G::BianfuShi, 4, 1.4f, 4.5f, 1.0f, 1, false},
        {G::FengMo, 2, 14.1f, 14.5f, 1.0f, 1, false},
        {G::FengJuRen_dun, 1, 1.8f, 4.5f, 1.0f, 2, false},
        {G::HuoqiuJu, 3, 1.3f, 4.5f, 1.0f, 1, false},
        {G::RedChao, 5, 14.1f, 14.5f, 1.0f, 1, false},
        {G::Zuandi, 9, 1.5f, 4.5f, 0.5f, 2, true},
        {G::ZuandiLaser, 7, 14.1f, 14.5f, 1.0f, 1, true},
        {G::BossZuandi, 8, 1.6f, 6.5f, 1.0f, 2, true},
        {G::LanFly, 1, 1.4f, 4.5f, 1.0f, 1, false},
        {G::BossSlm, 1, 1.4f, 4.5f, 1.0f, 1, false},
    };
    // searchGao and npT are the same for the listed kinds, so they are checked against constants
    // and have no column in the table.
    for (const auto& c : cases) {
        SCOPED_TRACE(guaiKindName(c.kind));
        GuaiCtrl* g = spawn(c.kind, {5, 1, 0});
        EXPECT_EQ(g->_gongType, c.gongType);
        EXPECT_FLOAT_EQ(g->attackRange, c.attackRange);
        EXPECT_FLOAT_EQ(g->searchRange, c.searchRange);
        EXPECT_FLOAT_EQ(g->attackCd, c.attackCd);
        EXPECT_FLOAT_EQ(g->effScal, c.effScal);
        EXPECT_EQ(g->ifDown, c.ifDown);
        EXPECT_FLOAT_EQ(g->searchGao, 1.6f);
        EXPECT_EQ(g->npT, GameData::NpcTp::guai);
    }
}

TEST_F(MonstersTest, EveryKindHasItsClipsAnchorsAndLifeBar) {
    // Walks the enum by number, so it relies on the kinds being numbered without gaps from 0 to
    // BossZuandi. A kind numbered after BossZuandi is not visited until this bound moves.
    for (int k = 0; k <= static_cast<int>(G::BossZuandi); ++k) {
        const G kind = static_cast<G>(k);
        SCOPED_TRACE(guaiKindName(kind));
        GuaiCtrl* g = spawn(kind, {5, 1, 0});
        // ASSERT rather than EXPECT: the lines below dereference the pointer, so a failed spawn
        // has to end the test here.
        ASSERT_NE(g, nullptr);
        auto* anim = g->gameObject()->getComponent<engine::SkeletonAnimation>();
        ASSERT_NE(anim, nullptr);
        for (const std::string* clip : {&g->aniType_idle, &g->aniType_move, &g->aniType_skill, &g->aniType_skill2,
                                        &g->aniType_skill3, &g->aniType_skill4, &g->aniType_attack,
                                        &g->aniType_death, &g->aniType_not, &g->aniType_yes})
            EXPECT_GT(anim->durationOf(*clip), 0.0) << *clip;
        EXPECT_NE(g->guadian.get(), nullptr);
        EXPECT_NE(g->gd_xia.get(), nullptr);
        EXPECT_NE(g->gd_up.get(), nullptr);
        EXPECT_NE(g->xuetiao.get(), nullptr);
        EXPECT_NE(g->hong.get(), nullptr);
        EXPECT_FLOAT_EQ(g->model_per, g->transform()->localScale().x);
        // Holds in both directions: BianfuTou must have this object and each other kind must lack
        // it.
        EXPECT_EQ(g->bfChong.get() != nullptr, kind == G::BianfuTou);
        EXPECT_EQ(g->gameObject()->name(), monsterTemplateName(kind) + "(Clone)");
    }
}

TEST_F(MonstersTest, SlimeClipsAndTheCarrierDropPoint) {
    GuaiCtrl* slime = spawn(G::SlameLv, {5, 1, 0});
    EXPECT_EQ(slime->aniType_idle, "待机和移动");
    EXPECT_EQ(slime->aniType_move, "待机和移动");
    EXPECT_EQ(slime->aniType_attack, "攻击");
    GuaiCtrl* bomb = spawn(G::BianfuShi, {5, 1, 0});
    EXPECT_EQ(bomb->aniType_skill, "预警");
    EXPECT_EQ(bomb->aniType_death, "爆炸");
    // Twenty carriers are tried because one value says little about a range. touLent must be a
    // whole number of tenths from 0 to 4.9: 3.7 gives 37 and passes, 3.75 gives 37.5 and fails.
    // The tolerances absorb float error, as most tenths have no exact float form.
    for (int i = 0; i < 20; ++i) {
        GuaiCtrl* carrier = spawn(G::BianfuTou, {5, 1, 0});
        EXPECT_GE(carrier->touLent, 0.0f);
        EXPECT_LE(carrier->touLent, 4.9f + 1e-5f);
        const float tenths = carrier->touLent * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-3);
    }
}
