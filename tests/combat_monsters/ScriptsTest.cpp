// The scripted kinds: the driller boss's cycle in its arena, the driller's walk
// and strikes, the laser driller's beam, the reaper's doom and strike, and the
// sword boss's choice between its two throws and its blow, the binding caster's
// and the nest's coming up at their posts.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/EffectTemplates.h"
#include "combat/FbossDan.h"
#include "combat/dan_fengmo.h"
#include "combat/fBossJian.h"
#include "core/AudioManager.h"
#include "core/cam_shake.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/support/TestFighter.h"
#include "tests/combat_monsters/MonstersFixture.h"

namespace {

// The scripts run on timers, so these tests wait for a state, note the clock and compare the gaps
// between events. Effects are loaded because shots and beams are part of what is checked.
class ScriptsTest : public MonstersTest {
protected:
    void SetUp() override {
        MonstersTest::SetUp();
        withEffects();
    }
    double now() { return engine().time().timeExact(); }
    // A knight's blow of 50.
    static AttackEventArgs blow() {
        AttackEventArgs hit;
        hit.hType = GameData::HeroType::Qishi;
        hit.skill_ID = 1;
        hit.skill_damage = 50;
        return hit;
    }
    // A unit on the field that takes hits: router and hero component with its life.
    HeroBase* addFighter(engine::Vec3 at, GameData::NpcTp npt = GameData::NpcTp::hero) {
        // The field entry comes from addUnit and is the same for heroes and soldiers; npt is what
        // sets them apart. A life of 10000 is high enough for a blow to show as a loss without
        // ending the fighter.
        engine::GameObject* u = addUnit(at);
        u->addComponent<HeroHandlMSG>();
        return TestFighter::onto(u, npt, 10000);
    }
    // Counts over the log as it stands, so a caller compares a count from before the event with
    // one from after it.
    int played(const std::string& clip) {
        int n = 0;
        for (const auto& cmd : audioLog()) n += cmd.clip == clip;
        return n;
    }
    // The main camera with its shaker.
    cam_shake* addShaker() {
        engine::GameObject* cam = engine().createObject("Main Camera");
        cam->setTag(GameData::tagMainCamera);
        cam->addComponent<engine::Camera>();
        return cam->addComponent<cam_shake>();
    }
};

// Follows one full cycle: walk in, 3 s below ground, surface, three volleys, down again, spider
// calls, surface. Each later time is measured from surfaced or down, so an error in an earlier
// phase does not spread to the later checks.
TEST_F(ScriptsTest, DrillerBossSurfacesFiresRingsCallsSpidersAndResurfaces) {
    GuaiCtrl* boss = spawn(G::BossZuandi, {sd->zuanBsRect.x2 + 1, 0, 0});
    EXPECT_TRUE(boss->ifDown);
    // Outside its arena it walks in with its life bar hidden.
    stepSeconds(0.5);
    EXPECT_LT(boss->transform()->position().x, sd->zuanBsRect.x2 + 1);
    EXPECT_FALSE(boss->xuetiao->activeSelf());
    ASSERT_TRUE(stepUntil(5, [&] { return boss->_state == S::AutoMoving; }));
    const double entered = now();
    // Step 11 is the coming up itself; the boss still counts as down until it is over, which the
    // next two checks rely on.
    ASSERT_TRUE(stepUntil(5, [&] { return boss->stepAct == 11; }));
    EXPECT_NEAR(now() - entered, 3, 0.05);
    EXPECT_TRUE(boss->ifDown);
    ASSERT_TRUE(stepUntil(2, [&] { return !boss->ifDown; }));
    const double surfaced = now();
    EXPECT_TRUE(boss->xuetiao->activeSelf());

    // Three ring volleys of ten, 0.3 s apart, turned by 0, 12 and 24 degrees.
    ASSERT_TRUE(stepUntil(2, [&] { return sd->lsDanG.size() >= 30; }));
    // Three volleys 0.3 s apart have two gaps between them, 0.6 s in all; the other 0.32 s is the
    // wait before the first. The sum is 0.92 s.
    EXPECT_NEAR(now() - surfaced, 0.3 / 1 + 0.6 + 0.02, 0.1);
    ASSERT_EQ(sd->lsDanG.size(), 30u);
    for (int volley = 0; volley < 3; ++volley) {
        std::set<int> angles;
        for (int k = 0; k < 10; ++k) {
            // Relies on shots being registered in firing order: indexes 0 to 9 are the first
            // volley, 10 to 19 the second, 20 to 29 the third.
            auto* shot = sd->lsDanG[static_cast<std::size_t>(volley * 10 + k)]->getComponent<dan_fengmo>();
            ASSERT_NE(shot, nullptr);
            EXPECT_FLOAT_EQ(shot->speed, 2);
            // The angle is recovered from the direction and rounded to whole degrees; atan2 gives
            // negative values below the axis, so -36 is turned into 324.
            int a = static_cast<int>(std::lround(std::atan2(shot->_dir.y, shot->_dir.x) * 180 / 3.14159265));
            angles.insert((a + 360) % 360);
        }
        std::set<int> want;
        // Ten shots are 36 degrees apart. The second volley is expected at 12, 48, 84 and so on up
        // to 336. As sets are compared, two shots in the same direction would leave one angle
        // missing and fail.
        for (int k = 0; k < 360; k += 36) want.insert((k + 12 * volley) % 360);
        EXPECT_EQ(angles, want) << "volley " << volley;
    }

    // Down again 2 s after surfacing, then spiders every 2 s of travel.
    ASSERT_TRUE(stepUntil(3, [&] { return boss->ifDown; }));
    EXPECT_NEAR(now() - surfaced, 2 + 0.8 / boss->time_idle, 0.1);
    EXPECT_FALSE(boss->xuetiao->activeSelf());
    EXPECT_TRUE(CommonSet::ifInFatRect(boss->endPostion, sd->zuanBsRect));
    const double down = now();
    std::vector<double> calls;
    int spiders = liveOfKind(G::zhizhu_xiao);
    ASSERT_TRUE(stepUntil(10, [&] {
        if (liveOfKind(G::zhizhu_xiao) > spiders) {
            // Growth within a second of the last recorded call belongs to that call, so six
            // spiders appearing over several frames are counted once.
            if (calls.empty() || now() - calls.back() > 1) calls.push_back(now());
            spiders = liveOfKind(G::zhizhu_xiao);
        }
        return !boss->ifDown;
    }));
    // Up again 8 s after the last surfacing ended, once a spider call under way is over.
    EXPECT_GE(now() - surfaced, 8 + 0.8 / 1.4 - 0.05);
    EXPECT_LE(now() - surfaced, 8 + 0.8 / 1.4 + 1.0 / boss->time_attack + 0.05);
    ASSERT_GE(calls.size(), 1u);
    // The first spiders show 2 s after going down plus half a second for the call itself.
    EXPECT_NEAR(calls[0] - down, 2 + 0.5, 0.15);
    EXPECT_EQ(liveOfKind(G::zhizhu_xiao) % 6, 0) << "six spiders a call";
}

TEST_F(ScriptsTest, DrillerBossIsImmuneUnderground) {
    GuaiCtrl* boss = spawn(G::BossZuandi, {6, 0, 0});
    stepSeconds(1);
    const double life = boss->_life_now;
    // The same blow is used below and above ground, so the loss of life in the second case can
    // only come from having surfaced.
    const AttackEventArgs hit = blow();
    boss->beDamaged(nullptr, hit);
    EXPECT_EQ(boss->_life_now, life);
    ASSERT_TRUE(stepUntil(5, [&] { return !boss->ifDown; }));
    boss->beDamaged(nullptr, hit);
    EXPECT_LT(boss->_life_now, life);
}

// The driller stays below until it is at the crystal, then strikes until the three lives are used
// up. Step 10 is its idle step, and it must not drill in again from there.
TEST_F(ScriptsTest, DrillerSurfacesAtTheCrystalAndStrikesItUntilItsLivesAreGone) {
    sd->mysaveData.ifTchNe1 = false;
    ShuijingManager* sj = addCrystal({-5, 0.5f, 0}, 3);
    GuaiCtrl* d = spawn(G::Zuandi, {2, 0.3f, 0});
    EXPECT_TRUE(d->ifDown);
    ASSERT_TRUE(stepUntil(30, [&] { return !d->ifDown; }));
    EXPECT_EQ(d->lockHero.get(), sj->gameObject());
    EXPECT_EQ(d->_state, S::AutoMoving);
    ASSERT_TRUE(stepUntil(10, [&] { return sj->sj_life_now <= 0; }));
    ASSERT_TRUE(stepUntil(3, [&] { return d->stepAct == 10; }));
    // Holds for two more seconds, to show that the idle step is not just passed through on the way
    // to another.
    stepSeconds(2);
    EXPECT_EQ(d->stepAct, 10) << "idle above ground for good";
    EXPECT_FALSE(d->ifDown);
}

// With nothing to strike it must still not stay below: it ends in the idle step, where a blow
// takes life from it.
TEST_F(ScriptsTest, DrillerWithoutACrystalComesUpToBeKilled) {
    GuaiCtrl* d = spawn(G::Zuandi, {2, 0.3f, 0});
    ASSERT_TRUE(stepUntil(30, [&] { return d->stepAct == 10; }));
    EXPECT_FALSE(d->ifDown);
    const double life = d->_life_now;
    d->beDamaged(nullptr, blow());
    EXPECT_LT(d->_life_now, life);
}

// The fighter stands on the driller's row between it and the crystal, so it is met first. Step 53
// is the strike; after losing its target the driller goes below, drops the lock and is back at
// step 1.
TEST_F(ScriptsTest, DrillerStrikesAUnitAndDrillsInWhenItWalksAway) {
    addCrystal({-5, 0.5f, 0}, 10);
    HeroBase* h = addFighter({0, 0.3f, 0});
    GuaiCtrl* d = spawn(G::Zuandi, {3, 0.3f, 0});
    ASSERT_TRUE(stepUntil(10, [&] { return d->stepAct == 53; }));
    EXPECT_EQ(d->lockHero.get(), h->gameObject());
    ASSERT_TRUE(stepUntil(3, [&] { return h->_life_now < h->_life_begin; }));
    // Moves the fighter 2.7 up in one go, with no walk in between.
    h->transform()->setPosition({0, 3, 0});  // out of its strike box
    ASSERT_TRUE(stepUntil(5, [&] { return d->ifDown; }));
    EXPECT_FALSE(d->ifLockTarget);
    EXPECT_EQ(d->stepAct, 1);
}

// The driller comes up 1.5 to the right of its target, x 2 + 1.5 = 3.5, and fires left. The
// soldier at x -3 on nearly the same row is hit too, while the one at height 2.5 is above the
// beam.
TEST_F(ScriptsTest, LaserDrillerBeamsTheRowLeftOfItAndWaitsItsCooldown) {
    ShuijingManager* sj = addCrystal({-5, 0.5f, 0}, 100);
    HeroBase* target = addFighter({2, 0, 0});
    HeroBase* inBeam = addFighter({-3, 0.1f, 0}, GameData::NpcTp::bing);
    HeroBase* above = addFighter({-1, 2.5f, 0}, GameData::NpcTp::bing);
    GuaiCtrl* l = spawn(G::ZuandiLaser, {12, 0, 0});
    ASSERT_TRUE(stepUntil(1, [&] { return l->_state == S::WT_shOn; }));
    EXPECT_EQ(l->lockHero.get(), target->gameObject()) << "a hero before soldiers";
    EXPECT_NEAR(l->transform()->position().x, 3.5f, 1e-4);
    const double appeared = now();
    ASSERT_TRUE(stepUntil(4, [&] { return target->_life_now < target->_life_begin; }));
    EXPECT_LT(inBeam->_life_now, inBeam->_life_begin);
    EXPECT_EQ(above->_life_now, above->_life_begin);
    EXPECT_EQ(sj->sj_life_now, 100) << "the crystal lies beyond the beam";
    EXPECT_FALSE(l->ifDown);
    ASSERT_TRUE(stepUntil(3, [&] { return l->_state == S::Waiting; }));
    // Between beams it is parked far off the field, so x above 100 means hidden.
    EXPECT_GT(l->transform()->position().x, 100);
    const double life = target->_life_now;
    ASSERT_TRUE(stepUntil(8, [&] { return l->_state == S::WT_shOn; }));
    // Measured from one appearance to the next, so the 7 s include the beam and the hiding.
    EXPECT_NEAR(now() - appeared, 7, 0.05);
    EXPECT_EQ(target->_life_now, life);
}

// Beside a hero near the right edge the driller comes up inside the field, where
// heroes and soldiers can reach it, and its beam still finds the hero.
TEST_F(ScriptsTest, LaserDrillerBesideAHeroAtTheRightEdgeStaysOnTheField) {
    addCrystal({-5, 0.5f, 0}, 100);
    const FatRect& war = SingtonData::getInstance()->warRect;
    // The usual place 1.5 to the right would be 0.8 past the edge, so the driller has to be
    // brought back inside while staying to the right of the hero.
    HeroBase* target = addFighter({war.x2 - 0.7f, 0, 0});
    GuaiCtrl* l = spawn(G::ZuandiLaser, {12, 0, 0});
    ASSERT_TRUE(stepUntil(1, [&] { return l->_state == S::WT_shOn; }));
    EXPECT_TRUE(CommonSet::inScene(l->transform()->position())) << l->transform()->position().x;
    EXPECT_GT(l->transform()->position().x, target->transform()->position().x);
    ASSERT_TRUE(stepUntil(4, [&] { return target->_life_now < target->_life_begin; }));
}

// The doom is a buff with id 5 that lasts 2 s. The reaper hides during that time and returns when
// it runs out, at x 2, one unit to the right of the hero, and only then takes life.
TEST_F(ScriptsTest, ReaperDoomsItsTargetAndStrikesBesideItTwoSecondsLater) {
    addCrystal({-5, 0.5f, 0}, 100);
    HeroBase* h = addFighter({1, 0, 0});
    GuaiCtrl* r = spawn(G::Sishen, {12, 0, 0});
    ASSERT_TRUE(stepUntil(2, [&] { return !h->lsBuff.empty(); }));
    const double doomed = now();
    // The clock is compared directly with 1, since the engine is fresh and no time was stepped
    // before the spawn.
    EXPECT_NEAR(doomed, 1, 0.1);
    EXPECT_EQ(h->lsBuff.front().id, 5);
    EXPECT_FLOAT_EQ(h->lsBuff.front().goTime, 2);
    ASSERT_TRUE(stepUntil(2, [&] { return r->_state == S::Waiting; }));
    EXPECT_GT(r->transform()->position().x, 100) << "hidden off the field";
    ASSERT_TRUE(stepUntil(3, [&] { return r->_state == S::WT_shOn; }));
    EXPECT_NEAR(now() - doomed, 2, 0.05);
    EXPECT_NEAR(r->transform()->position().x, 2, 1e-4);
    ASSERT_TRUE(stepUntil(3, [&] { return h->_life_now < h->_life_begin; }));
    ASSERT_TRUE(stepUntil(4, [&] { return r->_state == S::Waiting; }));
}

TEST_F(ScriptsTest, ReaperDoomsTheCrystalWhenNoUnitStands) {
    ShuijingManager* sj = addCrystal({-5, 0.5f, 0}, 100);
    GuaiCtrl* r = spawn(G::Sishen, {12, 0, 0});
    // One second to the doom and two more to the strike fit within these 4 s.
    ASSERT_TRUE(stepUntil(4, [&] { return r->_state == S::WT_shOn; }));
    EXPECT_EQ(r->lockHero.get(), sj->gameObject());
    ASSERT_TRUE(stepUntil(3, [&] { return sj->sj_life_now < 100; }));
}

// The fighter is 5 units away, too far for a blow, so the boss has to throw. With both clocks run
// out the wave wins, and the sword follows while the wave cools.
TEST_F(ScriptsTest, SwordBossThrowsItsWaveFirstAndItsSwordWhenTheWaveCools) {
    HeroBase* h = addFighter({1, 0, 0});
    GuaiCtrl* b = spawn(G::BossFenmo, {6, 0, 0});
    b->skillTimer = -1;
    b->skillTimer2 = -1;
    ASSERT_TRUE(stepUntil(2, [&] { return b->_state == S::WT_Skill_1; }));
    ASSERT_TRUE(stepUntil(2, [&] { return !sd->lsDanG.empty(); }));
    auto* wave = sd->lsDanG.back()->getComponent<FbossDan>();
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->_dir.x, -1);
    EXPECT_FLOAT_EQ(wave->speed, 7);
    ASSERT_TRUE(stepUntil(3, [&] { return b->_state == S::WT_Skill_2; }));
    fBossJian* sword = nullptr;
    ASSERT_TRUE(stepUntil(2, [&] {
        // The sword is not in the list of shots, so it has to be looked for among the root objects
        // by its component.
        for (engine::GameObject* go : engine().rootObjects())
            if (auto* j = go->getComponent<fBossJian>()) sword = j;
        return sword != nullptr;
    }));
    EXPECT_FLOAT_EQ(sword->speed, 7);
    EXPECT_EQ(sword->args->skill_ID, 2);
    EXPECT_EQ(sd->lsDanG.size(), 1u) << "the sword is not registered";
    // In melee range and level it only strikes.
    h->transform()->setPosition(b->transform()->position() + engine::Vec3{-1, 0, 0});
    // Both throws are made ready again, so their absence comes from the boss's choice at close
    // range and not from a clock still running.
    b->skillTimer = b->skillTimer2 = -1;
    ASSERT_TRUE(stepUntil(3, [&] { return b->_state == S::WT_Attack; }));
    stepSeconds(2);
    EXPECT_NE(b->_state, S::WT_Skill_1);
    EXPECT_NE(b->_state, S::WT_Skill_2);
}

// Its blow lands part way through the clip, with its sound; a giant's lands as the clip ends.
TEST_F(ScriptsTest, SwordBossStrikesPartWayThroughItsBlow) {
    // Needed for the sound check further down; without an audio manager the played clips could not
    // be counted.
    AudioManager::create(engine());
    HeroBase* h = addFighter({1, 0, 0});
    GuaiCtrl* b = spawn(G::BossFenmo, {2, 0, 0});
    ASSERT_TRUE(stepUntil(3, [&] { return b->_state == S::WT_Attack; }));
    const double swung = now();
    const int sounds = played(AudioManager::bank2Clip(17));
    ASSERT_TRUE(stepUntil(2, [&] { return h->_life_now < h->_life_begin; }));
    // kaAtkCD is the time from the start of the swing to the hit.
    EXPECT_NEAR(now() - swung, b->kaAtkCD, 0.05);
    EXPECT_EQ(b->_state, S::WT_Attack) << "the clip plays on";
    // The sound is looked up one frame after the hit, to give its command time to reach the log.
    stepFrames(1);
    EXPECT_EQ(played(AudioManager::bank2Clip(17)), sounds + 1);

    // Empties the unit list so that the giant, placed beside the new fighter, has only that one to
    // choose.
    spm->heroListOnline.clear();
    HeroBase* other = addFighter({-4, 2, 0});
    GuaiCtrl* giant = spawn(G::FengJuRen, {-3, 2, 0});
    ASSERT_TRUE(stepUntil(3, [&] { return giant->_state == S::WT_Attack; }));
    ASSERT_TRUE(stepUntil(3, [&] { return other->_life_now < other->_life_begin; }));
    // On the frame where life is first lost the giant is already idle, so its blow falls at the
    // end of the clip.
    EXPECT_EQ(giant->_state, S::Idle);
}

// The binding caster does not walk to its post: its skill clock runs out and it comes up there.
TEST_F(ScriptsTest, BindingCasterComesUpAtItsPost) {
    GuaiCtrl* c = spawn(G::SishenGu, {12, 0, 0});
    stepSeconds(0.5);
    // Half a second in it still stands where it was spawned; the post is reached in one jump when
    // the clock runs out at about 1 s.
    EXPECT_FLOAT_EQ(c->transform()->position().x, 12);
    ASSERT_TRUE(stepUntil(2, [&] { return c->_state == S::WT_before; }));
    EXPECT_NEAR(now(), 1, 0.05);
    EXPECT_EQ(c->transform()->position(), c->endPostion);
    // The clock is set back to its full length on coming up, so the next skill waits the whole
    // cooldown.
    EXPECT_FLOAT_EQ(c->skillTimer, c->skillCd);
    ASSERT_TRUE(stepUntil(3, [&] { return c->_state == S::Idle; }));
}

// The nest comes up at its post and shakes the field half a second into coming up.
TEST_F(ScriptsTest, NestShakesTheFieldHalfASecondIntoComingUp) {
    // Created before the nest, so the camera and its shaker are there whenever the nest looks for
    // them.
    cam_shake* shaker = addShaker();
    GuaiCtrl* n = spawn(G::RedChao, {12, 0, 0});
    ASSERT_TRUE(stepUntil(3, [&] { return n->_state == S::WT_before; }));
    const double up = now();
    EXPECT_EQ(n->transform()->position(), n->endPostion);
    // Checked at the moment it comes up, so the later shake is shown to start during the clip and
    // not along with it.
    EXPECT_FALSE(shaker->isshakeCamera);
    ASSERT_TRUE(stepUntil(1, [&] { return shaker->isshakeCamera; }));
    EXPECT_NEAR(now() - up, 0.5, 0.05);
    ASSERT_TRUE(stepUntil(3, [&] { return n->_state == S::Idle; }));
}

}  // namespace
