// The kind table's traits and hooks against what each kind does: the steps of
// its own a row names, and the numbers and flags the shared monster code reads
// in place of naming kinds.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "ContentTables.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "combat/MonsterTemplates.h"
#include "core/GuaiNumbers.h"

namespace {

using G = GameData::GuaiType;
using Step = void (GuaiBase::*)(float);
using Cast = void (GuaiBase::*)();

// Reads the kinds from guaiNumbers(), so a row added there comes under the checks that loop over
// this list, and its traits must then fit what they expect.
std::vector<G> allKinds() {
    std::vector<G> out;
    for (const GuaiNumbers& n : guaiNumbers()) out.push_back(n.kind);
    return out;
}

// Each kind of `want` reads its value through `field`; every other kind reads `none`.
template <class T, class F>
void expectOnly(const std::map<G, T>& want, const T& none, F field) {
    // The map holds only the exceptions. With {Sishen: 1.0} and a default of 1.5, Sishen must read
    // 1.0 and each other listed kind 1.5, so a value set on the wrong kind fails as surely as one
    // left out. The comparison is exact, which suits flags, pointers and floats such as 0.5 that
    // binary holds without rounding.
    for (G k : allKinds()) {
        const auto it = want.find(k);
        EXPECT_TRUE(field(guaiTraits(k)) == (it == want.end() ? none : it->second)) << guaiKindName(k);
    }
}

bool sameSound(const GuaiSound& a, const GuaiSound& b) { return a.clip == b.clip && a.bank == b.bank; }

TEST(KindHooks, OnlyTheScriptedKindsStepOnTheirOwn) {
    // Hooks are pointers to member functions, and Step{} is the null one: a kind outside the map
    // must have no step hook at all.
    const std::map<G, Step> steps = {{G::BossFenmo, &GuaiBase::bossFenmoWalker},
                                     {G::BossZuandi, &GuaiBase::bossZuandiStep},
                                     {G::Zuandi, &GuaiBase::zuandiStep},
                                     {G::ZuandiLaser, &GuaiBase::laserStep},
                                     {G::Sishen, &GuaiBase::sishenStep}};
    expectOnly(steps, Step{}, [](const GuaiTraits& t) { return t.hooks.step; });
    // The map type is spelled out because T is deduced from the arguments, and a bare braced list
    // gives the compiler nothing to deduce it from.
    expectOnly(std::map<G, Step>{{G::Sishen, &GuaiBase::sishenIdle}}, Step{},
               [](const GuaiTraits& t) { return t.hooks.idle; });
    expectOnly(std::map<G, Cast>{{G::BossFenmo, &GuaiBase::throwSword}}, Cast{},
               [](const GuaiTraits& t) { return t.hooks.cast2; });
}

TEST(KindHooks, EachSkillEffectIsItsKinds) {
    const std::map<G, Cast> casts = {
        {G::SlameHg_sup, &GuaiBase::castSplit},      {G::SlameRed_sup, &GuaiBase::castSplit},
        {G::FengMo, &GuaiBase::castWind},            {G::Danmu, &GuaiBase::castThreeShots},
        {G::DanmuTou, &GuaiBase::castLob},           {G::RedChao, &GuaiBase::callSpiders},
        {G::SishenGu, &GuaiBase::castBind},          {G::HuomoGong, &GuaiBase::castFireArrow},
        {G::HuomoFire, &GuaiBase::castFireBomb},     {G::HuomoXue, &GuaiBase::castHeal},
        {G::BossFenmo, &GuaiBase::castSwordWave}};
    expectOnly(casts, Cast{}, [](const GuaiTraits& t) { return t.hooks.cast; });
    // The slimes that split are the ones whose skill calls two small ones.
    for (G k : allKinds()) {
        const GuaiTraits& t = guaiTraits(k);
        // The equality works both ways: a kind marked as splitting with some other cast fails, and
        // so does one that has castSplit without the mark.
        EXPECT_EQ(t.splits, t.hooks.cast == &GuaiBase::castSplit) << guaiKindName(k);
    }
}

// A cast hook alone does not make a kind a caster here. The two splitting slimes, RedChao and
// BossFenmo have one in the hook test above but are not in this map, so their castStart must be
// none and their wait zero.
TEST(KindTraits, EachCasterStartsItsCastItsOwnWayAndCanRepeatIt) {
    // How it starts and the seconds it sets its skill clock to, lowest and highest.
    const std::map<G, std::pair<CastStart, std::pair<float, float>>> casters = {
        {G::FengMo, {CastStart::atTarget, {5, 8}}},       {G::Danmu, {CastStart::windUp, {2, 4}}},
        {G::DanmuTou, {CastStart::windUp, {1.3f, 2.2f}}}, {G::SishenGu, {CastStart::atTarget, {5, 8}}},
        {G::HuomoGong, {CastStart::markTarget, {5, 9}}},  {G::HuomoFire, {CastStart::atTarget, {4, 8}}},
        {G::HuomoXue, {CastStart::skill, {4, 4}}}};
    for (G k : allKinds()) {
        // Puts the kind's name into the failures of this pass, since the checks below do not print
        // it themselves.
        SCOPED_TRACE(guaiKindName(k));
        const GuaiTraits& t = guaiTraits(k);
        const auto it = casters.find(k);
        if (it == casters.end()) {
            EXPECT_EQ(t.castStart, CastStart::none);
            EXPECT_EQ(t.castWait.lo, 0);
            EXPECT_EQ(t.castWait.hi, 0);
            EXPECT_FALSE(t.appearsAtPost);
            continue;
        }
        EXPECT_EQ(t.castStart, it->second.first);
        // The wait is stored as whole counts and a step, and the seconds are their product: counts
        // of 13 and 22 with a step of 0.1 would make 1.3 and 2.2. Such a product can differ from
        // the literal in its last bits, hence the float comparison with its small tolerance.
        EXPECT_FLOAT_EQ(static_cast<float>(t.castWait.lo) * t.castWait.step, it->second.second.first);
        EXPECT_FLOAT_EQ(static_cast<float>(t.castWait.hi) * t.castWait.step, it->second.second.second);
        EXPECT_NE(t.hooks.cast, nullptr) << "a cast it starts has an effect";
        // Either clock will do, so a caster may run on castClock or on the skillClock that
        // BossFenmo also uses.
        EXPECT_TRUE(t.castClock || t.skillClock) << "its skill clock runs down, so it casts again";
        // A wind-up that starts a cast goes on to the strike.
        if (t.castStart == CastStart::windUp) {
            EXPECT_FALSE(t.idlesAfterWindUp);
        }
    }
}

TEST(KindTraits, TheFireArcherAloneMarksItsTargetAndTheWindCasterAloneShouts) {
    expectOnly(std::map<G, float>{{G::HuomoGong, 3.0f}}, 0.0f, [](const GuaiTraits& t) { return t.aimWait; });
    for (G k : allKinds()) {
        const GuaiTraits& t = guaiTraits(k);
        // Ties the wait to the way of starting: a kind given markTarget without an aimWait fails,
        // as does one with an aimWait and another start.
        EXPECT_EQ(t.aimWait > 0, t.castStart == CastStart::markTarget) << guaiKindName(k);
        EXPECT_EQ(sameSound(t.castShout, {40, 1}), k == G::FengMo) << guaiKindName(k);
        // This holds in one direction only. A shout needs an atTarget start, but an atTarget
        // caster may be silent, with clip 0; SishenGu and HuomoFire pass that way.
        EXPECT_TRUE(t.castShout.clip == 0 || t.castStart == CastStart::atTarget) << guaiKindName(k);
    }
}

TEST(KindTraits, TheBindingCasterAloneComesUpAtItsPost) {
    // The caster test above looks at this flag only for kinds that are not casters; this one
    // covers the other casters too.
    expectOnly(std::map<G, bool>{{G::SishenGu, true}}, false, [](const GuaiTraits& t) { return t.appearsAtPost; });
}

TEST(KindTraits, OnlyTheReaperAppearsCloseToItsTargetPastTheEdgeToStrike) {
    // The default here is not zero: the other kinds share a distance of 1.5, and a new kind has to
    // be given it as well.
    expectOnly(std::map<G, float>{{G::Sishen, 1.0f}}, 1.5f, [](const GuaiTraits& t) { return t.appearAhead; });
    expectOnly(std::map<G, bool>{{G::Sishen, true}}, false, [](const GuaiTraits& t) { return t.appearsPastEdge; });
    expectOnly(std::map<G, bool>{{G::Sishen, true}}, false, [](const GuaiTraits& t) { return t.strikesOnAppear; });
}

TEST(KindTraits, OnlyTheNestShakesTheFieldAsItComesUp) {
    expectOnly(std::map<G, float>{{G::RedChao, 0.5f}}, 0.0f, [](const GuaiTraits& t) { return t.windUpShake; });
    EXPECT_TRUE(guaiTraits(G::RedChao).idlesAfterWindUp) << "its wind-up is its coming up, not a strike";
}

TEST(KindTraits, TheSwordBossAloneStrikesInItsClipAndRunsTwoSkillClocks) {
    expectOnly(std::map<G, bool>{{G::BossFenmo, true}}, false, [](const GuaiTraits& t) { return t.strikesInClip; });
    expectOnly(std::map<G, bool>{{G::BossFenmo, true}}, false, [](const GuaiTraits& t) { return t.skillClock2; });
    // Checked for this kind alone, because other kinds may run a skillClock too; only the second
    // clock is exclusive.
    EXPECT_TRUE(guaiTraits(G::BossFenmo).skillClock);
    for (G k : allKinds()) {
        const GuaiTraits& t = guaiTraits(k);
        EXPECT_EQ(sameSound(t.strikeSound, {17, 2}), k == G::BossFenmo) << guaiKindName(k);
        EXPECT_TRUE(t.strikeSound.clip == 0 || t.strikesInClip) << guaiKindName(k);
        // Clock and hook must come together: a second skill without its clock fails, and so does a
        // clock with no skill behind it.
        EXPECT_EQ(t.skillClock2, t.hooks.cast2 != nullptr) << "a second clock for a second skill: " << guaiKindName(k);
    }
}

TEST(KindTraits, TheBossesOfTheContentAloneAreProofAgainstOutrightKills) {
    const ContentTables tables = ContentTables::loadShipped();
    const ExcelTable& table = tables.table("guaiData");
    for (const GuaiNumbers& n : guaiNumbers()) {
        const GuaiTraits& t = guaiTraits(n.kind);
        // A kind with row 0 has no row of its own in the content, so it counts as no boss; the
        // test for 0 comes first and keeps cellInt from being asked about it.
        const bool boss = n.row != 0 && table.cellInt(n.row, "type") == 8;
        EXPECT_EQ(t.killProof, boss) << guaiKindName(n.kind);
        // Proof against kills requires immunity to control, but not the reverse: a kind may be
        // controlImmune without being a boss.
        EXPECT_TRUE(!t.killProof || t.controlImmune) << guaiKindName(n.kind);
    }
}

TEST(KindTraits, OnlyTheHeadBatCarriesALoadAndOnlyThePlainBatDiesOfAFreeze) {
    expectOnly(std::map<G, bool>{{G::BianfuTou, true}}, false, [](const GuaiTraits& t) { return t.carriesBat; });
    expectOnly(std::map<G, bool>{{G::Bianfu, true}}, false, [](const GuaiTraits& t) { return t.freezeKills; });
    // Both kinds must carry the shared bat flag; the two traits above are what sets them apart.
    // Nothing here forbids the flag on other kinds.
    EXPECT_TRUE(guaiTraits(G::BianfuTou).bat);
    EXPECT_TRUE(guaiTraits(G::Bianfu).bat);
}

}  // namespace
