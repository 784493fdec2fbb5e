// Monsters in the battle scene: a wave walks its lanes toward the crystal,
// takes hits through the damage entry, dies and leaves the live list.
#include <vector>

#include "combat/AttackFamily.h"
#include "combat/EneBeDam.h"
#include "tests/combat_monsters/MonstersFixture.h"
#include "tests/support/GameTest.h"
#include "engine/Tagged.h"
#include "core/GameTags.h"

// Runs on a real scene, so the waves come from the scene's own director and not from the test. The
// helpers find that director and advance play through pauses.
class BattleTest : public GameTest {
protected:
    // The base setup must run first, since it prepares the game that the round data is then reset
    // on.
    void SetUp() override {
        GameTest::SetUp();
        sd->reInitGameData(1, 2, GameData::RoundMod::basic);
    }
    // Looks the director up by tag on each call, so it is of use only after a scene has been
    // loaded.
    SpawnManager* director() {
        return engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    }
    // Scaled seconds of play; screens that pause the game are resumed at once.
    void run(double seconds) {
        const double end = engine().time().timeExact() + seconds;
        // The 1e-9 slack keeps rounding in the summed frame times from costing one frame too many.
        while (engine().time().timeExact() + 1e-9 < end) {
            // Scaled time stands still at scale 0, so without this reset a pausing screen would
            // keep the loop from ending.
            if (engine().time().timeScale() <= 0) engine().time().setTimeScale(1);
            stepFrames(1);
        }
    }
};

TEST_F(BattleTest, AWaveWalksTowardTheCrystalAndDiesToHits) {
    loadScene("Battle2");
    SpawnManager* spm = director();
    ASSERT_NE(spm, nullptr);
    engine::GameObject* crystal = engine().findWithTag(GameData::tagShuij);
    ASSERT_NE(crystal, nullptr);
    // Waits up to 20 s of play, in steps of one frame, for the first spawn; the assertion after it
    // reports a wave that never came.
    for (int i = 0; i < 60 * 20 && spm->guaiStructList.empty(); ++i) run(1.0 / 60);
    ASSERT_FALSE(spm->guaiStructList.empty());
    run(3);
    std::vector<engine::Ref<engine::GameObject>> wave;
    // Copied out of the live list, because entries leave it on death while the test must still
    // follow these same monsters. startX below shares the index order.
    for (const auto& g : spm->guaiStructList) wave.push_back(g.obj);
    const float crystalX = crystal->transform()->position().x;
    std::vector<float> startX;
    for (const auto& o : wave) startX.push_back(o->transform()->position().x);
    run(2);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        auto* g = wave[i]->getComponent<GuaiCtrl>();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(guaiKindName(g->_gt));
        EXPECT_GE(g->luxian, 1);
        EXPECT_GT(g->_life_begin, 0);
        // Only walkers without a locked target are sure to be advancing; a monster that has locked
        // on may stand and attack.
        if (g->_gongType == attackFamily::kWalker && !g->ifLockTarget) {
            EXPECT_LT(wave[i]->transform()->position().x, startX[i]);
        }
        EXPECT_GT(wave[i]->transform()->position().x, crystalX);
    }
    AttackEventArgs e;
    e.hType = GameData::HeroType::ZhuShui;
    e.skill_ID = 11;
    e.skill_pos = crystal->transform()->position();
    for (const auto& o : wave)
        if (o) o->getComponent<EneBeDam>()->eneBeDam(crystal, e);
    stepFrames(2);
    for (const auto& o : wave) {
        bool listed = false;
        for (const auto& g : spm->guaiStructList) listed = listed || g.obj.get() == o.get();
        EXPECT_FALSE(listed);
    }
    run(2);
    for (const auto& o : wave) EXPECT_EQ(o.get(), nullptr);
}
