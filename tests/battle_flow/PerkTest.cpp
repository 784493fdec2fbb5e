// The perk picker in the battle scene: deals by skills taken, the freeze and
// the resume at the stored speed, choices, take-all and the pools.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/sanOneMgr.h"
#include "battle/soBean.h"
#include "core/ColumnsHero.h"
#include "core/PicsPerk.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;

// Drives the perk picker through deals in a running battle and checks what it offers, what a
// choice changes and how the game clock reacts. A deal opens through beanShowById, showSanOne or
// the battle itself; the test then lets frames pass and picks with handClick, a tap or getAll. The
// picker carries lsSelSkill, lsSkPool, lsCmPool and lsSeled from one deal to the next, so the
// order of picks within a test decides what may be dealt later. Crystal skills land in lsSelSkill
// with a level, common perks in lsSeled.
class PerkTest : public FlowTest {
protected:
    sanOneMgr* picker() { return ui()->sanOneUI->getComponent<sanOneMgr>(); }
    // Narrowed to float for EXPECT_FLOAT_EQ. It reads 0 while a deal has the game frozen and
    // sd->timescal once it runs again.
    float scale() { return static_cast<float>(engine().time().timeScale()); }
    // Takes a perk the way a tap does and lets it apply.
    void take(int id) {
        sanOneMgr* p = picker();
        // The id need not be among the cards dealt: tests take 102 three times in a row without
        // looking at the deal, which keeps them independent of the shuffle.
        p->beanShowById();
        // Fifteen frames outlast the 0.2 s before the freeze, so the pick is made in a frozen
        // game; the second wait lets the perk apply before the caller looks at the pools.
        stepFrames(15);
        p->handClick(id);
        stepFrames(15);
    }
    // The last two digits tell the kinds apart: 102 and 305 give 2 and 5 and are common, 120 and
    // 152 give 20 and 52 and belong to a crystal skill.
    static bool common(int id) { return id % 100 <= 9; }
    int count(const std::vector<int>& v, int x) { return static_cast<int>(std::count(v.begin(), v.end(), x)); }
};

TEST_F(PerkTest, FirstPickOpensFreezesAndResumesAtTheStoredSpeed) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    ASSERT_NE(p, nullptr);
    // A height of 3000 is where the closed picker is parked; 0 is its open position.
    EXPECT_FLOAT_EQ(ui()->sanOneUI->transform()->localPosition().y, 3000);
    stepSeconds(1.25);  // the first pick opens 1.2 s after the start
    EXPECT_FLOAT_EQ(ui()->sanOneUI->transform()->localPosition().y, 0);
    ASSERT_EQ(p->lsThisSan.size(), 3u);
    const int first = p->lsThisSan[0];
    EXPECT_TRUE(first == 120 || first == 130 || first == 140) << first;
    EXPECT_TRUE(common(p->lsThisSan[1]));
    EXPECT_TRUE(common(p->lsThisSan[2]));
    // The common pool can hold several copies of one perk, so two different cards here are a rule
    // of the deal and not a matter of course.
    EXPECT_NE(p->lsThisSan[1], p->lsThisSan[2]);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(p->lsBeans[i]->getComponent<soBean>()->soID, p->lsThisSan[i]);
    // The card shows the perk's name under its type's title.
    soBean* card = p->lsBeans[0]->getComponent<soBean>();
    EXPECT_EQ(card->soType, GameData::SanOneType::gong);
    EXPECT_EQ(textOf(card->titil->transform()->find("gong")->gameObject()), sd->getSanOneData(first, GameData::zd_name));
    EXPECT_FALSE(card->titil->transform()->find("fang")->gameObject()->activeSelf());

    stepFrames(15);  // 0.2 s later the game freezes
    EXPECT_EQ(scale(), 0);
    stepFrames(30);  // frozen: nothing moves on
    EXPECT_EQ(scale(), 0);

    // The stored speed is changed while the game is frozen, so the resume has to read it at the
    // moment of the pick; a speed remembered from before the freeze would fail here.
    sd->timescal = 1.5f;
    tapUi("Canvas/sanOneUI/bean1");
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    EXPECT_EQ(p->nowSelID, first);
    stepSeconds(0.25);
    EXPECT_FLOAT_EQ(ui()->sanOneUI->transform()->localPosition().y, 3000);
    ShuijingManager* c = crystal();
    // Each unlock sets its own flag on the crystal: 120 canBo, 130 canLaser, 140 canDan.
    EXPECT_TRUE(first == 120 ? c->canBo : first == 130 ? c->canLaser : c->canDan);
    ASSERT_EQ(p->lsSelSkill.size(), 1u);
    EXPECT_EQ(p->lsSelSkill[0].type, first);
    EXPECT_EQ(p->lsSelSkill[0].lv, 0);
    // A taken unlock leaves the skill pool, so it cannot be offered a second time.
    EXPECT_EQ(std::count(p->lsSkPool.begin(), p->lsSkPool.end(), first), 0);
}

TEST_F(PerkTest, ChapterTwoOffersItsOwnSkillFamilies) {
    enter(Mod::basic, 2, 2);
    // Compared before any deal, with the order included. Scene 2 starts from these three unlocks
    // where scene 1 has 120, 130 and 140.
    EXPECT_EQ(picker()->lsSkPool, (std::vector<int>{110, 150, 160}));
    picker()->beanShowById();
    const int first = picker()->lsThisSan[0];
    EXPECT_TRUE(first == 110 || first == 150 || first == 160) << first;
}

TEST_F(PerkTest, DealsFollowTheSkillsTaken) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    take(120);
    p->beanShowById();
    EXPECT_EQ(p->lsThisSan[0], 121);  // next level of the only skill
    // Cards two and three are random, so only their kind is checked: a common perk or one of the
    // unlocks still open.
    std::set<int> second;
    for (int k = 1; k < 3; ++k) second.insert(p->lsThisSan[static_cast<std::size_t>(k)]);
    for (int id : second) EXPECT_TRUE(common(id) || id == 130 || id == 140) << id;
    stepFrames(15);
    p->handClick(121);
    stepFrames(15);
    // A skill's id is its unlock id plus the level, so 121 raises the skill of 120 to level 1.
    EXPECT_EQ(crystal()->boLv, 1);

    // At level 5 with no second skill the first card unlocks one of the others.
    for (int lv = 2; lv <= 5; ++lv) take(120 + lv);
    EXPECT_EQ(p->lsSelSkill[0].lv, 5);
    p->beanShowById();
    EXPECT_TRUE(p->lsThisSan[0] == 130 || p->lsThisSan[0] == 140) << p->lsThisSan[0];
    stepFrames(15);
    // 130 is taken whichever of the two was offered, so the steps below can count on 131 coming
    // next.
    p->handClick(130);
    stepFrames(15);

    // One at 5, the other below: the other's next level first, then commons.
    p->beanShowById();
    EXPECT_EQ(p->lsThisSan[0], 131);
    EXPECT_TRUE(common(p->lsThisSan[1]));
    EXPECT_TRUE(common(p->lsThisSan[2]));
    stepFrames(15);
    p->handClick(131);
    stepFrames(15);

    // Both at 5: the first three entries of the shuffled common pool.
    for (int lv = 2; lv <= 5; ++lv) take(130 + lv);
    p->beanShowById();
    ASSERT_EQ(p->lsThisSan.size(), 3u);
    EXPECT_EQ(p->lsThisSan, (std::vector<int>(p->lsCmPool.begin(), p->lsCmPool.begin() + 3)));
}

TEST_F(PerkTest, TwoSkillsBelowTopOfferOneOfThemFirst) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    take(120);
    take(140);
    std::set<int> firsts;
    // Which skill leads is random. If both were equally likely, twelve deals would miss one of
    // them about once in 2048 runs.
    for (int i = 0; i < 12; ++i) {
        p->beanShowById();
        firsts.insert(p->lsThisSan[0]);
        std::vector<int> rest(p->lsThisSan.begin() + 1, p->lsThisSan.end());
        for (int id : rest) EXPECT_TRUE(common(id) || id == 121 || id == 141) << id;
        stepFrames(15);
        p->handClick(p->lsThisSan[0] == 121 ? 121 : 141);  // never raises beyond level 1 here
        stepFrames(15);
        // Both skills go back to level 0 so that the next deal again chooses between 121 and 141.
        // This must follow the frames above, as the pick is applied with a delay. Index 0 is skill
        // 120 and index 1 is 140, in the order taken.
        p->lsSelSkill[0].lv = 0;
        p->lsSelSkill[1].lv = 0;
    }
    EXPECT_EQ(firsts, (std::set<int>{121, 141}));
}

TEST_F(PerkTest, CommonPerksLeaveThePoolAsTheyAreTaken) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    EXPECT_EQ(count(p->lsCmPool, 102), 3);
    take(102);
    take(102);
    // Each pick removes one copy and leaves the others: 3 copies less 2 picks is 1.
    EXPECT_EQ(count(p->lsCmPool, 102), 1);
    take(102);
    take(101);
    EXPECT_EQ(count(p->lsCmPool, 102), 0);
    EXPECT_EQ(count(p->lsCmPool, 101), 0);
    EXPECT_EQ(p->lsSeled, (std::vector<int>{102, 102, 102, 101}));
    // Two unlocks and two times five levels make 12 picks, so 20 rounds are enough to reach the
    // break, after which no skill card would lead the deal.
    for (int i = 0; i < 20; ++i) {
        p->beanShowById();
        EXPECT_EQ(count(p->lsThisSan, 101), 0);
        EXPECT_EQ(count(p->lsThisSan, 102), 0);
        stepFrames(15);
        p->handClick(p->lsThisSan[0]);  // a crystal skill unlock or level
        stepFrames(15);
        if (p->lsSelSkill.size() == 2 && p->lsSelSkill[0].lv == 5 && p->lsSelSkill[1].lv == 5) break;
    }
}

TEST_F(PerkTest, SecondTapAndLateTakeAllTakeNothingMore) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    p->beanShowById();
    stepFrames(15);
    const std::vector<int> dealt = p->lsThisSan;
    p->handClick(dealt[1]);
    // No frame runs between these calls. The first pick settles the deal, so the second tap is
    // dropped, while the late take-all still counts as a use and owes its video without adding a
    // perk.
    p->handClick(dealt[2]);
    p->getAll();
    EXPECT_TRUE(sd->endVedio);
    EXPECT_EQ(sd->selSoneNum, 1);
    stepFrames(15);
    // With no skill taken yet, the second card is a common perk, so it shows up in lsSeled and
    // lsSelSkill stays empty.
    EXPECT_EQ(p->lsSeled, (std::vector<int>{dealt[1]}));
    EXPECT_TRUE(p->lsSelSkill.empty());
}

TEST_F(PerkTest, TapBeforeTheFreezeKeepsTheGameRunningAndTakesOnePerk) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    p->beanShowById();
    stepFrames(2);  // before the 0.2 s freeze
    const std::vector<int> dealt = p->lsThisSan;
    p->handClick(dealt[1]);
    // Long enough for the freeze to have come; the early pick must cancel it, or the game would
    // stop with nothing left to choose.
    stepFrames(30);
    EXPECT_FLOAT_EQ(scale(), sd->timescal);
    EXPECT_EQ(p->nowSelID, dealt[1]);
    p->handClick(dealt[2]);  // still the same deal
    stepFrames(15);
    EXPECT_EQ(p->lsSeled, (std::vector<int>{dealt[1]}));
}

TEST_F(PerkTest, TakeAllAppliesAllThreeAndOwesAVideo) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    p->beanShowById();
    stepFrames(15);
    EXPECT_EQ(scale(), 0);
    const std::vector<int> dealt = p->lsThisSan;
    p->getAll();
    EXPECT_FLOAT_EQ(scale(), sd->timescal);
    stepFrames(15);
    EXPECT_TRUE(sd->endVedio);
    EXPECT_EQ(sd->selSoneNum, 1);
    // The first card is a skill unlock and goes to lsSelSkill; the other two are common and are
    // recorded in deal order.
    EXPECT_EQ(p->lsSelSkill.size(), 1u);
    EXPECT_EQ(p->lsSeled, (std::vector<int>(dealt.begin() + 1, dealt.end())));
    EXPECT_FLOAT_EQ(ui()->sanOneUI->transform()->localPosition().y, 3000);
}

TEST_F(PerkTest, TakeAllButtonHidesInTheFirstBattleAndAfterTwoUses) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    int shown = 0;
    for (int i = 0; i < 40; ++i) {
        p->beanShowById();
        // activeSelf adds 0 or 1. At 46 in 100 some 18 of the 40 deals show the button, so the
        // limits 5 and 35 leave wide room for chance.
        shown += p->btnVedio->activeSelf();
        p->nowSelID = 0;
    }
    EXPECT_GT(shown, 5);   // about 46 in 100
    EXPECT_LT(shown, 35);
    sd->selSoneNum = 2;
    for (int i = 0; i < 20; ++i) {
        p->beanShowById();
        EXPECT_FALSE(p->btnVedio->activeSelf());
    }
    // The use count is cleared first, so that only the ifTchNe1 flag can be what hides the button
    // in this loop.
    sd->selSoneNum = 0;
    sd->mysaveData.ifTchNe1 = true;
    for (int i = 0; i < 20; ++i) {
        p->beanShowById();
        EXPECT_FALSE(p->btnVedio->activeSelf());
    }
}

TEST_F(PerkTest, NothingLeftToDealDoesNotFreeze) {
    enter(Mod::basic, 1, 2);
    sanOneMgr* p = picker();
    p->lsSelSkill = {{120, 5}, {130, 5}, {140, 0}};  // three skills: nothing is dealt
    p->beanShowById();
    EXPECT_TRUE(p->lsThisSan.empty());
    // Well past the 0.2 s after which a deal with cards would have frozen the game.
    stepFrames(30);
    EXPECT_GT(scale(), 0);
    EXPECT_FLOAT_EQ(ui()->sanOneUI->transform()->localPosition().y, 3000);

    // A short common pool deals the cards it can and hides the rest.
    p->lsSelSkill = {{120, 5}, {130, 5}};
    // With both skills at level 5 only common perks are dealt, so a pool of one fills one card.
    p->lsCmPool = {204};
    p->beanShowById();
    EXPECT_EQ(p->lsThisSan, (std::vector<int>{204}));
    EXPECT_TRUE(p->lsBeans[0]->activeSelf());
    EXPECT_FALSE(p->lsBeans[1]->activeSelf());
    EXPECT_FALSE(p->lsBeans[2]->activeSelf());
}

TEST_F(PerkTest, CardShowsAPerkByItsType) {
    enter(Mod::basic, 1, 2);
    soBean* card = picker()->lsBeans[1]->getComponent<soBean>();
    struct Case {
        int id;
        GameData::SanOneType type;
        const std::string& title;
        const std::string& logo;
        const char* shown;
    };
    using T = GameData::SanOneType;
    // The hundreds digit goes with the type: 1 is gong, 2 fang, 3 fu. Skill level 152 gets the
    // same title and logo as the common perk 104.
    const Case cases[] = {
        {104, T::gong, GameData::sanone_gong, GameData::so_buffLogo_gong, "gong"},
        {203, T::fang, GameData::sanone_fang, GameData::so_buffLogo_fang, "fang"},
        {305, T::fu, GameData::sanone_fu, GameData::so_buffLogo_fu, "fu"},
        {152, T::gong, GameData::sanone_gong, GameData::so_buffLogo_gong, "gong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        card->initById(c.id);
        EXPECT_EQ(card->soID, c.id);
        EXPECT_EQ(card->soType, c.type);
        EXPECT_EQ(card->titil->getComponent<engine::Image>()->sprite(), c.title);
        EXPECT_EQ(card->logo->getComponent<engine::Image>()->sprite(), c.logo);
        // All three title children exist on every card and exactly one may be active; a leftover
        // from the previous case would show two titles at once.
        for (const char* n : {"gong", "fang", "fu"}) {
            engine::GameObject* t = card->titil->transform()->find(n)->gameObject();
            EXPECT_EQ(t->activeSelf(), std::string(n) == c.shown) << n;
        }
        EXPECT_EQ(textOf(card->titil->transform()->find(c.shown)->gameObject()),
                  sd->getSanOneData(c.id, GameData::zd_name));
        EXPECT_EQ(textOf(card->herShow.get()), sd->getSanOneData(c.id, GameData::zd_show));
    }
    // A tap on the card chooses its perk (once the deal has been up for a moment).
    ui()->showSanOne();
    // A fresh deal ignores taps for its first 0.3 s of real time, so an earlier tap would choose
    // nothing.
    stepFrames(20);
    tapUi("Canvas/sanOneUI/bean2");
    EXPECT_EQ(picker()->nowSelID, picker()->lsThisSan[1]);
}

}  // namespace
