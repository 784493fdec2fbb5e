// Damage intake: the formula with armour break, the giants' sides, fixed
// values, kill chances, card hits, and death: counted once, paid on the next
// frame, removed from the live list, and the swallow.
#include "combat/EneBeDam.h"
#include "battle/GoldFly.h"
#include "combat/EffectTemplates.h"
#include "core/AudioManager.h"
#include "engine/Random.h"
#include "tests/combat_monsters/MonstersFixture.h"
#include "core/ColumnsHero.h"

namespace {

using H = GameData::HeroType;

// Where from lies relative to the monster at x = 5 decides the side of the hit, which matters for
// the shield giant.
AttackEventArgs hit(H kind, int skill, int damage, engine::Vec3 from, bool toRight = false) {
    AttackEventArgs e;
    e.hType = kind;
    e.skill_ID = skill;
    e.skill_damage = damage;
    e.skill_pos = from;
    e.skill_ToRight = toRight;
    return e;
}

}  // namespace

class DamageTest : public MonstersTest {
protected:
    // A monster with plenty of life at (5, 1), set up and started.
    GuaiCtrl* target(G kind, int hp = 100000) {
        // The last value, 7, is the coin price that the kill coin test expects in priceZhao.
        setTables(10, hp, 50, 7);
        GuaiCtrl* g = spawn(kind, {5, 1, 0});
        stepFrames(1);
        // The monster may have moved during its first frame. Putting it back keeps x = 3 on its
        // left and x = 7 on its right.
        g->transform()->setPosition({5, 1, 0});
        return g;
    }
    // The loss is counted from the starting life, so several hits on one monster add up.
    double lost(GuaiCtrl* g) const { return g->_life_begin - g->_life_now; }
    // The next result of CommonSet::byPersent(p) without drawing it.
    bool nextChance(int p) {
        // The probe takes a copy of the generator's state, so looking ahead leaves the engine's
        // own sequence untouched. The test is below p + 1: for p = 10 the values 0 to 10 succeed.
        engine::Random probe;
        probe.setState(engine().random().state());
        return probe.range(0, 100) < p + 1;
    }
    // Draws until the next chance of p per cent comes out as `want`.
    void forceChance(int p, bool want) {
        // Each pass throws away one draw with the same range as the chance itself. The limit of
        // 1000 keeps the loop finite, and the assertion then reports a failed search. Being in a
        // helper, it ends the helper and not the calling test.
        for (int i = 0; i < 1000 && nextChance(p) != want; ++i) engine().random().range(0, 100);
        ASSERT_EQ(nextChance(p), want);
    }
    // The count of job 5 goes up by one when a death is counted, so tests compare it with its
    // value before the hit.
    int killTask() { return sd->getJobDt(5)->fishNum; }
};

TEST_F(DamageTest, HitsByAttackerKindAndSkill) {
    const engine::Vec3 left{3, 1, 0};
    const engine::Vec3 right{7, 1, 0};
    // pojia is the armour break in force at the hit, and want is the life lost. 7 raised by a
    // fifth is 8.4 and lands as 8, a whole number. The little dragon's 7 gives 70 and not 84,
    // because the break does not touch it. Rows such as guiwu's show that some attackers use a
    // fixed value in place of the damage passed in.
    const struct {
        const char* name;
        G kind;
        AttackEventArgs e;
        int pojia;
        double want;
    } cases[] = {
        {"knight normal hit", G::SlameHg, hit(H::Qishi, 1, 7, left), 0, 7},
        {"armour break raises a hero hit by a fifth", G::SlameHg, hit(H::Qishi, 1, 7, left), 1, 8},
        {"the little dragon is not raised, x 10", G::SlameHg, hit(H::Xiaolong, 1, 7, left), 1, 70},
        {"shield giant ignores physical hits from its left", G::FengJuRen_dun, hit(H::Tiejuren, 1, 100, left), 0, 0},
        {"shield giant halves physical hits from its right", G::FengJuRen_dun, hit(H::Tiejuren, 1, 100, right), 0, 50},
        {"magic reaches the shield giant from either side", G::FengJuRen_dun, hit(H::ZhuShui, 1, 100, left), 0, 100},
        {"the giant takes a fifth of physical hits", G::FengJuRen, hit(H::Tiejuren, 1, 10, left), 0, 2},
        {"soldiers never hurt the shield giant", G::FengJuRen_dun, hit(H::Bing_jian, 1, 10, right), 0, 0},
        {"guiwu hits for 66", G::SlameHg, hit(H::Guiwu, 1, 5, left), 0, 66},
        {"circle tower hits for 116", G::SlameHg, hit(H::FuShui, 1, 5, left), 0, 116},
        {"crystal skill 11 hits for 99999", G::SlameHg, hit(H::ZhuShui, 11, 5, left), 0, 99999},
        {"built tower: its damage unraised", G::SlameHg, hit(H::Card_tower, 3, 40, left), 1, 40},
        {"an unknown skill does nothing", G::SlameHg, hit(H::Qishi, 9, 40, left), 0, 0},
        {"an unknown attacker does nothing", G::SlameHg, hit(H::Molong, 1, 40, left), 0, 0},
    };
    // A new monster per row makes each loss start from 0. Its life of 100000 just outlasts the
    // largest hit, 99999.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuaiCtrl* g = target(c.kind);
        // Setting the field directly needs no buff, so no timer can end the armour break during
        // the case.
        g->pojia = c.pojia;
        // The hit goes straight to the damage component here, while most other tests go through
        // beDamaged.
        g->gameObject()->getComponent<EneBeDam>()->eneBeDam(nullptr, c.e);
        EXPECT_NEAR(lost(g), c.want, 1e-6);
    }
}

TEST_F(DamageTest, CrystalSkillThreeAboveLevelFiveDoesNothing) {
    GuaiCtrl* g = target(G::SlameHg);
    AttackEventArgs e = hit(H::ZhuShui, 3, 50, {3, 1, 0});
    // Both hits land on the same monster, so the 60 below also relies on the first one taking
    // nothing. At level 2 the 50 damage becomes 60, and the monster is thrown as well.
    e.sjskLv = 6;
    g->beDamaged(nullptr, e);
    EXPECT_EQ(lost(g), 0);
    EXPECT_FALSE(g->isbeFei);
    e.sjskLv = 2;
    g->beDamaged(nullptr, e);
    EXPECT_NEAR(lost(g), 60, 1e-6);
    EXPECT_TRUE(g->isbeFei);
}

TEST_F(DamageTest, SoldierHitsUseTheirCardsAttack) {
    struct Case {
        H kind;
        int card;
        bool magic;
    };
    const Case cases[] = {{H::Bing_jian, 1, false}, {H::Bing_qiang, 2, false}, {H::Bing_gong, 3, false},
                          {H::Bing_mofa, 4, true},  {H::Bing_yeman, 5, false}, {H::Bing_juren, 6, false}};
    // The attacks 101 to 106 are all different, so a soldier reading another card's value would
    // fail. The damage of 1 in the event does not count: the magic soldier with card 4 takes 104.
    for (int card = 1; card <= 6; ++card) sd->card_Obj(card)->atk = 100 + card;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GuaiCtrl* g = target(G::SlameHg);
        g->beDamaged(nullptr, hit(c.kind, 1, 1, {3, 1, 0}));
        EXPECT_NEAR(lost(g), 100 + c.card, 1e-6);
        // Only the magic soldier's hit reaches the shield giant from its left.
        GuaiCtrl* giant = target(G::FengJuRen_dun);
        giant->beDamaged(nullptr, hit(c.kind, 1, 1, {3, 1, 0}));
        // Comparing the two booleans covers both directions: the magic hit must hurt the giant and
        // the others must not.
        EXPECT_EQ(lost(giant) > 0, c.magic);
    }
}

// A saved skill level the table has no row for (a damaged or edited save)
// never throws out of a hit: the nearest level of the table serves.
TEST_F(DamageTest, SkillLevelsOutsideTheTableUseTheNearestRow) {
    struct Case {
        int saved;
        int used;
    };
    // The table's rows run from 1 to 7: 0 and -3 use row 1, 8 and 99 use row 7. The 4 is an
    // ordinary level that must stay as it is.
    const Case cases[] = {{0, 1}, {-3, 1}, {8, 7}, {99, 7}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Skill id 3 takes its level from skill_2_lv, so this is the field to spoil.
        sd->s_dataObj(H::Qishi)->skill_2_lv = c.saved;
        const double per = CommonSet::strToFlo(sd->getSkillData(H::Qishi, c.used, 1, GameData::sk_zd_xishu));
        GuaiCtrl* g = target(G::SlameHg);
        EXPECT_NO_THROW(g->beDamaged(nullptr, hit(H::Qishi, 3, 100, {3, 1, 0})));
        // The coefficient is narrowed to float before the multiplication, and the tolerance is
        // wider here to absorb the rounding.
        EXPECT_NEAR(lost(g), static_cast<float>(per) * 100.0, 1e-3);
    }
}

TEST_F(DamageTest, UndergroundMonstersIgnoreEveryHit) {
    GuaiCtrl* g = target(G::Zuandi);
    // The kind must start underground, otherwise the hits below would prove nothing.
    ASSERT_TRUE(g->ifDown);
    // This skill takes 99999 from an ordinary monster, so a hit that got through could not be
    // missed.
    g->beDamaged(nullptr, hit(H::ZhuShui, 11, 5, {3, 1, 0}));
    g->beDamByCard(nullptr, CardEventArgs(16, 1, 500, 1, {3, 1, 0}));
    EXPECT_EQ(lost(g), 0);
    EXPECT_FALSE(g->dead);
}

TEST_F(DamageTest, SniperKillChanceFollowsTheDraw) {
    sd->s_dataObj(H::Jujishou)->skill_2_lv = 1;  // chance 10 below level 4
    for (const bool kill : {true, false}) {
        GuaiCtrl* g = target(G::SlameHg);
        // The draw is arranged after the monster is spawned and right before the hit, because a
        // draw in between would use it up.
        forceChance(10, kill);
        g->beDamaged(nullptr, hit(H::Jujishou, 3, 10, {3, 1, 0}));
        // 10 damage cannot empty a life of 100000, so reaching 0 can come only from the kill
        // chance.
        EXPECT_EQ(g->_life_now <= 0, kill);
        // The attacker is noted in both cases, even when the monster survives.
        EXPECT_EQ(g->whoKill, H::Jujishou);
    }
    // The bosses are never killed outright.
    GuaiCtrl* boss = target(G::BossFenmo);
    // The draw that would kill an ordinary monster is forced here too, so survival is not luck.
    forceChance(10, true);
    boss->beDamaged(nullptr, hit(H::Jujishou, 3, 10, {3, 1, 0}));
    EXPECT_GT(boss->_life_now, 0);
}

TEST_F(DamageTest, CardHits) {
    sd->sCardObj(14)->lv = 3;  // f = 1.2
    // Level 1 leaves the factor at 1, so the spikes' 80 stays 80. The log at level 3 gives 1.2 x
    // 200 = 240 and ignores the 0 damage in its event.
    sd->sCardObj(16)->lv = 1;
    const struct {
        const char* name;
        G kind;
        CardEventArgs e;
        double want;
    } cases[] = {
        {"lightning: per x damage", G::SlameHg, CardEventArgs(12, 1, 100, 1.5f, {3, 1, 0}), 150},
        {"rolling log: f x 200", G::SlameHg, CardEventArgs(14, 1, 0, 1, {3, 1, 0}), 240},
        {"rolling log passes the bats", G::BianfuBig, CardEventArgs(14, 1, 0, 1, {3, 1, 0}), 0},
        {"spikes: f x damage", G::SlameHg, CardEventArgs(16, 1, 80, 1, {3, 1, 0}), 80},
        {"card 15 does nothing", G::SlameHg, CardEventArgs(15, 1, 80, 1, {3, 1, 0}), 0},
        {"card 11 is no spell", G::SlameHg, CardEventArgs(11, 1, 80, 1, {3, 1, 0}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuaiCtrl* g = target(c.kind);
        g->gameObject()->getComponent<EneBeDam>()->eneBeDamCard(nullptr, c.e);
        EXPECT_NEAR(lost(g), c.want, 1e-6);
        // Cards name no hero as the killer, and this holds for the rows that do no damage too.
        EXPECT_EQ(g->whoKill, H::Nobody);
    }
}

TEST_F(DamageTest, CardSlowAndFreeze) {
    GuaiCtrl* g = target(G::SlameHg);
    g->beDamByCard(nullptr, CardEventArgs(21, 1, 10, 1, {3, 1, 0}));
    // Card 21 slows by a share, leaving 60 per cent of the starting speed.
    EXPECT_NEAR(g->speed, g->speedStar * 0.6f, 1e-5);
    g->beDamByCard(nullptr, CardEventArgs(13, 1, 0, 1, {3, 1, 0}));
    EXPECT_TRUE(g->isbeCtrl);
    EXPECT_EQ(g->_state, S::Waiting);
}

TEST_F(DamageTest, TwoKillingHitsInOneFrameCountOneDeath) {
    GuaiCtrl* g = target(G::SlameHg, 10);
    const int task = killTask();
    const int energy = sd->douNum;
    // The first hit already kills. The second reaches a monster that is dead but still on the
    // field, and must not count it again.
    g->beDamaged(nullptr, hit(H::ZhuShui, 1, 500, {3, 1, 0}));
    g->beDamaged(nullptr, hit(H::ZhuShui, 1, 500, {3, 1, 0}));
    EXPECT_TRUE(g->dead);
    EXPECT_EQ(g->deadStep, 1);
    // The kill task moves inside the hit itself, whereas the energy waits for the next frame.
    EXPECT_EQ(killTask(), task + 1);
    // Energy and removal come on the next frame.
    EXPECT_EQ(sd->douNum, energy);
    EXPECT_TRUE(inLiveList(g->gameObject()));
    // The object is destroyed later in this test, and the Ref then reads as null where a raw
    // pointer would dangle.
    engine::Ref<engine::GameObject> obj = g->gameObject();
    stepFrames(1);
    EXPECT_EQ(sd->douNum, energy + 1);
    EXPECT_FALSE(inLiveList(obj.get()));
    EXPECT_EQ(killTask(), task + 1);
    // The object goes once the death clip has played.
    stepSeconds(1.0);
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(sd->douNum, energy + 1);
}

TEST_F(DamageTest, SwallowOnTheKillingHitCountsTheKillOnce) {
    sd->s_dataObj(H::Dilong)->skill_3_lv = 7;
    GuaiCtrl* g = target(G::SlameHg, 10);
    const int task = killTask();
    const int energy = sd->douNum;
    engine::Ref<engine::GameObject> obj = g->gameObject();
    // The hit kills it; the stun draws nothing; the swallow's chance comes out true.
    forceChance(10, true);
    // 5000 damage on a life of 10 starts an ordinary death, and the swallow then follows within
    // the same call. Task and energy must each rise by one, not once for either path.
    g->beDamaged(nullptr, hit(H::Dilong, 41, 5000, {4, 1, 0}));
    EXPECT_TRUE(g->dead);
    EXPECT_EQ(killTask(), task + 1);
    // Unlike an ordinary death, the swallow pays and leaves the live list without waiting for a
    // frame.
    EXPECT_EQ(sd->douNum, energy + 1);
    EXPECT_FALSE(inLiveList(obj.get()));
    stepFrames(1);
    // One frame is enough here: a swallowed monster plays no death clip that would keep its
    // object.
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(sd->douNum, energy + 1);
    EXPECT_EQ(killTask(), task + 1);
}

TEST_F(DamageTest, SwallowOfALivingMonsterPaysAtOnceInEveryMode) {
    sd->roundMod = GameData::RoundMod::fangxian;
    GuaiCtrl* g = target(G::SlameHg);
    const int energy = sd->douNum;
    g->tunshi();
    EXPECT_TRUE(g->dead);
    // The monster had its full life, so the payment comes from the swallow and not from a damage
    // death.
    EXPECT_EQ(sd->douNum, energy + 1);
    EXPECT_FALSE(inLiveList(g->gameObject()));
}

TEST_F(DamageTest, HealAddsThirtyPercentUpToTheMaximum) {
    GuaiCtrl* g = target(G::SlameHg, 1000);
    g->_life_now = 500;
    g->beAddHp();
    // The 30 per cent is taken from the current life: 500 x 0.3 = 150. Taken from a maximum of
    // 1000 it would give 800.
    EXPECT_NEAR(g->_life_now, 650, 1e-9);
    // The bar's x scale is the share of life left, so it must follow the heal.
    EXPECT_NEAR(g->hong->transform()->localScale().x, 650 / g->_life_begin, 1e-6);
    g->_life_now = g->_life_begin - 10;
    g->beAddHp();
    // Ten below the maximum, the heal would overshoot, so it is cut at the starting life.
    EXPECT_NEAR(g->_life_now, g->_life_begin, 1e-9);
    EXPECT_NEAR(g->hong->transform()->localScale().x, 1.0f, 1e-6);
}

TEST_F(DamageTest, DeathSoundsByKindAndTheBossMusic) {
    AudioManager::create(engine());
    const struct {
        G kind;
        std::string clip;
    } cases[] = {
        {G::SlameHg, AudioManager::bank1Clip(11)},
        {G::SlameRed_big, AudioManager::bank2Clip(30)},
        {G::FengJuRen, AudioManager::bank1Clip(24)},
        {G::Sishen, AudioManager::bank2Clip(3)},
    };
    // The log keeps growing over the cases, so a sound is checked by the rise of its count and not
    // by the count itself.
    const auto played = [&](const std::string& clip) {
        int n = 0;
        for (const auto& cmd : audioLog()) n += cmd.clip == clip;
        return n;
    };
    for (const auto& c : cases) {
        GuaiCtrl* g = target(c.kind, 10);
        const int before = played(c.clip);
        g->beDamaged(nullptr, hit(H::ZhuShui, 11, 1, {3, 1, 0}));
        // The death sound is looked for one frame after the kill.
        stepFrames(1);
        EXPECT_EQ(played(c.clip), before + 1) << guaiKindName(c.kind);
    }
    const int boss = played(AudioManager::musicClip(2));
    target(G::BossFenmo);
    stepFrames(1);
    // The boss music starts with the boss's arrival, without any hit. More than one start is
    // accepted.
    EXPECT_GT(played(AudioManager::musicClip(2)), boss);
}

TEST_F(DamageTest, TheKillCoinCarriesThePriceExceptInTheDefenceMode) {
    // The templates must be registered and dressed before the EffectManager is created from them.
    registerEffectTemplates(engine());
    dressEffectTemplate(engine(), "sprite_zhao", [](engine::GameObject* go) {
        go->addComponent<GoldFly>()->setEnabled(false);  // the flight itself is not under test
    });
    engine().templates().instantiate("EffectManager", {0, 0, 0});
    for (const auto mode : {GameData::RoundMod::basic, GameData::RoundMod::fangxian}) {
        sd->roundMod = mode;
        GuaiCtrl* g = target(G::SlameHg, 10);
        const auto coinsBefore = engine().findObjectsOfType<GoldFly>().size();
        const int energy = sd->douNum;
        g->beDamaged(nullptr, hit(H::ZhuShui, 11, 1, {3, 1, 0}));
        stepFrames(1);
        const auto coins = engine().findObjectsOfType<GoldFly>();
        // The energy is paid in both modes. The defence mode leaves out the coin alone.
        EXPECT_EQ(sd->douNum, energy + 1);
        if (mode == GameData::RoundMod::fangxian) {
            EXPECT_EQ(coins.size(), coinsBefore);
        } else {
            ASSERT_EQ(coins.size(), coinsBefore + 1);
            // The newest coin is taken to be the last one found.
            EXPECT_EQ(coins.back()->price, g->priceZhao);
            EXPECT_EQ(g->priceZhao, 7);
        }
    }
}

TEST_F(DamageTest, DragonInstantKillsSpareTheBosses) {
    sd->s_dataObj(H::Dilong)->skill_3_lv = 7;
    sd->s_dataObj(H::Tianlong)->skill_3_lv = 7;
    struct Case {
        const char* name;
        H kind;
        int skill;
    };
    // The two dragons need different handling below because their chances stand at different
    // places in the sequence of draws.
    for (const Case c : {Case{"earth dragon's burst swallows", H::Dilong, 41},
                         Case{"sky dragon's landing burns out", H::Tianlong, 4}}) {
        SCOPED_TRACE(c.name);
        for (const G kind : {G::SlameHg, G::BossFenmo, G::BossZuandi}) {
            GuaiCtrl* g = target(kind);
            if (c.kind == H::Dilong) {
                // The burst draws the stun's chances first; find the draw that swallows.
                bool swallowed = false;
                // forceChance settles just the next draw, which the stun would take, so the hit is
                // repeated instead. A boss goes through all 60 tries alive. No frame passes
                // between tries, so g can still be read after a swallow.
                for (int tries = 0; tries < 60 && !swallowed; ++tries) {
                    g->beDamaged(nullptr, hit(c.kind, c.skill, 10, {5, 1, 0}));
                    swallowed = g->dead;
                }
                EXPECT_EQ(swallowed, kind == G::SlameHg) << static_cast<int>(kind);
            } else {
                // Here the burn's chance is the first draw of the hit, so it can be forced.
                forceChance(10, true);
                g->beDamaged(nullptr, hit(c.kind, c.skill, 10, {3, 1, 0}));
                EXPECT_EQ(g->_life_now <= 0, kind == G::SlameHg) << static_cast<int>(kind);
            }
        }
    }
}

TEST_F(DamageTest, KillsPayNoCoinWhileTheCrystalHasFallen) {
    registerEffectTemplates(engine());
    dressEffectTemplate(engine(), "sprite_zhao", [](engine::GameObject* go) {
        go->addComponent<GoldFly>()->setEnabled(false);
    });
    engine().templates().instantiate("EffectManager", {0, 0, 0});
    ShuijingManager* sj = addCrystal({-6, 0, 0}, 0);
    for (const int lives : {0, 3}) {
        SCOPED_TRACE(lives);
        // The same crystal serves both rounds. With 0 lives the kill brings no coin, with 3 it
        // brings one.
        sj->sj_life_now = lives;
        GuaiCtrl* g = target(G::SlameHg, 10);
        const auto coinsBefore = engine().findObjectsOfType<GoldFly>().size();
        g->beDamaged(nullptr, hit(H::ZhuShui, 11, 1, {3, 1, 0}));
        stepFrames(1);
        EXPECT_EQ(engine().findObjectsOfType<GoldFly>().size(), coinsBefore + (lives > 0 ? 1 : 0));
    }
}
