// Sounds and camera shakes of the crystal, its strikes and its towers.
#include <gtest/gtest.h>

#include "battle/dianBean.h"
#include "battle/fu_crystle.h"
#include "tests/battle_crystal/CrystalFixture.h"

namespace {

class SoundShake : public CrystalTest {};

TEST_F(SoundShake, UpgradePlaysItsSound) {
    makeCrystal(Mod::basic, 1, 3, 500);
    const std::string up = AudioManager::bank1Clip(17);
    // The count before the tap is kept and only the increase is checked, so an earlier use of the
    // same clip cannot disturb the result.
    const int before = played(up);
    // The order matters: the tap on the crystal opens the ring and sets the price, and only then
    // can the tap on cry_up buy the upgrade.
    tapWorld(crystalPos());
    tapObject(sj->cry_up);
    stepFrames(1);
    EXPECT_EQ(played(up), before + 1);
}

TEST_F(SoundShake, DefeatPlaysItsSoundAndShakesLater) {
    makeCrystal(Mod::basic);
    const std::string boom = AudioManager::bank1Clip(13);
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 5; ++i) sj->beDamaged(nullptr, hit);
    stepFrames(1);
    EXPECT_EQ(played(boom), 1);
    EXPECT_FALSE(shaker->isshakeCamera);
    // The flag is sampled once, so the shake must have begun by then and still be running.
    stepSeconds(0.62);
    EXPECT_TRUE(shaker->isshakeCamera);
}

TEST_F(SoundShake, StrikeSoundsOnlyWithAVictim) {
    makeCrystal(Mod::basic);
    const std::string zap = AudioManager::bank2Clip(20);
    sj->doBySanone(130);
    // By 2.6 s the first strike has fallen with no victim and stayed silent. The next one, with a
    // monster 4 units away, has to play the clip exactly once.
    stepSeconds(2.6);
    EXPECT_EQ(played(zap), 0);
    addGuai(crystalPos() + engine::Vec3(4, 0, 0));
    stepSeconds(2.5);
    EXPECT_EQ(played(zap), 1);
}

TEST_F(SoundShake, TowerExplosionShakesAndSounds) {
    engine::GameObject* go = engine().templates().instantiate("wuta1", {0, 0, 0});
    auto* t = go->getComponent<fu_crystle>();
    stepFrames(1);
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 5; ++i) t->beDamaged(nullptr, hit);
    // Unlike the crystal's delayed shake, the tower's is expected within two frames of the fifth
    // hit.
    stepFrames(2);
    EXPECT_TRUE(shaker->isshakeCamera);
    EXPECT_EQ(played(AudioManager::bank1Clip(13)), 1);
}

}  // namespace
