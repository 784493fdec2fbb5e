// Behaviours of single kinds: the carrier's drop, the big slime's split, the
// fireball's chase and blast, and the casters' shots from the effect factory
// and the wind caster's shout.
#include <vector>

#include "combat/danAddHP.h"
#include "combat/danTegong.h"
#include "combat/dan_danmu.h"
#include "combat/dan_fengmo.h"
#include "core/AudioManager.h"
#include "engine/Templates.h"
#include "tests/combat_monsters/MonstersFixture.h"

using KindsTest = MonstersTest;

TEST_F(KindsTest, CarrierDropsItsLoadOnceBelowItsDropPoint) {
    GuaiCtrl* bat = spawn(G::BianfuTou, {8, 1, 0});
    // The drop point is set by hand: the load must fall once the bat's x is below 4.
    bat->touLent = 4;
    // The carried load is an object of its own, held by Ref because it is destroyed during the
    // test.
    engine::Ref<engine::GameObject> load = bat->bfChong.get();
    ASSERT_NE(load.get(), nullptr);
    ASSERT_TRUE(stepUntil(10, [&] { return bat->ifTou; }));
    EXPECT_LT(bat->transform()->position().x, 4.0f);
    // The lower bound shows that the drop came soon after the bat passed 4.
    EXPECT_GT(bat->transform()->position().x, 3.8f);
    EXPECT_EQ(liveOfKind(G::BianfuShi), 1);
    stepFrames(1);
    EXPECT_EQ(load.get(), nullptr);
    // The bat stays past its drop point all this time, yet no second monster may appear.
    stepSeconds(2);
    EXPECT_EQ(liveOfKind(G::BianfuShi), 1);
}

TEST_F(KindsTest, BigSlimeSplitsOnEnteringTheFieldAndAtHalfLife) {
    // It starts half a unit to the right of x1 - 2, the line it has to cross for the first split.
    GuaiCtrl* big = spawn(G::SlameHg_sup, {sd->bornRect.x1 - 1.5f, 1, 0});
    // rengCont is the number of splits left: 1 after the first, 0 after the second. Each split
    // adds two small slimes.
    ASSERT_TRUE(stepUntil(5, [&] { return big->rengCont == 1; }));
    EXPECT_LT(big->transform()->position().x, sd->bornRect.x1 - 2);
    ASSERT_TRUE(stepUntil(2, [&] { return liveOfKind(G::SlameHg_xiao) == 2; }));
    // 0.4 is below the half that sets off the second split. The life stays there, so the later
    // wait shows that no third one follows.
    big->_life_now = big->_life_begin * 0.4;
    ASSERT_TRUE(stepUntil(3, [&] { return liveOfKind(G::SlameHg_xiao) == 4; }));
    EXPECT_EQ(big->rengCont, 0);
    stepSeconds(3);
    EXPECT_EQ(liveOfKind(G::SlameHg_xiao), 4);
}

TEST_F(KindsTest, FireballChasesTheCrystalAndBlowsUpBesideIt) {
    ShuijingManager* sj = addCrystal({-0.5f, 0.8f, 0}, 10);
    GuaiCtrl* ball = spawn(G::Huoqiu, {4, 1, 0});
    ASSERT_TRUE(stepUntil(10, [&] { return ball->_state == S::HuoBoming; }));
    EXPECT_EQ(ball->lockHero.get(), sj->gameObject());
    EXPECT_LE(CommonSet::GetDistance(ball->transform()->position(), sj->transform()->position()), 1.2f);
    // The fuse burns for about 2 s: at 1.9 s ball and crystal are unharmed, at 2.1 s the ball is
    // dead and the crystal has lost one life.
    stepSeconds(1.9);
    EXPECT_FALSE(ball->dead);
    EXPECT_EQ(sj->sj_life_now, 10);
    stepSeconds(0.2);
    EXPECT_TRUE(ball->dead);
    EXPECT_EQ(sj->sj_life_now, 9);
}

TEST_F(KindsTest, FireballRetargetsWhenItsUnitIsGone) {
    GuaiCtrl* ball = spawn(G::Huoqiu, {4, 1, 0});
    engine::GameObject* first = addUnit({2.5f, 1, 0});
    engine::GameObject* second = addUnit({1.5f, 1, 0});
    ASSERT_TRUE(stepUntil(1, [&] { return ball->ifLockTarget; }));
    // The unit at 2.5 is nearer to the ball at 4 than the one at 1.5.
    EXPECT_EQ(ball->lockHero.get(), first);
    // The unit leaves the online list before it is destroyed, so the next pick can find only the
    // second one.
    spm->heroListOnline.erase(spm->heroListOnline.begin());
    engine().destroy(first);
    ASSERT_TRUE(stepUntil(1, [&] { return ball->lockHero.get() == second; }));
}

TEST_F(KindsTest, WindCasterFiresAtItsTargetFromTheRightEdge) {
    // The shots come from the effect factory, so it has to exist before the caster fires.
    withEffects();
    addCrystal({-5, 0.8f, 0}, 10);
    GuaiCtrl* caster = spawn(G::FengMo, {sd->warRect.x2 - 1.2f, 1, 0});
    ASSERT_TRUE(stepUntil(3, [&] { return !sd->lsDanG.empty(); }));
    engine::GameObject* shot = sd->lsDanG.back().get();
    ASSERT_NE(shot, nullptr);
    auto* dan = shot->getComponent<dan_fengmo>();
    ASSERT_NE(dan, nullptr);
    EXPECT_FLOAT_EQ(dan->speed, 7);
    ASSERT_TRUE(dan->args);
    EXPECT_EQ(dan->args->gt, G::FengMo);
    EXPECT_EQ(dan->args->whoShot.get(), caster->gameObject());
    // The direction has length 1, so speed alone sets how fast the shot flies.
    EXPECT_NEAR(dan->_dir.length(), 1, 1e-4);
    EXPECT_LT(dan->_dir.x, 0);  // toward the crystal at the left
    // At most 3 s have passed since the spawn, so a timer of 4 or more was loaded by the cast and
    // is not elapsed time.
    EXPECT_GE(caster->skillTimer, 4.0f);
}

TEST_F(KindsTest, WindCasterShoutsOnItsFirstCastOnly) {
    withEffects();
    AudioManager::create(engine());
    addCrystal({-5, 0.8f, 0}, 10);
    GuaiCtrl* caster = spawn(G::FengMo, {sd->warRect.x2 - 1.2f, 1, 0});
    const auto shouts = [&] {
        int n = 0;
        for (const auto& cmd : audioLog()) n += cmd.clip == AudioManager::bank1Clip(40);
        return n;
    };
    int casts = 0;
    bool casting = false;
    // Two cooldowns and 3 s more, at 60 frames a second, leave room for a second cast.
    for (int frame = 0; frame < static_cast<int>((2 * caster->skillCd + 3) * 60); ++frame) {
        stepFrames(1);
        const bool now = caster->_state == S::WT_Skill_1;
        // A cast lasts many frames, so only the change into the skill state is counted.
        casts += now && !casting;
        casting = now;
    }
    // Without a second cast, a single shout would prove nothing.
    EXPECT_GE(casts, 2);
    EXPECT_EQ(shouts(), 1);
}

TEST_F(KindsTest, BarrageCasterJumpsRowsAndFiresThreeShots) {
    withEffects();
    GuaiCtrl* caster = spawn(G::Danmu, {sd->warRect.x2 - 1.2f, 0.5f, 0});
    ASSERT_TRUE(stepUntil(4, [&] { return sd->lsDanG.size() >= 3; }));
    // It was spawned at y = 0.5, outside the rows between -3.0 and -1.6, so it must have jumped.
    EXPECT_LE(caster->transform()->position().y, -1.6f + 1e-4f);
    EXPECT_GE(caster->transform()->position().y, -3.0f - 1e-4f);
    // The end point has to move to the new row together with the caster.
    EXPECT_FLOAT_EQ(caster->endPostion.y, caster->transform()->position().y);
    std::vector<float> ys;
    for (const auto& ref : sd->lsDanG) {
        auto* d = ref.get() ? ref->getComponent<dan_danmu>() : nullptr;
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->speed, 7);
        ys.push_back(d->_dir.y);
    }
    ASSERT_EQ(ys.size(), 3u);
    // The y part is the sine of the angle: about 0.17 at 170 degrees, 0 at 180 and -0.17 at 190.
    EXPECT_GT(ys[0], 0);  // 170 degrees
    EXPECT_NEAR(ys[1], 0, 1e-5);
    EXPECT_LT(ys[2], 0);  // 190 degrees
}

TEST_F(KindsTest, FireCasterMarksTheCrystalAndFiresThreeSecondsLater) {
    withEffects();
    ShuijingManager* sj = addCrystal({-5, 0.8f, 0}, 10);
    GuaiCtrl* caster = spawn(G::HuomoGong, {sd->warRect.x2 - 1.2f, 1, 0});
    ASSERT_TRUE(stepUntil(1, [&] { return caster->_state == S::Waiting; }));
    EXPECT_EQ(caster->lockHero.get(), sj->gameObject());
    EXPECT_TRUE(sd->lsDanG.empty());
    // The mark is already set, but at 2.9 s the shot must still be held back.
    stepSeconds(2.9);
    EXPECT_TRUE(sd->lsDanG.empty());
    ASSERT_TRUE(stepUntil(1, [&] { return !sd->lsDanG.empty(); }));
    auto* shot = sd->lsDanG.back()->getComponent<danTegong>();
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(shot->_dir.x, 0);
    // The timer is close to the full cooldown, so it was loaded around the shot and not at the
    // mark.
    EXPECT_NEAR(caster->skillTimer, caster->skillCd, 0.5f);
}

TEST_F(KindsTest, HealerShootsOnlyAtAWoundedMonsterOfAnotherKind) {
    withEffects();
    GuaiCtrl* healer = spawn(G::HuomoXue, {sd->warRect.x2 - 1.2f, 1, 0});
    GuaiCtrl* other = spawn(G::HuomoXue, {6, 1, 0});
    other->_life_now = other->_life_begin / 2;  // same kind: not healed
    // The healer casts even without a patient, so the empty shot list below comes from the missing
    // target.
    ASSERT_TRUE(stepUntil(1, [&] { return healer->_state == S::WT_Skill_1; }));
    stepSeconds(1);
    EXPECT_TRUE(sd->lsDanG.empty());
    GuaiCtrl* wounded = spawn(G::SlameHg, {6, 1, 0});
    wounded->_life_now = wounded->_life_begin / 2;
    EXPECT_EQ(healer->getNoHp(), wounded->gameObject());
    // The empty cast used up the cooldown, so the wait allows one whole cooldown and a second
    // more.
    ASSERT_TRUE(stepUntil(healer->skillCd + 1, [&] { return !sd->lsDanG.empty(); }));
    auto* shot = sd->lsDanG.back()->getComponent<danAddHP>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->target.get(), wounded->gameObject());
}
