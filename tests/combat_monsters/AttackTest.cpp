// The state machine: melee hits once per attack clip, the bomb's fuse, the
// attack record, and the lane walk of every lane-walker kind to the crystal.
#include <vector>

#include "combat/AttackFamily.h"
#include "combat/EneBeDam.h"
#include "tests/combat_monsters/MonstersFixture.h"

TEST_F(MonstersTest, MeleeHitLandsOncePerAttackClip) {
    // A life of 100 keeps the crystal standing for the whole run, so hits can be counted as drops
    // in its life.
    ShuijingManager* sj = addCrystal({-1.8f, 0.8f, 0}, 100);
    GuaiCtrl* g = spawn(G::SlameHg, {-0.5f, 1, 0});
    auto* anim = g->gameObject()->getComponent<engine::SkeletonAnimation>();
    // time_attack acts as the clip's playback rate: at a rate of 2, a 1 s clip would take 0.5 s.
    // This is the shortest gap allowed between two hits.
    const double clipSeconds = anim->durationOf(g->aniType_attack) / g->time_attack;
    int clipsStarted = 0;
    int hits = 0;
    // Set far in the past so that the first hit passes the gap check.
    double lastHit = -10;
    S before = g->_state;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        const int lives = sj->sj_life_now;
        stepFrames(1);
        // Counts entries into the attack state and not the frames spent in it. This needs the
        // monster to leave the state for at least one frame between clips, or two clips would
        // count as one.
        if (g->_state == S::WT_Attack && before != S::WT_Attack) ++clipsStarted;
        if (sj->sj_life_now < lives) {
            ++hits;
            const double now = engine().time().timeExact();
            EXPECT_GE(now - lastHit, clipSeconds - 1e-6);
            EXPECT_EQ(lives - sj->sj_life_now, 1);
            lastHit = now;
        }
        before = g->_state;
    }
    EXPECT_GE(hits, 3);
    // Every started clip ends in exactly one hit (the last may still run).
    EXPECT_TRUE(hits == clipsStarted || hits + 1 == clipsStarted) << hits << " hits, " << clipsStarted << " clips";
}

TEST_F(MonstersTest, AttackRecordCarriesTheMonstersValues) {
    engine::GameObject* u = addUnit({4, 1, 0});
    GuaiCtrl* g = spawn(G::SlameRed, {5, 1, 0});
    g->lockHero = u;
    // The unit stands to the monster's left (4 against 5) while the monster faces right, so
    // skill_ToRight below must follow guaiDir and not the side the target is on.
    g->guaiDir = {1, 0, 0};
    const auto rec = g->getNowArgs(1);
    EXPECT_EQ(rec->skill_ID, 1);
    EXPECT_EQ(rec->gt, G::SlameRed);
    EXPECT_EQ(rec->skill_damage, g->herGong);
    EXPECT_TRUE(rec->skill_ToRight);
    EXPECT_EQ(rec->target.get(), u);
    EXPECT_EQ(rec->whoShot.get(), g->gameObject());
    EXPECT_FLOAT_EQ(rec->skill_range, 2);
    EXPECT_EQ(rec->message, "SlameRed英雄施放了技能1");
    EXPECT_NE(g->getNowArgs(1), rec);  // a new record every time
}

TEST_F(MonstersTest, BombGoesOffOneAndAHalfSecondsAfterAUnitComesNear) {
    GuaiCtrl* bomb = spawn(G::BianfuShi, {4, 0, 0});
    // Four units away is too far to light the fuse; the move to 4.5 further down leaves a gap of
    // 0.5, which does.
    engine::GameObject* u = addUnit({8, 0, 0});
    stepSeconds(0.5);
    EXPECT_FALSE(bomb->ifBooming);
    u->transform()->setPosition({4.5f, 0, 0});
    stepFrames(2);
    EXPECT_TRUE(bomb->ifBooming);
    EXPECT_EQ(bomb->_state, S::ShiBoming);
    u->transform()->setPosition({9, 0, 0});  // walking away does not stop it
    // About 1.33 s have passed since the unit came near, counting the two frames above, so the
    // bomb is still waiting. The next 0.3 s brings it to about 1.63 s, past the fuse of 1.5 s.
    stepSeconds(1.3);
    EXPECT_FALSE(bomb->dead);
    stepSeconds(0.3);
    EXPECT_TRUE(bomb->dead);
    EXPECT_EQ(bomb->transform()->position().x, 4);  // it never moved
}

TEST_F(MonstersTest, EveryLaneWalkerKindWalksToTheCrystalAndStrikesIt) {
    ShuijingManager* sj = addCrystal({-5, 0.8f, 0}, 1000);
    std::vector<GuaiCtrl*> walkers;
    std::vector<int> kinds;
    // Walks the enum by value from 0 to BossSlm, so a kind added within that range is picked up
    // without touching the test.
    for (int k = 0; k <= static_cast<int>(G::BossSlm); ++k) {
        // The attack family is known only on a spawned monster, so a throwaway one is made far off
        // at x = 30 to read it.
        auto* probe = spawn(static_cast<G>(k), {30, 0, 0});
        const bool walker = probe->_gongType == attackFamily::kWalker && static_cast<G>(k) != G::Bianfu &&
                            static_cast<G>(k) != G::BianfuTou && static_cast<G>(k) != G::BossFenmo;
        engine().destroy(probe->gameObject());
        // Spawning also appended the probe to the live list. It must be taken off here, while it
        // is still the last entry, or the list would keep an entry for a destroyed object.
        spm->guaiStructList.pop_back();
        if (!walker) continue;
        kinds.push_back(k);
        // Spawn heights rise by 0.01 per walker, from 0.51, so they do not share one point but
        // stay close enough to be given lane 2, as checked below.
        walkers.push_back(spawn(static_cast<G>(k), {8, 0.5f + 0.01f * static_cast<float>(kinds.size()), 0}));
    }
    ASSERT_GE(walkers.size(), 20u);
    stepSeconds(25);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        SCOPED_TRACE(guaiKindName(static_cast<G>(kinds[i])));
        EXPECT_EQ(walkers[i]->luxian, 2);
        EXPECT_EQ(walkers[i]->lockHero.get(), sj->gameObject());
    }
    // More lives are lost than there are walkers, so the strikes go on after the first round. The
    // lock checks above show that the walkers all reached the crystal as their target.
    EXPECT_LT(sj->sj_life_now, 1000 - static_cast<int>(walkers.size()));
}

TEST_F(MonstersTest, WalkersOfEveryLaneStrikeTheCrystalAndDieToAnAttacker) {
    ShuijingManager* sj = addCrystal({-5, 0.8f, 0}, 1000);
    const G kinds[] = {G::SlameHg, G::SlameLv_xiao, G::SlameRed_big, G::BianfuBig, G::BianfuTu,
                       G::FengJuRen, G::LanFly, G::BingdunChe, G::Renma_b, G::zhizhu_xiao};
    // One height per lane: 2.8 gives lane 1, 1.0 lane 2 and -1.5 lane 3. The modulo deals the
    // kinds out in turn, so index 3 is back in lane 1, which is what 1 + i % 3 expects.
    const float heights[] = {2.8f, 1.0f, -1.5f};
    // Refs and not raw pointers, because the monsters are destroyed before the end and the last
    // check needs to see that as null.
    std::vector<engine::Ref<engine::GameObject>> objs;
    int n = 0;
    for (G kind : kinds) {
        GuaiCtrl* g = spawn(kind, {9, heights[n % 3], 0});
        objs.emplace_back(g->gameObject());
        ++n;
    }
    stepSeconds(0.2);
    for (std::size_t i = 0; i < objs.size(); ++i)
        EXPECT_EQ(objs[i]->getComponent<GuaiCtrl>()->luxian, 1 + static_cast<int>(i % 3));
    stepSeconds(25);
    for (const auto& o : objs) {
        auto* g = o->getComponent<GuaiCtrl>();
        SCOPED_TRACE(guaiKindName(g->_gt));
        EXPECT_EQ(g->lockHero.get(), sj->gameObject());
    }
    EXPECT_LT(sj->sj_life_now, 1000);
    // A test attacker: the crystal's skill 11 through each monster's damage entry.
    const int energy = sd->douNum;
    AttackEventArgs e;
    e.hType = GameData::HeroType::ZhuShui;
    e.skill_ID = 11;
    e.skill_pos = sj->transform()->position();
    for (const auto& o : objs) o->getComponent<EneBeDam>()->eneBeDam(sj->gameObject(), e);
    stepFrames(1);
    EXPECT_EQ(sd->douNum, energy + static_cast<int>(objs.size()));
    // Death has two stages: after one frame the monsters are off the live list though their
    // objects may remain, and 1.5 s later the objects are gone too.
    for (const auto& o : objs) EXPECT_FALSE(inLiveList(o.get()));
    stepSeconds(1.5);
    for (const auto& o : objs) EXPECT_EQ(o.get(), nullptr);
}
