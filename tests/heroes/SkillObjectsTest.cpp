// Hero skill objects: the spinning blade and the iron ball; the knight's
// switch to the dragons while it is off the field; the inert prototype.
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/UnitStates.h"
#include "core/cam_shake.h"
#include "heroes/DilongCtrl.h"
#include "heroes/DilongCtrl1.h"
#include "heroes/QishiCtrl.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/huixuandao.h"
#include "heroes/tieqiu.h"
#include "tests/heroes/DragonFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Checks objects and calls that act apart from a hero's own attack loop. Blades are made by
// handing an attack record to receiveSkillMessage, while iron balls are instantiated directly and
// need speed, endPos and args before the next frame. The dragon calls go through taps on a button
// object and the shared zhaoGold. The prototype is driven by direct method calls, with its records
// caught by a subscribed handler. Results are read from monster life, hit counts and the number of
// objects left under a name.
class SkillObjectsTest : public DragonTest {};

TEST_F(SkillObjectsTest, SpinningBladeHitsEachMonsterOnceAndEndsAtItsLength) {
    GuaiCtrl* a = guai({2, 0.6f, 0});
    GuaiCtrl* b = guai({5, 1.2f, 0});
    GuaiCtrl* far = guai({9.3f, 0.6f, 0});  // past where the blade ends, 7.5 on
    spm->receiveSkillMessage(nullptr, record(HT::Tiejuren, 4, {0, 0, 0}));
    ASSERT_EQ(objectsNamed("huixuan"), 1);
    huixuandao* blade = engine().findObjectsOfType<huixuandao>().front();
    EXPECT_NEAR(blade->startPos.x, 0.5f, 1e-4);
    EXPECT_NEAR(blade->startPos.y, 0.6f, 1e-4);
    // The blade starts at x 0.5 and ends 7.5 further on, at 8, so the monster at 9.3 stays out of
    // reach. At speed 13 that length takes about 0.58 s, which 0.7 s covers. The second monster
    // stands 0.6 above the path and is still hit.
    const std::vector<int> hits = hitCounts({a, b, far}, 0.7);
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(objectsNamed("huixuan"), 0);
}

TEST_F(SkillObjectsTest, SpinningBladeThrownLeftIsMirroredAndStopsAtTheSceneEdge) {
    const float edge = sd->sceneRect.x1;
    spm->receiveSkillMessage(nullptr, [&] {
        auto e = record(HT::Tiejuren, 4, {edge + 3, 0, 0});
        e->skill_ToRight = false;
        return e;
    }());
    huixuandao* blade = engine().findObjectsOfType<huixuandao>().front();
    // The direction shows in the negative x scale; speed itself stays positive.
    EXPECT_LT(blade->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(blade->speed, 13);
    // 2.5 units to the edge: gone well before its 7.5 units.
    stepSeconds(0.25);
    // 2.5 units at speed 13 take about 0.19 s, the full length about 0.58 s. Being gone after 0.25
    // s can therefore only come from the scene edge.
    EXPECT_EQ(objectsNamed("huixuan"), 0);
}

TEST_F(SkillObjectsTest, IronBallHitsTheFirstTwoListedNotTheNearest) {
    engine::GameObject* cam = engine().findWithTag(GameData::tagMainCamera);
    auto* shake = cam->addComponent<cam_shake>();
    const engine::Vec3 end{3, 0, 0};
    // The first two stand 1.5 from the landing point, the other three only 0.1. Choosing by
    // distance would take two of the last three, so the order of this list decides the outcome.
    std::vector<GuaiCtrl*> gs{guai({4.5f, 0, 0}), guai({3, 1.5f, 0}), guai({3.1f, 0, 0}), guai({2.9f, 0, 0}),
                              guai({3, 0.1f, 0})};
    // The start is about 5.5 units from endPos, roughly 0.55 s of straight flight at speed 10, so
    // 0.7 s is enough for the landing.
    engine::GameObject* ball = engine().templates().instantiate("tieqiu", {end.x - 1.5f, end.y + 5.1f, end.z - 1.3f});
    auto* q = ball->getComponent<tieqiu>();
    q->speed = 10;
    q->endPos = end;
    q->args = record(HT::Tiejuren, 2, end);
    stepSeconds(0.7);
    EXPECT_EQ(objectsNamed("tieqiu(Clone)"), 0);
    EXPECT_LT(gs[0]->_life_now, 100000);
    EXPECT_LT(gs[1]->_life_now, 100000);
    for (int i = 2; i < 5; ++i) EXPECT_DOUBLE_EQ(gs[static_cast<std::size_t>(i)]->_life_now, 100000) << i;
    EXPECT_FLOAT_EQ(shake->shakeLevel, 3);
}

TEST_F(SkillObjectsTest, IronBallLandsAndShakesWithNobodyThere) {
    engine::GameObject* cam = engine().findWithTag(GameData::tagMainCamera);
    auto* shake = cam->addComponent<cam_shake>();
    engine::GameObject* ball = engine().templates().instantiate("tieqiu", {-1.5f, 5.1f, -1.3f});
    auto* q = ball->getComponent<tieqiu>();
    q->speed = 20;
    q->endPos = {0, 0, 0};
    q->args = record(HT::Yuangu, 3, {0, 0, 0});
    // Stops on the frame in which the ball disappears, so the shake and the hit flash are checked
    // before they can run out. The limit of 30 frames keeps a ball that does not land from hanging
    // the test.
    for (int f = 0; f < 30 && objectsNamed("tieqiu(Clone)") == 1; ++f) stepFrames(1);
    EXPECT_EQ(objectsNamed("tieqiu(Clone)"), 0);
    EXPECT_TRUE(shake->isshakeCamera);
    EXPECT_EQ(objectsNamed("liuxinghit"), 1);  // the lancer's hit flash
}

TEST_F(SkillObjectsTest, KnightOffTheFieldCallsTheDragonsForEightyAndAHundred) {
    struct Case {
        const char* button;
        const char* tmpl;
        std::string tag;
        int price;
    };
    const Case cases[] = {{"dilong", "dilong", GameData::heroTagDilong, 80},
                          {"tianlong", "tianlong", GameData::heroTagTianlong, 100}};
    for (const Case& c : cases) {
        QishiCtrl* k = spawn<QishiCtrl>("qishi", {2, 0, 0}, false);
        // The price doubles as the choice of controller type: 80 spawns a DilongCtrl, 100 a
        // TianlongCtrl.
        HeroBase* d = c.price == 80 ? static_cast<HeroBase*>(spawn<DilongCtrl>(c.tmpl, {-15, 0, 0}, false))
                                    : static_cast<HeroBase*>(spawn<TianlongCtrl>(c.tmpl, {-15, 0, 0}, false));
        engine::GameObject* button = engine().createObject(c.button);
        button->transform()->setPosition({5, 3, 0});
        button->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
        stepFrames(1);
        // One coin short, 79 or 99: the tap must neither take gold nor bring the dragon. With the
        // exact price the same tap leaves 0.
        sd->zhaoGold = c.price - 1;
        tapAt(screenOf({5, 3, 0}));
        EXPECT_EQ(sd->zhaoGold, c.price - 1) << c.button;
        EXPECT_FALSE(d->isOnline);
        sd->zhaoGold = c.price;
        tapAt(screenOf({5, 3, 0}));
        EXPECT_EQ(sd->zhaoGold, 0) << c.button;
        stepSeconds(1.5);
        EXPECT_TRUE(d->isOnline) << c.button;
        EXPECT_EQ(d->gameObject()->tag(), c.tag);
        // The dragon was spawned at x -15 and has to appear at the knight's x, which is 2.
        EXPECT_NEAR(d->transform()->position().x, 2, 1e-4);
        engine().destroy(k->gameObject());
        engine().destroy(d->gameObject());
        engine().destroy(button);
        // Both heroes of this pass are destroyed, so the online list is emptied as well; the next
        // pass starts with no entry for them.
        spm->heroListOnline.clear();
        stepSeconds(2);
    }
}

TEST_F(SkillObjectsTest, PrototypeStaysOffTheFieldAndRaisesItsOwnRecord) {
    engine::GameObject* go = engine().createObject("dilong1");
    auto* p = go->addComponent<DilongCtrl1>();
    std::vector<std::shared_ptr<AttackEventArgs>> got;
    p->OnDamagedHandler.subscribe(
        [&got](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& e) { got.push_back(e); });
    stepSeconds(0.5);
    EXPECT_FALSE(p->isOnline);
    EXPECT_NEAR(go->transform()->position().x, 0, 1e-6);
    p->DoItNow(true, 2);
    p->DoItNow(false, 3);
    // Two calls must give exactly one record. The assertion also guards the got[0] reads below.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->hType, HT::Dilong);
    EXPECT_EQ(got[0]->skill_damage, 10);
    EXPECT_FLOAT_EQ(got[0]->skill_range, 5.5f);
    p->Selected = true;
    p->doByMSG(4);
    EXPECT_TRUE(p->Selected);
    p->doByMSG(5);
    EXPECT_FALSE(p->Selected);
}

}  // namespace
