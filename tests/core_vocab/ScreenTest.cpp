/*
 * Checks how CommonSet converts between world, screen and interface coordinates, and how it tells
 * whether a pointer is over the interface. The world conversions need a tagged main camera, which
 * a test must add itself because the fixture supplies none. Interface points are already screen
 * pixels, so those tests work without a camera. The fixture gives each test its own engine, so
 * objects made in one test are not found by the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "VocabFixture.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace {

class CommonSetScreen : public VocabEngineTest {
protected:
    // Centred on (2, 1) with orthographic size 5, the camera sees world heights from -4 to 6.
    engine::Camera* addMainCamera() {
        engine::GameObject* go = eng().createObject("Main Camera");
        go->setTag(GameData::tagMainCamera);
        go->transform()->setPosition({2, 1, -10});
        auto* cam = go->addComponent<engine::Camera>();
        cam->setOrthographicSize(5);
        return cam;
    }
};

TEST_F(CommonSetScreen, WorldPointsMapThroughTheMainCamera) {
    addMainCamera();
    const float w = static_cast<float>(eng().screenWidth());
    const float h = static_cast<float>(eng().screenHeight());
    const engine::Vec2 centre = CommonSet::WorldPointToScreenPoint({2, 1, 0});
    EXPECT_NEAR(centre.x, w / 2.0f, 1e-3);
    EXPECT_NEAR(centre.y, h / 2.0f, 1e-3);
    // World height 6 is the camera's 1 plus its half height 5, so it lands on the top edge of the
    // screen.
    const engine::Vec2 top = CommonSet::WorldPointToScreenPoint(2, 6, 0);  // half the height up
    EXPECT_NEAR(top.x, w / 2.0f, 1e-3);
    EXPECT_NEAR(top.y, h, 1e-3);
    const engine::Vec3 back = CommonSet::ScreenPointToWorldPoint(top.x, top.y, 0);
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.y, 6, 1e-4);
    EXPECT_EQ(back.z, 0.0f);
}

TEST_F(CommonSetScreen, MissingCameraIsAClearError) {
    EXPECT_THROW(CommonSet::WorldPointToScreenPoint({0, 0, 0}), std::runtime_error);
}

TEST_F(CommonSetScreen, InterfacePointsAreScreenPixels) {
    EXPECT_EQ(CommonSet::UIPointToScreenPoint({120, 45, 3}), engine::Vec2(120, 45));
    engine::GameObject* panel = eng().createObject("panel");
    auto* rt = engine::RectTransform::of(panel);
    panel->transform()->setPosition({400, 300, 0});
    rt->setSizeDelta({200, 100});
    // Local points are measured from the panel's position: 450 - 400 = 50 and 280 - 300 = -20.
    const engine::Vec2 local = CommonSet::ScreenPointToUILocalPoint(rt, 450, 280);
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);
    EXPECT_EQ(CommonSet::ScreenPointToUIPoint(rt, 450, 280), engine::Vec3(450, 280, 0));
}

TEST_F(CommonSetScreen, PointerOverInterfaceFollowsTheRaycast) {
    engine::GameObject* canvas = eng().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* button = eng().createObject("Button", canvas->transform());
    auto* rt = engine::RectTransform::of(button);
    rt->setSizeDelta({160, 60});
    rt->setAnchoredPosition({0, 0});
    auto* image = button->addComponent<engine::Image>();
    eng().step();
    const engine::Vec2 centre = rt->screenCenter();
    EXPECT_TRUE(CommonSet::IsPointerOverInterface(centre.x, centre.y));
    EXPECT_TRUE(CommonSet::IsPointerOverGameObject(centre.x, centre.y));
    // The button is 160 wide, so its edge is 80 from the centre and an offset of 100 misses it.
    EXPECT_FALSE(CommonSet::IsPointerOverInterface(centre.x + 100, centre.y));
    // The flag counts at once: no step runs before the next query.
    image->setRaycastTarget(false);
    EXPECT_FALSE(CommonSet::IsPointerOverInterface(centre.x, centre.y));
}

}  // namespace
