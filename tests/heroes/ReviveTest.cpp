// A hero that falls in the middle of its main skill fights again after the
// battle's revive, whatever its kind.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/UnitStates.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Runs one scenario for eight hero kinds, each given as a template name and its HeroType. The test
// starts the main skill through message 4, kills the hero while isMainSking is still set, and
// waits eight seconds before onLineCfgHero. The same instance must then be online and reach a
// fighting state near a new monster.
struct Kind {
    const char* tmpl;
    HT ht;
};

class FallDuringMainSkill : public HeroTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(FallDuringMainSkill, RevivedHeroAttacksAgain) {
    const Kind k = GetParam();
    sd->mysaveData.lsHandHeroCfg = {k.ht, HT::Nobody, HT::Nobody};
    HeroBase* h = spawn<HeroBase>(k.tmpl, {0, 0.5f, 0});
    stepFrames(1);
    h->_life_begin = h->_life_now = 100;
    h->getComponent<HeroHandlMSG>()->todoByMSG(4);
    // Six frames let the skill begin without ending; the assertion below makes sure the death
    // really falls inside it.
    stepFrames(6);
    ASSERT_TRUE(h->isMainSking);
    h->handle_damage(1000000);
    ASSERT_TRUE(h->dead);
    EXPECT_FALSE(h->isMainSking) << "the main skill ends with the death";
    EXPECT_FALSE(h->isGod);
    stepSeconds(8);
    spm->onLineCfgHero();
    ASSERT_TRUE(h->isOnline);
    guai({1, 0.5f, 0});
    // The frozen hero of the fault stands in Idle; a fighting one attacks or casts.
    const State fighting[] = {State::Attack,      State::WT_Attack,   State::BD_skill1,        State::BD_skill2,
                              State::WT_bdSkill1, State::WT_bdSkill2, State::WT_bd_sk1_before, State::WT_JJLock};
    bool fought = false;
    // 360 single frames, about six seconds. The state is sampled after each one and kept in
    // fought, because a short attack may be over by the last frame.
    for (int f = 0; f < 6 * 60; ++f) {
        stepFrames(1);
        fought = fought || std::find(std::begin(fighting), std::end(fighting), h->_state) != std::end(fighting);
    }
    EXPECT_FALSE(h->dead);
    EXPECT_TRUE(fought) << "the revived hero takes up the fight with the monster ahead";
}

// The template name becomes the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FallDuringMainSkill,
                         ::testing::Values(Kind{"qishi", HT::Qishi}, Kind{"dilong", HT::Dilong},
                                           Kind{"tianlong", HT::Tianlong}, Kind{"juJiShou", HT::Jujishou},
                                           Kind{"tieJuren", HT::Tiejuren}, Kind{"yuanGu", HT::Yuangu},
                                           Kind{"zhongjian", HT::Zhongjian}, Kind{"fashi", HT::Fashi}),
                         [](const ::testing::TestParamInfo<Kind>& i) { return std::string(i.param.tmpl); });

}  // namespace
