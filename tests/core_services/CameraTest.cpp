#include "core/CamManager.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/cam_shake.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "tests/core_services/ServicesFixture.h"

class CameraTest : public ServicesTest {
protected:
    engine::Camera* cam = nullptr;
    cam_shake* sh = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        SingtonData::getInstance();
        engine::GameObject* go = engine().createObject("Main Camera");
        go->setTag(GameData::tagMainCamera);
        go->transform()->setPosition({2, 0, -10});
        cam = go->addComponent<engine::Camera>();
        sh = go->addComponent<cam_shake>();
        stepFrames(1);
    }
    static bool fullView(engine::Rect r) { return r.x == 0 && r.y == 0 && r.width == 1 && r.height == 1; }
};

TEST_F(CameraTest, ScreenClassSetsTheOrthographicSize) {
    using S = GameData::scType;
    const struct {
        S type;
        float size;
        float x;
    } cases[] = {{S::st_pad, 8, 2},    {S::st_166, 6.2f, 2}, {S::st_190, 5.4f, 2}, {S::st_205, 5.4f, 2},
                 {S::st_220, 5.4f, 2}, {S::st_180, 5.4f, 0.5f}, {S::st_230, 5.1f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        SingtonData::getInstance()->scType = c.type;
        engine::GameObject* go = engine().createObject("cam");
        go->transform()->setPosition({2, 0, -10});
        auto* camera = go->addComponent<engine::Camera>();
        camera->setOrthographicSize(3);
        go->addComponent<CamManager>();
        stepFrames(1);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size);
        EXPECT_FLOAT_EQ(go->transform()->position().x, c.x);
        stepFrames(5);  // nothing more per frame
        EXPECT_FLOAT_EQ(go->transform()->position().x, c.x);
    }
    EXPECT_EQ(CamManager::sizeFor(42), 0);
}

TEST_F(CameraTest, AStrongShakeMovesTheViewAndEndsAtTheFullView) {
    sh->shake();
    stepFrames(3);
    EXPECT_TRUE(sh->isshakeCamera);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        stepFrames(1);
        const engine::Rect r = cam->rect();
        moved = moved || !fullView(r);
        EXPECT_GE(r.x, -0.005f - 1e-6f);
        EXPECT_LE(r.x, 0.025f + 1e-6f);
        EXPECT_NEAR(r.x + r.width, 1, 1e-5);  // the far edges stay put
        EXPECT_NEAR(r.y + r.height, 1, 1e-5);
    }
    EXPECT_TRUE(moved);
    stepSeconds(0.3);
    EXPECT_FALSE(sh->isshakeCamera);
    EXPECT_TRUE(fullView(cam->rect()));
    EXPECT_TRUE(fullView(sh->changeRect));
}

TEST_F(CameraTest, ALightShakeStaysWithinItsBand) {
    sh->shake_xiao();
    EXPECT_EQ(sh->ii, 1);
    EXPECT_FLOAT_EQ(sh->shakeLevel, 3);
    EXPECT_FLOAT_EQ(sh->setShakeTime, 0.2f);
    for (int i = 0; i < 20; ++i) {
        stepFrames(1);
        EXPECT_LE(cam->rect().x, 0.01f + 1e-6f);
        EXPECT_LE(cam->rect().y, 0.01f + 1e-6f);
    }
    stepSeconds(0.5);
    EXPECT_TRUE(fullView(cam->rect()));
}

TEST_F(CameraTest, EachShakeLastsTheSettingLeftBeforeIt) {
    // The first shake of a scene runs the 0.4 s loaded at start, even a light one.
    sh->shake_xiao();
    stepSeconds(0.3);
    EXPECT_TRUE(sh->isshakeCamera);
    stepSeconds(0.15);
    EXPECT_FALSE(sh->isshakeCamera);
    // Then 0.2 s, left by the light shake.
    sh->shake();
    stepSeconds(0.25);
    EXPECT_FALSE(sh->isshakeCamera);
    EXPECT_TRUE(fullView(cam->rect()));
}

TEST_F(CameraTest, AShakeDuringThePauseWaitsForTheResume) {
    engine().time().setTimeScale(0);
    sh->shake();
    stepFrames(60);
    EXPECT_TRUE(sh->isshakeCamera);
    EXPECT_TRUE(fullView(cam->rect()));
    engine().time().setTimeScale(1);
    stepFrames(3);
    stepSeconds(0.5);
    EXPECT_FALSE(sh->isshakeCamera);
    EXPECT_TRUE(fullView(cam->rect()));
}
