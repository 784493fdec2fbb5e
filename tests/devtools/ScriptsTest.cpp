// The developer test scripts: the hop, the test shots, the knock-back
// prototype, the probes and loggers, and the lobby's test handlers.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/zd_zhui.h"
#include "core/AttackEventArgs.h"
#include "core/SingtonData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "tests/support/GameTest.h"
#include "tutorial/devtools/Dandao.h"
#include "tutorial/devtools/EnemyMove.h"
#include "tutorial/devtools/EventReceive.h"
#include "tutorial/devtools/Jitui.h"
#include "tutorial/devtools/NoTouch.h"
#include "tutorial/devtools/TecstApp.h"
#include "tutorial/devtools/TestObj.h"
#include "tutorial/devtools/TestTrans.h"
#include "tutorial/devtools/TstBtn.h"

namespace {

// Records log lines with debug output switched on, because many of these scripts show what they
// did only through the log. Both settings are global, so TearDown undoes them before the base
// class cleans up.
class DevScripts : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { logged.emplace_back(m); });
        engine::log::setDebugEnabled(true);
    }
    void TearDown() override {
        engine::log::setDebugEnabled(false);
        engine::log::setSink({});
        GameTest::TearDown();
    }
    std::size_t loggedWith(const std::string& text) const {
        // Counts the lines that contain the text, not its occurrences, so a line holding it twice
        // counts once.
        return static_cast<std::size_t>(std::count_if(logged.begin(), logged.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    // The battle scene with nothing in it but the test objects.
    void emptyScene() {
        engine().scenes().registerScene("DevEmpty", [](engine::Engine&) {});
        loadScene("DevEmpty");
    }
    engine::GameObject* make(const std::string& name, engine::Vec3 at) {
        engine::GameObject* go = engine().createObject(name);
        go->transform()->setPosition(at);
        return go;
    }
    std::vector<std::string> logged;
};

TEST_F(DevScripts, TheHopArcsLeftLandsOnceAndTheTestButtonSendsItRight) {
    emptyScene();
    engine::GameObject* a = make("hopper", {2, 1, 0});
    engine::GameObject* b = make("target", {5, 5, 0});
    auto* hop = a->addComponent<Dandao>();
    stepFrames(1);
    // State 1 means the hop is in flight and 0 that it has come to rest. The negative speed sends
    // it left.
    EXPECT_EQ(hop->state, 1);
    EXPECT_FLOAT_EQ(hop->xSpeed, -26);
    float top = 1;
    // The frame limit stops a hop that never lands from hanging the test. The check after the loop
    // then reports it.
    for (int i = 0; i < 240 && hop->state != 0; ++i) {
        stepFrames(1);
        top = std::max(top, a->transform()->position().y);
    }
    ASSERT_EQ(hop->state, 0) << "landed";
    EXPECT_LT(a->transform()->position().x, 2);
    EXPECT_GT(top, 1.1f);
    const engine::Vec3 landed = a->transform()->position();
    // Movement goes in whole frames, so the landing height can miss the starting height of 1 by a
    // little.
    EXPECT_NEAR(landed.y, 1.0f, 0.12f);
    stepFrames(30);
    EXPECT_EQ(a->transform()->position(), landed) << "still until sent off";

    auto* test = make("testObj", {0, 0, 0})->addComponent<TestObj>();
    test->startobj = a;
    test->endobj = b;
    // The target at x = 5 lies to the right of the landing place, which was left of 2, so this hop
    // has to go the other way.
    test->startPao();
    EXPECT_EQ(loggedWith("longth:  "), 1u);
    EXPECT_EQ(hop->state, 1);
    for (int i = 0; i < 240 && hop->state != 0; ++i) stepFrames(1);
    EXPECT_GT(a->transform()->position().x, landed.x) << "the second hop goes right";
}

TEST_F(DevScripts, TheCardRowTestLogsItsTwentyFourColumns) {
    emptyScene();
    make("testObj", {0, 0, 0})->addComponent<TestObj>()->tst();
    EXPECT_EQ(loggedWith(">>>>>>>>>>>>>>>>>> "), 24u);
    // The count above shows only how many lines there are. This one ties a line to the content of
    // the card table.
    EXPECT_EQ(loggedWith(">>>>>>>>>>>>>>>>>> " + sd->getCardData(TestObj::kCardRow, 3)), 1u);
}

TEST_F(DevScripts, TheShotTestFiresSevenShotsThreeTenthsApart) {
    int made = 0;
    engine().templates().registerTemplate("zidan", [&made](engine::Engine& e, engine::Transform* parent) {
        ++made;
        engine::GameObject* go = e.createObject("zidan(Clone)", parent);
        go->addComponent<zd_zhui>();
        return go;
    });
    emptyScene();
    engine::GameObject* from = make("start", {-3, 1, 0});
    auto* app = make("app", {0, 0, 0})->addComponent<TecstApp>();
    app->start = from;
    app->castSk();
    stepFrames(1);
    EXPECT_EQ(made, 1);
    engine::GameObject* shot = engine().find("zidan");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getComponent<zd_zhui>()->playPos, (engine::Vec3{-3, 1, 0}));
    const float dy = shot->transform()->position().y - 1;
    // A shot starts either 0.3 above or 0.2 below the start object. The tolerance leaves room for
    // movement during the first frame.
    EXPECT_TRUE(std::abs(dy - 0.3f) < 0.05f || std::abs(dy + 0.2f) < 0.05f) << dy;
    // Still short of the 0.3 second interval, so there is one shot.
    stepSeconds(0.25);
    EXPECT_EQ(made, 1);
    // The seventh shot comes after six intervals, at 6 x 0.3 = 1.8 seconds, and by now about 1.85
    // have passed.
    stepSeconds(1.6);
    EXPECT_EQ(made, 7);
    // A further second would fit three more shots, so an unchanged count shows that the series has
    // ended.
    stepSeconds(1);
    EXPECT_EQ(made, 7);
}

TEST_F(DevScripts, TheButtonTestSlidesItsObject) {
    emptyScene();
    auto* btn = make("btn", {3, 3, 0})->addComponent<TstBtn>();
    btn->move();
    stepSeconds(0.6);
    // The slide ends at fixed local coordinates, wherever the object stood before: it started at x
    // = 3 and z = 0.
    EXPECT_NEAR(btn->transform()->localPosition().x, 0.2f, 1e-4);
    EXPECT_NEAR(btn->transform()->localPosition().z, 0.2f, 1e-4);
}

TEST_F(DevScripts, TheKnockBackPrototypeLogsItsPathAndRelaunchesOnSpace) {
    emptyScene();
    auto* j = make("jitui", {3, 3, 0})->addComponent<Jitui>();
    stepFrames(1);
    EXPECT_EQ(loggedWith("坐标"), 14u);
    // t = 1/26 on the curve from (0,0) over (0.5,1) to (1,0).
    const float t = 1.0f / 26;
    // With these control points x works out to t itself, about 0.0385, and y to 50/676, about
    // 0.074. The first stored point is therefore one step along the curve and not its start.
    EXPECT_NEAR(j->path[0].x, 2 * t * (1 - t) * 0.5f + t * t, 1e-5);
    EXPECT_NEAR(j->path[0].y, 2 * t * (1 - t), 1e-5);
    // The object was created at height 3, so its first frame has moved it to the ground line.
    EXPECT_NEAR(j->transform()->position().y, 0, 1e-5);
    auto& input = engine().service<engine::Input>();
    input.injectKeyDown("Space");
    stepFrames(1);
    // The frame that sees the key puts the object at its launch position. The rise is checked one
    // frame later.
    EXPECT_FLOAT_EQ(j->transform()->position().x, -5);
    input.injectKeyUp("Space");
    stepFrames(1);
    EXPECT_GT(j->transform()->position().y, 0) << "launched upward";
    // Falling below the ground line ends the flight by setting the speed to zero. The frame limit
    // ends the loop if that never happens.
    for (int i = 0; i < 300 && j->xSpeed != 0; ++i) stepFrames(1);
    EXPECT_EQ(j->xSpeed, 0) << "stopped below the ground line";
    // A tap that hits nothing is a stop (on the ground it stays still).
    tapAt({5, 5});
    EXPECT_EQ(loggedWith("stop move..."), 1u);
    // The stop line also contains this shorter text, so a count of one means that no separate move
    // line was written.
    EXPECT_EQ(loggedWith("move..."), 1u);
}

TEST_F(DevScripts, TheBeamStretchesToItsTipAndHidesWhenTheTipArrives) {
    emptyScene();
    engine::GameObject* beam = make("huozhu", {0, 0, 0});
    // The sprite's width of 2 becomes start_length, the length that later scaling is measured
    // against.
    beam->addComponent<engine::SpriteRenderer>()->setSize({2, 0.2f});
    engine::GameObject* ball = make("startqiu", {0, 0, 0});
    engine::GameObject* owner = make("beamer", {1, 1, 0});
    engine::GameObject* muzzle = make("zui", {1.95f, 2.22f, 0});
    auto* tt = owner->addComponent<TestTrans>();
    tt->huozhu = beam;
    tt->startqiu = ball;
    tt->zui = muzzle;
    stepFrames(1);
    EXPECT_FLOAT_EQ(tt->start_length, 2);
    EXPECT_EQ(ball->transform()->position(), (engine::Vec3{1.95f, 2.22f, 0}));
    EXPECT_FALSE(beam->activeSelf());
    // The resting position is kept to check where the beam aims from and that it returns there.
    const engine::Vec3 rest = beam->transform()->position();
    EXPECT_NEAR(rest.x, 1.45f, 1e-5);
    EXPECT_NEAR(rest.y, 0.22f, 1e-5);

    tt->show();
    EXPECT_TRUE(beam->activeSelf());
    const engine::Vec3 tip = tt->goDir;
    // The tip's goal lies 4 to the right of the resting position and 0.5 above it.
    EXPECT_NEAR(tip.x, rest.x + 4, 1e-5);
    EXPECT_NEAR(tip.y, rest.y + 0.5f, 1e-5);
    stepSeconds(0.5);
    EXPECT_TRUE(tt->isSheing);
    const engine::Vec3 d = beam->transform()->position() - tt->shot_pos;
    // The beam is stretched to the distance its centre has moved from shot_pos, divided by the
    // sprite width of 2. A distance of 3 would give a scale of -1.5, where the minus sign mirrors
    // the sprite.
    EXPECT_NEAR(beam->transform()->localScale().x, -std::sqrt(d.x * d.x + d.y * d.y) / 2, 1e-4);
    EXPECT_FLOAT_EQ(beam->transform()->localScale().z, 2);
    // About 1.1 seconds after show() the tip has arrived. The beam is then hidden and put back,
    // ready for another shot.
    stepSeconds(0.6);
    EXPECT_FALSE(tt->isSheing) << "the tip arrived";
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_NEAR(beam->transform()->position().x, rest.x, 1e-4);
}

TEST_F(DevScripts, ProbesAndTheEventLoggerWriteTheirLines) {
    emptyScene();
    make("noTouch", {0, 0, 0})->addComponent<NoTouch>();
    tapAt({100, 100});
    EXPECT_EQ(loggedWith("Button..."), 1u);

    engine::GameObject* sender = make("knight", {1, 2, 0});
    auto* recv = make("recv", {3, 4, 0})->addComponent<EventReceive>();
    AttackEventArgs e;
    e.message = "hit";
    e.skill_ID = 4;
    e.skill_damage = 120;
    // The handler is called directly, so no event has to be wired up. The line it logs must carry
    // the sender's name and all three fields of the arguments.
    recv->TestFunc(sender, e);
    EXPECT_EQ(loggedWith("游戏对象是：knight;消息是：“hit”，消息ID为：4攻击力120"), 1u);
    // The receiver stands at x = 3 and the sender at x = 1, so these two lines would show it if
    // the positions were swapped.
    EXPECT_EQ(loggedWith("此时位置：3"), 1u);
    EXPECT_EQ(loggedWith("敌人位置：1"), 1u);
}

TEST_F(DevScripts, TheWalkerMovesLeftAtItsSpeed) {
    emptyScene();
    engine::GameObject* go = make("walker", {0, 0, 0});
    auto* body = go->addComponent<engine::Rigidbody2D>();
    // Without gravity the body doesn't fall, and only the walker's own speed moves it.
    body->setGravityScale(0);
    auto* walk = go->addComponent<EnemyMove>();
    EXPECT_FLOAT_EQ(walk->speed, 1.1f);
    // The name is logged as soon as the component is added, before any frame has run.
    EXPECT_EQ(loggedWith("walker"), 1u);
    stepSeconds(1);
    // One second at speed 1.1 to the left ends near -1.1. The tolerance covers about a frame or
    // two of movement.
    EXPECT_NEAR(go->transform()->position().x, -1.1f, 0.05f);
}

TEST_F(DevScripts, LobbyHandlersFillTheLineUpRemaskAndEmptyTheBalances) {
    sd->mysaveData.ifTchNe3 = false;
    SaveData& sv = sd->mysaveData;
    sv.lsHandCardCfg = {1, 5};
    sv.setGold(700);
    sv.setZuan(40);
    loadScene(kLobbySceneName);
    stepFrames(2);
    UISetting* ui = object("Canvas")->getComponent<UISetting>();
    ui->ATst();
    // The two cards already chosen keep their places, and the new ones are added after them.
    EXPECT_EQ(sv.lsHandCardCfg, (std::vector<int>{1, 5, 2, 3, 12}));
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "0"), 1);
    EXPECT_TRUE(sd->savePending());
    // Eight cards fill the line-up, so the handler must not add a ninth.
    sv.lsHandCardCfg = {4, 5, 6, 7, 8, 9, 10, 11};
    ui->ATst();
    EXPECT_EQ(sv.lsHandCardCfg.size(), 8u) << "a full line-up is left alone";

    // The balances are read here and not taken from the 700 and 40 set above, so changes made
    // while the lobby loads don't disturb the comparison.
    const int gold = sv.getGold();
    const int zuan = sv.getZuan();
    ui->ATst1();
    EXPECT_EQ(sv.getGold(), gold);
    EXPECT_EQ(sv.getZuan(), zuan);
    ui->ATst2();
    EXPECT_EQ(sv.getGold(), 0);
    EXPECT_EQ(sv.getZuan(), 0);

    // Emptied so that the two lines expected below can only come from this handler: first the hit
    // points, then the gong value.
    logged.clear();
    ui->testT1();
    ASSERT_EQ(logged.size(), 2u);
    // Makes sure the hero data is filled in, as a logged zero would otherwise match an empty
    // entry.
    EXPECT_GT(sd->heroData(GameData::HeroType::Qishi).heroMsg.hp, 0);
    EXPECT_EQ(logged[0], std::to_string(sd->heroData(GameData::HeroType::Qishi).heroMsg.hp));
    EXPECT_EQ(logged[1], std::to_string(sd->heroData(GameData::HeroType::Qishi).heroMsg.gong));
}

}  // namespace
