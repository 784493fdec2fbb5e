// The crystal's calls into the heroes: the summon portal and the hero perks.
#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "heroes/HeroBase.h"
#include "heroes/zhaohuan.h"
#include "tests/battle_crystal/CrystalFixture.h"

namespace {

class HeroLinks : public CrystalTest {
protected:
    // Puts a unit into the live hero list, where the crystal's perks look for their targets. The
    // component is disabled so that its own logic does not run and gong keeps the given value
    // until a perk changes it.
    HeroBase* addUnit(GameData::NpcTp npt, GameData::HeroType kind, int gong) {
        engine::GameObject* go = engine().createObject("unit");
        auto* hb = go->addComponent<HeroBase>();
        hb->setEnabled(false);
        hb->npt = npt;
        hb->ht = kind;
        hb->gong = gong;
        SpawnManager::HeroStruct s;
        s.setValue(go, static_cast<int>(kind));
        spm->heroListOnline.push_back(s);
        return hb;
    }
};

TEST_F(HeroLinks, SummonOpensThePortalAtTheCircle) {
    makeCrystal(Mod::basic, 1, 3, 200);
    // Read before the tap, since the circle is switched off once it has been used.
    const engine::Vec3 at = sj->fazhen2.get()->transform()->position();
    tapObject(sj->fazhen2);
    tapPath("fazhen2/youquan2/hero_2");
    auto portals = engine().findObjectsOfType<zhaohuan>();
    ASSERT_EQ(portals.size(), 1U);
    EXPECT_EQ(portals[0]->toUpHero, CommonSet::GetHeroTag(H::Jujishou));
    // The hero sits at index 2 of the team, and logoPos counts from 1.
    EXPECT_EQ(portals[0]->logoPos, 3);
    EXPECT_FLOAT_EQ(portals[0]->toUpPos.x, at.x);
    // Depth follows height at one eighth: a circle at y = 2 gives z = 0.25.
    EXPECT_FLOAT_EQ(portals[0]->toUpPos.z, at.y * 0.125f);
    EXPECT_FLOAT_EQ(portals[0]->transform()->position().z, at.y * 0.125f);
}

// The perk adds a tenth and drops the fraction: 100 becomes 110, and 55 becomes 60 rather than
// 60.5. The soldier is in the same list, so its npt is what keeps it at 100.
TEST_F(HeroLinks, AttackPerkRaisesHeroesButNotSoldiers) {
    makeCrystal(Mod::basic);
    HeroBase* a = addUnit(GameData::NpcTp::hero, H::Qishi, 100);
    HeroBase* b = addUnit(GameData::NpcTp::hero, H::Fashi, 55);
    HeroBase* soldier = addUnit(GameData::NpcTp::bing, H::Bing_jian, 100);
    const std::string ding = AudioManager::bank1Clip(17);
    const int before = played(ding);
    sj->doBySanone(101);
    stepFrames(1);
    EXPECT_EQ(a->gong, 110);
    EXPECT_EQ(b->gong, 60);
    EXPECT_EQ(soldier->gong, 100);
    EXPECT_EQ(played(ding), before + 2) << "one sound per hero";
}

}  // namespace
