// The standalone movers: the bat's knock-up and landing, the centaur's focus
// limit on the knight and its death by the knight's blows, the path walker.
#include "combat/BianfuCtrl.h"
#include "combat/RenmaAMove.h"
#include "combat/YanmoMove.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/HeroTemplates.h"
#include "heroes/QishiCtrl.h"
#include "tests/combat_monsters/MonstersFixture.h"

namespace {

// Builds each mover by hand instead of from a monster template. The crystal is placed in SetUp
// because a mover picks its goal from the crystal's position as soon as it is created.
class MoversTest : public MonstersTest {
protected:
    void SetUp() override {
        MonstersTest::SetUp();
        withEffects();
        addCrystal({-5, 0.5f, 0}, 10);
    }
    // The order matters: position and clip table are set before the mover component is added, so
    // both are there when it wakes. The life bar parts are attached afterwards but before any
    // frame is stepped, and hong hangs under the bar.
    template <class T> T* mover(const std::string& clips, engine::Vec3 at) {
        engine::GameObject* go = engine().createObject("mover");
        go->transform()->setPosition(at);
        auto* anim = go->addComponent<engine::SkeletonAnimation>();
        anim->setClipTable(clips);
        T* m = go->addComponent<T>();
        engine::GameObject* bar = engine().createObject("xuetiao", go->transform());
        m->xuetiao = bar;
        m->hong = engine().createObject("hong", bar->transform());
        return m;
    }
    QishiCtrl* knight(engine::Vec3 at) {
        registerHeroTemplates(engine());
        engine::GameObject* go = engine().templates().instantiate("qishi", at);
        auto* q = go->getComponent<QishiCtrl>();
        // Setting the fields before this frame would be lost, since the knight's start writes them
        // itself.
        stepFrames(1);  // its start sets its own values
        q->isOnline = false;  // it stands where it is put
        q->foucusCount = 0;
        return q;
    }
    // Names only who struck and with which skill. The movers take the damage from their own
    // figures for that pair, so no amount is filled in.
    static AttackEventArgs hit(GameData::HeroType ht, int skill) {
        AttackEventArgs e;
        e.hType = ht;
        e.skill_ID = skill;
        return e;
    }
};

TEST_F(MoversTest, BatEndsBesideTheCrystalOnTheRightHalfOfItsCircle) {
    BianfuCtrl* bat = mover<BianfuCtrl>("guai_Bianfu", {6, 0, 0});
    // Read without stepping a frame: the goal is already chosen when the component is added.
    const engine::Vec3 e = bat->endPostion;
    // With the crystal at (-5, 0.5) the centre is (-5.4, 0.2). A radius of 1.5 and a height offset
    // of at most 1 leave goals with x from about -4.28 to -3.9.
    const float cx = -5 + 1.1f - 1.5f, cy = 0.5f - 0.3f;
    EXPECT_GE(e.x, cx);
    EXPECT_NEAR((e.x - cx) * (e.x - cx) + (e.y - cy) * (e.y - cy), 1.5f * 1.5f, 1e-3);
    EXPECT_LE(std::fabs(e.y - cy), 1 + 1e-4);
    ASSERT_TRUE(stepUntil(10, [&] { return CommonSet::GetDistance(bat->transform()->position(), e) <= 0.5f; }));
    ASSERT_TRUE(stepUntil(2, [&] { return bat->state == 11; })) << "attacks on its own timer there";
}

TEST_F(MoversTest, BatKnockedUpByTheKnightsSecondSkillLandsAtItsStartHeight) {
    BianfuCtrl* bat = mover<BianfuCtrl>("guai_Bianfu", {-3, 0.2f, 0});
    stepFrames(1);
    // Its goal becomes the spot where it hovers, so a change of height comes from the knock and
    // not from flight toward the crystal.
    bat->endPostion = bat->transform()->position();
    const float y0 = bat->transform()->position().y;
    bat->beDamaged(nullptr, hit(GameData::HeroType::Qishi, 2));
    EXPECT_TRUE(bat->isFlying);
    EXPECT_FLOAT_EQ(bat->angl, 40);
    EXPECT_FLOAT_EQ(bat->jitui_per, 0.33f);
    float top = y0;
    ASSERT_TRUE(stepUntil(3, [&] {
        // The peak is gathered on each frame, because at the end only the landing height is left
        // to see.
        top = std::max(top, bat->transform()->position().y);
        return !bat->isFlying;
    }));
    EXPECT_GT(top, y0 + 0.5f);
    EXPECT_NEAR(bat->transform()->position().y, y0, 0.3f);
    EXPECT_EQ(bat->life_now, 1000) << "a knock does no damage";
}

// The knight's count is the shared limit: at 3 the centaur reaches its goal but neither locks nor
// adds itself. Once the count falls to 2 it locks and brings it back to 3.
TEST_F(MoversTest, CentaurWaitsWhileThreeOthersFocusOnTheKnight) {
    QishiCtrl* q = knight({-3.5f, -0.6f, 0});
    q->foucusCount = 3;
    RenmaAMove* c = mover<RenmaAMove>("guai_Renma_a", {0, -0.6f, 0});
    // An exact zero works because the walk ends precisely on the goal.
    ASSERT_TRUE(stepUntil(5, [&] { return CommonSet::GetDistance(c->transform()->position(), c->endPostion) == 0; }));
    stepFrames(2);
    EXPECT_FALSE(c->ifLockTarget);
    EXPECT_EQ(c->state, 0);
    EXPECT_EQ(q->foucusCount, 3);
    q->foucusCount = 2;
    stepFrames(2);
    EXPECT_TRUE(c->ifLockTarget);
    EXPECT_EQ(q->foucusCount, 3);
}

TEST_F(MoversTest, CentaurFallsToFourKnightBlowsAndLetsTheKnightGo) {
    QishiCtrl* q = knight({-3.5f, -0.6f, 0});
    RenmaAMove* c = mover<RenmaAMove>("guai_Renma_a", {-2, -0.6f, 0});
    stepFrames(2);
    ASSERT_TRUE(c->ifLockTarget);
    EXPECT_EQ(q->foucusCount, 1);
    c->beDamaged(nullptr, hit(GameData::HeroType::Yuangu, 1));
    EXPECT_EQ(c->life_now, 1000 - 167);
    c->beDamaged(nullptr, hit(GameData::HeroType::Fashi, 1));
    EXPECT_EQ(c->life_now, 1000 - 167) << "no row for the mage";
    // The earlier hit left 833. Four equal whole-number blows cannot add up to exactly that, so
    // the 0 also shows that life is not carried below zero.
    for (int i = 0; i < 4; ++i) c->beDamaged(nullptr, hit(GameData::HeroType::Qishi, 1));
    EXPECT_EQ(c->life_now, 0);
    // Taken while the object still lives: once it is removed, c must no longer be used, and only
    // this reference can tell that it is gone.
    engine::Ref<engine::GameObject> obj = c->gameObject();
    stepFrames(1);
    EXPECT_TRUE(c->dead);
    // A dead centaur must give its place back, or the knight's count would stay up and keep others
    // from locking him.
    EXPECT_EQ(q->foucusCount, 0);
    ASSERT_TRUE(stepUntil(3, [&] { return obj.get() == nullptr; })) << "removed after its death clip";
}

TEST_F(MoversTest, PathWalkerEndsOnTheLastPointOfItsPath) {
    engine::GameObject* go = engine().createObject("yanmo");
    go->transform()->setPosition({14, 0, 1});
    auto* y = go->addComponent<YanmoMove>();
    stepFrames(1);
    ASSERT_EQ(y->path.size(), 3u);
    const engine::Vec3 first = y->path[0];
    // The first point is one of two, so either x is accepted; the last point is the same for both.
    EXPECT_TRUE(first.x == 11 || first.x == 12);
    stepFrames(60 * 20);
    // The index stays on the last of the three points and does not run past the end, even with
    // time to spare in the 20 s.
    EXPECT_EQ(y->next, 2u);
    EXPECT_NEAR(go->transform()->position().x, -2.6f, 1e-4);
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 1e-4);
}

}  // namespace
