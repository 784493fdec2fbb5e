/*
 * Checks the layout arithmetic of canvases and rect transforms, and the draw requests collected
 * from them. Elements are placed by anchors, pivot and size in canvas units, and the canvas scale
 * turns these into screen pixels with the origin at the lower left. The reference window is 1280 x
 * 720, where the scale is 1 and the centre is (640, 360); most expected values are written as
 * offsets from it. Later tests look at the order and content of what is drawn, and at elements
 * built before their canvas is ready.
 */
#include <cmath>

#include "engine/Text.h"
#include "UiFixture.h"

namespace {

using engine::DrawRequest;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using uitest::FakeWindow;
using uitest::UiTest;

// Compares with a tolerance of a thousandth of a pixel, as scaled positions pick up float
// rounding.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

// Starts with a window it can resize, at the size where the canvas scale is 1.
class CanvasWindowTest : public UiTest {
protected:
    CanvasWindowTest() : UiTest(std::make_unique<FakeWindow>(1280, 720)) {}
};

TEST_F(CanvasWindowTest, AnchoredElementsFollowTheWindowSize) {
    engine::Canvas* canvas = makeCanvas("Canvas");
    // 10 units in from the top-right corner, 100 x 50.
    auto* corner = RectTransform::of(makeElement(canvas->gameObject(), "Corner", {0, 0}, {100, 50}));
    corner->setAnchors({1, 1}, {1, 1});
    corner->setPivot({1, 1});
    corner->setAnchoredPosition({-10, -10});
    // Stretched over the canvas with a margin of 10 units.
    auto* frame = RectTransform::of(makeElement(canvas->gameObject(), "Frame", {0, 0}, {-20, -20}));
    frame->setAnchors({0, 0}, {1, 1});

    struct Size {
        int w, h;
    };
    // Covers both sides growing, only the width growing, and only the width shrinking. The scales
    // are 1, 2, about 1.118 and about 0.866.
    for (const Size sz : {Size{1280, 720}, Size{2560, 1440}, Size{1600, 720}, Size{960, 720}}) {
        window->resize(sz.w, sz.h);
        step();
        const float W = float(sz.w), H = float(sz.h);
        // Width and height matched half and half, in log space.
        const float s = std::sqrt((W / 1280) * (H / 720));
        const std::string what = std::to_string(sz.w) + "x" + std::to_string(sz.h);
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5) << what;
        // The pivot is the element's top-right corner, 10 units in. Its left edge is thus 10 + 100
        // units from the right, its lower edge 10 + 50 from the top. At 2560 x 1440 with scale 2
        // that gives x 2340, y 1320 and 200 x 100 pixels.
        expectRect(corner->screenRect(), {W - 110 * s, H - 60 * s, 100 * s, 50 * s}, what);
        // A size of -20 on stretched anchors means 20 less than the canvas, which is 10 on each
        // side.
        expectRect(frame->screenRect(), {10 * s, 10 * s, W - 20 * s, H - 20 * s}, what);
        // The anchored position is in canvas units, so resizing the window must not change it.
        EXPECT_EQ(corner->anchoredPosition(), (Vec2{-10, -10})) << what;
    }
}

TEST_F(CanvasWindowTest, MatchSelectsWidthOrHeight) {
    engine::Canvas* canvas = makeCanvas("Canvas");
    window->resize(2560, 720);
    struct Case {
        float match, scale;
    };
    // The window is twice the reference width at the same height. Match 0 takes the width ratio 2,
    // match 1 the height ratio 1, and 0.5 their geometric mean, the root of 2 x 1.
    for (const Case c : {Case{0, 2}, Case{1, 1}, Case{0.5f, std::sqrt(2.0f)}}) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.match;
    }
}

TEST_F(UiTest, CanvasPointsConvertBothWays) {
    engine::Canvas* canvas = makeCanvas("Canvas");
    // Canvas points count from the centre: 700 - 640 = 60 and 400 - 360 = 40.
    const Vec2 p = canvas->screenToCanvasPoint({700, 400});
    EXPECT_FLOAT_EQ(p.x, 60);
    EXPECT_FLOAT_EQ(p.y, 40);
    const Vec2 back = canvas->canvasToScreen(p);
    EXPECT_FLOAT_EQ(back.x, 700);
    EXPECT_FLOAT_EQ(back.y, 400);
    // World positions of elements are screen pixels: a screen point can be assigned.
    auto* go = makeElement(canvas->gameObject(), "Marker", {0, 0}, {10, 10});
    go->transform()->setPosition({123, 45, 0});
    EXPECT_FLOAT_EQ(centerOf(go).x, 123);
    EXPECT_FLOAT_EQ(centerOf(go).y, 45);
}

// The parent is 400 x 200 about the canvas centre, so in its local space the edges lie at x ±200
// and y ±100. The expected numbers below build on this.
class RectTest : public UiTest {
protected:
    RectTest() {
        canvas = makeCanvas("Canvas")->gameObject();
        parent = RectTransform::of(makeElement(canvas, "Parent", {0, 0}, {400, 200}));
    }
    RectTransform* child(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
        auto* rt = RectTransform::of(eng().createObject("Child", parent->transform()));
        rt->setAnchors(anchorMin, anchorMax);
        rt->setPivot(pivot);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    engine::GameObject* canvas;
    RectTransform* parent;
};

TEST_F(RectTest, AnchoredPositionIsRelativeToTheAnchors) {
    struct Case {
        Vec2 amin, amax, pivot, pos, size;
        Vec2 local;  // pivot relative to the parent's pivot (the parent's centre)
        Vec2 extent;
    };
    // The second case anchors at the parent's lower left, (-200, -100), and adds (5, 5) to get
    // (-195, -95). The fourth stretches both ways, so its extent is 400 - 40 by 200 - 20. The last
    // stretches along the bottom edge only: x stays centred, y is -100 + 10, and the width is the
    // parent's full 400.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 50}, {10, 20}, {50, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {-195, -95}, {50, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {195, 95}, {50, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {0, 0}, {360, 180}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {0, -90}, {400, 30}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = child(c.amin, c.amax, c.pivot, c.pos, c.size);
        const Vec2 lp = rt->transform()->localPosition().xy();
        EXPECT_NEAR(lp.x, c.local.x, 1e-4);
        EXPECT_NEAR(lp.y, c.local.y, 1e-4);
        EXPECT_EQ(rt->sizeWithParent(), c.extent);
        EXPECT_NEAR(rt->anchoredPosition().x, c.pos.x, 1e-4);
        EXPECT_NEAR(rt->anchoredPosition().y, c.pos.y, 1e-4);
    }
}

TEST_F(RectTest, LocalPositionStaysTheTruth) {
    RectTransform* rt = child({0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50});
    rt->transform()->setLocalPosition({-100, 0, 3});
    // The anchored position is derived from the local one: the anchor is at (-200, -100), so a
    // local (-100, 0) lies (100, 100) from it.
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{100, 100}));
    rt->setAnchoredPosition({0, 0});
    EXPECT_EQ(rt->transform()->localPosition(), (engine::Vec3{-200, -100, 3})) << "z is kept";
}

TEST_F(RectTest, AnchorsAndPivotKeepTheAnchoredPosition) {
    RectTransform* rt = child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 50});
    rt->setAnchors({1, 0.5f}, {1, 0.5f});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{10, 0}));
    // Moving the anchors to the right edge at x 200 keeps the offset of 10, so the element itself
    // moves to 210.
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().x, 210);
    rt->setPivot({0, 0.5f});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{10, 0}));
    // With the pivot on the left edge, that edge now sits where the centre was.
    EXPECT_FLOAT_EQ(rt->worldRect().x, 640 + 210);
}

TEST_F(RectTest, ParentResizeCarriesAnchoredAndStretchedChildren) {
    RectTransform* right = child({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {50, 50});
    RectTransform* fill = child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // A grandchild pinned to the stretched child's left edge.
    auto* pin = RectTransform::of(eng().createObject("Pin", fill->transform()));
    pin->setAnchors({0, 0.5f}, {0, 0.5f});
    pin->setPivot({0, 0.5f});
    pin->setSizeDelta({20, 20});
    pin->setAnchoredPosition({0, 0});

    // The parent grows about its centre to x 340 to 940. The change must pass through the
    // stretched child to reach the pin, which ends up at the new left edge, 340.
    parent->setSizeDelta({600, 200});
    EXPECT_FLOAT_EQ(right->worldRect().xMax(), 640 + 300 - 10);
    EXPECT_FLOAT_EQ(fill->worldRect().width, 600);
    EXPECT_FLOAT_EQ(pin->worldRect().x, 640 - 300);
    EXPECT_EQ(right->anchoredPosition(), (Vec2{-10, 0}));
}

TEST_F(RectTest, ScaledParentScalesTheScreenRect) {
    RectTransform* rt = child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {40, 20});
    parent->transform()->setLocalScale({2, 2, 1});
    // The parent's scale doubles both offset and size: the centre is at 640 + 50 x 2, and half of
    // the doubled width, 40, leads to the left edge at 700.
    expectRect(rt->screenRect(), {640 + 100 - 40, 360 - 20, 80, 40}, "scaled");
}

class DrawTest : public UiTest {};

TEST_F(DrawTest, CollectsCanvasesInOrderAndHierarchyDepthFirst) {
    // Created out of order on purpose, so the result shows sorting by the canvas order and not by
    // creation.
    engine::Canvas* top = makeCanvas("Top", 2);
    engine::Canvas* base = makeCanvas("Base", 0);
    engine::Canvas* hidden = makeCanvas("Hidden", 1);
    makeImage(top->gameObject(), "T", {0, 0}, {10, 10});
    auto* a = makeImage(base->gameObject(), "A", {0, 0}, {10, 10})->gameObject();
    makeImage(a, "A1", {0, 0}, {10, 10});
    makeImage(a, "A2", {0, 0}, {10, 10});
    makeImage(base->gameObject(), "B", {0, 0}, {10, 10});
    makeImage(base->gameObject(), "Off", {0, 0}, {10, 10})->gameObject()->setActive(false);
    makeImage(hidden->gameObject(), "H", {0, 0}, {10, 10});
    hidden->gameObject()->setActive(false);

    std::vector<DrawRequest> out;
    engine::Canvas::collectAll(eng(), out);
    std::vector<std::string> names;
    for (const auto& r : out) names.push_back(r.objectName);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "A2", "B", "T"}));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The order number runs on across canvases, so T gets 4 instead of starting again at 0.
        EXPECT_EQ(out[i].order, int(i));
        EXPECT_TRUE(out[i].screenSpace);
        EXPECT_EQ(out[i].kind, engine::DrawKind::Image);
    }
}

TEST_F(DrawTest, RequestCarriesGeometryPictureFillAndText) {
    engine::Canvas* canvas = makeCanvas("Canvas");
    engine::Image* bar = makeImage(canvas->gameObject(), "Bar", {100, -50}, {200, 20});
    bar->setSprite("ui/bar");
    bar->setFillAmount(0.4f);  // ignored while Simple
    auto* label = makeElement(canvas->gameObject(), "Label", {0, 0}, {300, 40})->addComponent<engine::Text>();
    label->setText("攻击");
    label->setFontSize(20);
    label->setAlignment(engine::TextAlign::Center);
    label->transform()->setLocalScale({1.5f, 1.5f, 1});
    makeElement(canvas->gameObject(), "Empty", {0, 0}, {10, 10})->addComponent<engine::Text>();

    std::vector<DrawRequest> out;
    engine::Canvas::collectAll(eng(), out);
    ASSERT_EQ(out.size(), 2u) << "a label without text draws nothing";
    EXPECT_EQ(out[0].sprite, "ui/bar");
    // Canvas offsets become screen positions: 640 + 100 and 360 - 50.
    EXPECT_EQ(out[0].center, (Vec2{740, 310}));
    EXPECT_EQ(out[0].size, (Vec2{200, 20}));
    // A Simple image is drawn whole, whatever fill amount was set.
    EXPECT_FLOAT_EQ(out[0].fillAmount, 1);
    EXPECT_EQ(out[1].kind, engine::DrawKind::Text);
    EXPECT_EQ(out[1].text, "攻击");
    // The label's scale of 1.5 is already worked into the request: font 20 becomes 30, and 300 x
    // 40 becomes 450 x 60.
    EXPECT_EQ(out[1].fontSize, 30);
    EXPECT_EQ(out[1].size, (Vec2{450, 60}));
    EXPECT_EQ(out[1].align, engine::TextAlign::Center);

    bar->setType(engine::Image::Type::Filled);
    bar->setFillAmount(1.7f);
    // Values above 1 are clamped when set, so reading back gives 1 and not 1.7.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->setFillAmount(0.4f);
    out.clear();
    engine::Canvas::collectAll(eng(), out);
    EXPECT_FLOAT_EQ(out[0].fillAmount, 0.4f);
}

}  // namespace

namespace {

TEST_F(UiTest, ElementsBuiltBeforeTheCanvasWakesAreLaidOutWhenItDoes) {
    // Declared outside the build scope, because the layout is checked only after the scope has
    // closed.
    engine::GameObject* panel = nullptr;
    {
        engine::Engine::BuildScope build(eng());
        engine::GameObject* root = eng().createObject("Canvas");
        root->addComponent<engine::Canvas>();
        panel = makeElement(root, "Panel", {0, 0}, {0, 0});
        RectTransform::of(panel)->setAnchors({0, 0}, {1, 1});
        auto* badge = RectTransform::of(makeElement(panel, "Badge", {0, 0}, {40, 40}));
        badge->setAnchors({1, 1}, {1, 1});
        badge->setAnchoredPosition({-20, -20});
    }
    expectRect(RectTransform::of(panel)->screenRect(), {0, 0, 1280, 720}, "panel");
    const Vec2 badge = centerOf(panel->transform()->find("Badge")->gameObject());
    // The badge is anchored to the panel's top-right corner, (1280, 720), and sits 20 in from it.
    // This is right only if the panel was stretched to the full canvas, as it was created with
    // size 0.
    EXPECT_FLOAT_EQ(badge.x, 1260);
    EXPECT_FLOAT_EQ(badge.y, 700);
}

}  // namespace
