// The director with the game's own monster templates: each monster is set up
// for its kind as it enters the live list.
#include <gtest/gtest.h>

#include "combat/GuaiCtrl.h"
#include "combat/MonsterTemplates.h"
#include "tests/battle_waves/WavesFixture.h"

namespace {

using GT = GameData::GuaiType;

class RealMonsters : public WavesTest {
protected:
    std::string waveTable() const override { return "100201,1,2,1,1,8\\1\\36,2\\2\\1,1,0\\0\\0\n"; }
};

TEST_F(RealMonsters, EachMonsterIsSetUpForItsKind) {
    registerMonsterTemplates(engine());
    makeDirector(GameData::RoundMod::kapai, 1, 2);
    spm->slHuang = monsterTemplateName(GT::SlameHg);
    spm->slHuang_xiao = monsterTemplateName(GT::SlameHg_xiao);
    spm->redChao = monsterTemplateName(GT::RedChao);
    stepFrames(2);
    ASSERT_EQ(live(), 5);
    for (const auto& g : spm->guaiStructList) {
        auto* c = g.obj->getComponent<GuaiCtrl>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(static_cast<int>(c->_gt), g.guiaType);
        EXPECT_GT(c->_life_begin, 0);
    }
    EXPECT_EQ(spm->guaiStructList[4].guiaType, static_cast<int>(GT::RedChao));
    EXPECT_GE(spm->guaiStructList[4].obj->transform()->position().x, 46);  // a nest keeps its far birth point

    // A giant that loses its shield keeps the life it had left.
    spm->FengJuRen = monsterTemplateName(GT::FengJuRen);
    spm->dunJuChange(spm->guaiStructList[0].obj->instanceId(), {5, 0, 0}, 800, 300);
    auto* giant = spm->guaiStructList.back().obj->getComponent<GuaiCtrl>();
    ASSERT_NE(giant, nullptr);
    EXPECT_DOUBLE_EQ(giant->_life_begin, 800);
    EXPECT_DOUBLE_EQ(giant->_life_now, 300);
    stepFrames(1);  // its start step runs
    EXPECT_DOUBLE_EQ(giant->_life_begin, 800);
    EXPECT_DOUBLE_EQ(giant->_life_now, 300);

    spm->OnSuc();
    for (const auto& g : spm->guaiStructList) EXPECT_TRUE(g.obj->getComponent<GuaiCtrl>()->isbeCtrl);
}

}  // namespace
