/*
 * Checks how an orthographic camera converts between world, viewport and screen points, and which
 * camera counts as the main one. makeCamera() supplies a tagged camera with a given viewport, size
 * and position, and the expected pixels assume a 1600 x 720 screen. The viewport is a fraction of
 * that screen, so it affects both the aspect and the pixel offset of each converted point.
 */
#include "engine/Camera.h"

#include "WorldTest.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vec3;
using world_test::WorldTest;

class CameraTest : public WorldTest {
protected:
    Camera* makeCamera(Rect viewport, float size, Vec3 pos) {
        auto* go = eng().createObject("Main Camera");
        go->setTag("MainCamera");
        go->transform()->setPosition(pos);
        auto* cam = go->addComponent<Camera>();
        cam->setOrthographicSize(size);
        cam->setRect(viewport);
        return cam;
    }
};

// Compares per axis. Callers working in pixels pass a larger eps, because rounding errors grow
// with the size of the values.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripWithPartialViewport) {
    Camera* cam = makeCamera({0.1f, 0.2f, 0.5f, 0.6f}, 5.4f, {3, -2, -10});
    for (Vec3 w : {Vec3{3, -2, 0}, Vec3{-4.5f, 1.25f, 2}, Vec3{10, -7, -1}}) {
        expectNear(cam->screenToWorldPoint(cam->worldToScreenPoint(w)), w);
        expectNear(cam->viewportToWorldPoint(cam->worldToViewportPoint(w)), w);
    }
    // (0, 0) and (1599, 719) lie outside this camera's part of the screen, so the conversion has
    // to extend past the viewport without clamping.
    for (Vec3 s : {Vec3{0, 0, 0}, Vec3{800, 360, 5}, Vec3{1599, 719, 0}})
        expectNear(cam->worldToScreenPoint(cam->screenToWorldPoint(s)), s, 1e-2f);
}

TEST_F(CameraTest, ViewportEdgesMatchOrthographicSizeAndAspect) {
    Camera* cam = makeCamera({0.1f, 0.2f, 0.5f, 0.6f}, 5, {3, -2, -10});
    // Camera part of the screen: 800 x 432 pixels from (160, 144).
    EXPECT_NEAR(cam->aspect(), 800.0f / 432.0f, 1e-5f);
    // The size is half the visible height, so half the width is 5 × 1.852 = 9.26 world units.
    const float halfW = 5 * 800.0f / 432.0f;
    expectNear(cam->worldToViewportPoint({3, -2, 0}), {0.5f, 0.5f, 0});
    expectNear(cam->worldToViewportPoint({3 + halfW, -2 + 5, 0}), {1, 1, 0});
    // The lower left corner of the view lands on the viewport's own origin, and the world z of 1
    // passes through unchanged although the camera is at z -10.
    expectNear(cam->worldToScreenPoint({3 - halfW, -2 - 5, 1}), {160, 144, 1});
    expectNear(cam->worldToScreenPoint({3, -2, 0}), {160 + 400, 144 + 216, 0});
}

TEST_F(CameraTest, ShakenViewportMovesScreenPoints) {
    Camera* cam = makeCamera({0, 0, 1, 1}, 5, {0, 0, -10});
    const Vec3 before = cam->worldToScreenPoint({1, 1, 0});
    Rect r = cam->rect();
    r.x = 0.025f;
    r.y = -0.005f;
    // Moving the rect while keeping its width and height shifts the picture without zooming: 40
    // pixels in x and -3.6 in y.
    cam->setRect(r);
    const Vec3 after = cam->worldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(after.x - before.x, 0.025f * 1600, 0.5f);
    EXPECT_NEAR(after.y - before.y, -0.005f * 720, 0.5f);
}

TEST_F(CameraTest, MainIsFirstActiveEnabledTaggedCamera) {
    auto* untagged = eng().createObject("Other")->addComponent<Camera>();
    (void)untagged;
    // A camera without the tag is not used as a fallback; the result is null.
    EXPECT_EQ(Camera::main(eng()), nullptr);
    Camera* first = makeCamera({0, 0, 1, 1}, 5, {});
    Camera* second = makeCamera({0, 0, 1, 1}, 6, {});
    EXPECT_EQ(Camera::main(eng()), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(eng()), second);
    // Enabled again first, so that the inactive object alone makes the choice fall to the second
    // camera.
    first->setEnabled(true);
    first->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(eng()), second);
}

}  // namespace
