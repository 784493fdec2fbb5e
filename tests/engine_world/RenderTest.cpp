/*
 * Checks the draw list that the render system builds from sprites, skeletons and the main camera
 * each frame. Tests create objects, run frames and then read the result through lastFrame(),
 * either directly or through drawnNames(). With a renderer present, the same list also arrives in
 * renderer->frames. Since the list is made during a frame, changes to objects show up only after
 * the next frames() call.
 */
#include "engine/Camera.h"
#include "engine/RenderSystem.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

#include "WorldTest.h"

namespace {

using engine::RenderSystem;
using engine::SpriteRenderer;
using engine::Vec3;
using world_test::WorldTest;

class RenderTest : public WorldTest {
protected:
    SpriteRenderer* sprite(const std::string& name, float z, int order = 0) {
        auto* go = eng().createObject(name);
        go->transform()->setPosition({0, 0, z});
        auto* s = go->addComponent<SpriteRenderer>();
        // The sprite path is derived from the object's name, so "hero" is expected as "图片/hero" in
        // the request.
        s->setSprite("图片/" + name);
        s->setSortingOrder(order);
        return s;
    }
    // Names in draw order, the first being drawn first and so ending up behind the others.
    std::vector<std::string> drawnNames() {
        std::vector<std::string> out;
        for (const auto& r : RenderSystem::ensure(eng()).lastFrame().world) out.push_back(r.objectName);
        return out;
    }
};

TEST_F(RenderTest, WorldOrderIsDepthThenSortingOrderThenCreation) {
    RenderSystem::ensure(eng());
    sprite("front", -1);
    sprite("back", 5);
    // Three sprites share z 2. midHigh is created before midSecond but has order 3, so it must
    // still be drawn after it; the two with order 0 keep their creation order.
    sprite("midFirst", 2, 0);
    sprite("midHigh", 2, 3);
    sprite("midSecond", 2, 0);
    // An inactive object and a disabled component are both left out of the list.
    sprite("hidden", 0)->gameObject()->setActive(false);
    sprite("off", 0)->setEnabled(false);
    frames(1);
    const std::vector<std::string> expected{"back", "midFirst", "midSecond", "midHigh", "front"};
    EXPECT_EQ(drawnNames(), expected);
    // One frame hands exactly one list to the renderer.
    ASSERT_EQ(renderer->frames.size(), 1u);
    EXPECT_EQ(renderer->frames.back().world.size(), expected.size());
}

TEST_F(RenderTest, SpriteRequestFollowsTransform) {
    auto* s = sprite("hero", 1.5f);
    auto* t = s->transform();
    t->setPosition({2, -3, 1.5f});
    t->setLocalScale({-2, 3, 1});
    t->setLocalRotationZ(30);
    s->setSize({1.5f, 1});
    s->setColor({1, 0, 0, 0.5f});
    frames(1);
    const auto& list = RenderSystem::ensure(eng()).lastFrame();
    ASSERT_EQ(list.world.size(), 1u);
    const auto& r = list.world[0];
    EXPECT_EQ(r.kind, engine::DrawKind::Sprite);
    EXPECT_FALSE(r.screenSpace);
    EXPECT_EQ(r.sprite, "图片/hero");
    EXPECT_EQ(r.center, (engine::Vec2{2, -3}));
    // The size is multiplied by the scale without its sign: 1.5 × 2 = 3 and 1 × 3 = 3. The sign
    // survives as flipX.
    EXPECT_EQ(r.size, (engine::Vec2{3, 3}));
    EXPECT_FLOAT_EQ(r.rotation, 30);
    EXPECT_FLOAT_EQ(r.z, 1.5f);
    EXPECT_TRUE(r.flipX);  // mirrored by the negative scale
    EXPECT_EQ(r.color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.screenWidth, 1600);
    EXPECT_EQ(list.screenHeight, 720);
}

TEST_F(RenderTest, CameraViewComesFromMainCamera) {
    RenderSystem::ensure(eng());
    frames(1);
    // With no main camera the view falls back to the defaults of CameraView.
    EXPECT_FLOAT_EQ(RenderSystem::ensure(eng()).lastFrame().camera.orthographicSize, engine::CameraView{}.orthographicSize);
    auto* go = eng().createObject("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition({-1.5f, 0, -10});
    auto* cam = go->addComponent<engine::Camera>();
    cam->setOrthographicSize(5.4f);
    cam->setRect({0.01f, 0.02f, 1, 1});
    frames(1);
    const auto& view = RenderSystem::ensure(eng()).lastFrame().camera;
    EXPECT_FLOAT_EQ(view.orthographicSize, 5.4f);
    // The view is two-dimensional, so the camera's z of -10 is dropped.
    EXPECT_EQ(view.position, (engine::Vec2{-1.5f, 0}));
    EXPECT_EQ(view.viewport, (engine::Rect{0.01f, 0.02f, 1, 1}));
}

TEST_F(RenderTest, SkeletonIsDrawnWithItsClip) {
    // Written before play(), which looks the clip up in this table and throws when it is not
    // found.
    writeContent("assets/clips/bat.csv", "移动,0.5\n");
    auto* go = eng().createObject("bat");
    go->transform()->setPosition({0, 0, 1});
    auto* anim = go->addComponent<engine::SkeletonAnimation>();
    anim->setClipTable("bat");
    anim->setSprite("图片/怪物/bat");
    anim->play("移动", true);
    // Created after the skeleton but farther away at z 3, so skeletons and sprites must be sorted
    // together for it to come first.
    sprite("behind", 3);
    frames(1);
    const auto& world = RenderSystem::ensure(eng()).lastFrame().world;
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].objectName, "behind");
    EXPECT_EQ(world[1].objectName, "bat");
    EXPECT_EQ(world[1].clip, "移动");
    EXPECT_EQ(world[1].sprite, "图片/怪物/bat");
}

TEST_F(RenderTest, DestroyedSpriteIsDrawnUntilItsFrameEnds) {
    auto* s = sprite("gone", 0);
    frames(1);
    eng().destroy(s->gameObject());
    // The destroyed object is still drawn in this frame and removed at its end, so the following
    // list is the first without it.
    frames(1);
    EXPECT_EQ(drawnNames(), std::vector<std::string>{"gone"});
    frames(1);
    EXPECT_TRUE(drawnNames().empty());
}

TEST_F(RenderTest, WorksWithoutRenderer) {
    // Has to precede sprite(), which makes the first use of eng(). The list is still built and
    // readable when nothing receives it.
    withRenderer = false;
    sprite("only", 0);
    frames(2);
    EXPECT_EQ(drawnNames(), std::vector<std::string>{"only"});
}

}  // namespace
