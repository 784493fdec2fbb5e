/*
 * Checks that a rectangular mask cuts both what its descendants draw and where they catch the
 * pointer. The fixture puts a cell half outside a masked view; the tests then read the cell's draw
 * request or raycast at points on either side of the edge. Nested masks reduce to their common
 * area, and an empty one leaves no draw request.
 */
#include "engine/RectMask.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

class MaskTest : public uitest::UiTest {
protected:
    MaskTest() {
        canvas = makeCanvas("Canvas")->gameObject();
        // The view covers x 540..740, y 310..410 around the screen centre (640, 360).
        view = makeElement(canvas, "view", {0, 0}, {200, 100});
        view->addComponent<engine::RectMask>();
        cell = makeImage(view, "cell", {100, 0}, {100, 100});  // x 690..790: half outside
    }
    std::string hitName(Vec2 p) {
        GameObject* go = events().raycast(p);
        return go ? go->name() : "";
    }
    static engine::DrawRequest request(const engine::Image* img) {
        engine::DrawRequest r;
        // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that
        // yields a value.
        EXPECT_TRUE(img->buildDrawRequest(r));
        return r;
    }
    GameObject* canvas;
    GameObject* view;
    engine::Image* cell;
};

TEST_F(MaskTest, GraphicsUnderAMaskAreCutToIt) {
    const engine::DrawRequest r = request(cell);
    EXPECT_TRUE(r.masked);
    EXPECT_EQ(r.mask, (Rect{540, 310, 200, 100}));
    EXPECT_FALSE(request(makeImage(canvas, "free", {0, 0}, {50, 50})).masked);
}

TEST_F(MaskTest, OnlyTheVisiblePartCatchesThePointer) {
    EXPECT_EQ(hitName({720, 360}), "cell");
    // Inside the cell's 690..790 but past the view's edge at 740. The view has no image of its
    // own, so nothing is hit.
    EXPECT_EQ(hitName({770, 360}), "") << "the hidden half";
    view->transform()->setLocalPosition({200, 0, 0});  // the view now covers x 740..940
    // The cell went along to x 890..990, of which 890..940 shows.
    EXPECT_EQ(hitName({900, 360}), "cell") << "the mask moved with its view";
}

TEST_F(MaskTest, NestedMasksCutToWhereTheyOverlap) {
    GameObject* inner = makeElement(view, "inner", {100, 0}, {100, 200});  // x 690..790, y 260..460
    inner->addComponent<engine::RectMask>();
    const engine::DrawRequest r = request(makeImage(inner, "deep", {0, 0}, {100, 200}));
    // 540..740 and 690..790 share 690..740; 310..410 lies wholly within 260..460.
    EXPECT_EQ(r.mask, (Rect{690, 310, 50, 100}));

    // Its x range is 1015..1065, while the view ends at 740.
    GameObject* apart = makeElement(view, "apart", {400, 0}, {50, 50});  // clear of the view
    apart->addComponent<engine::RectMask>();
    engine::DrawRequest none;
    EXPECT_FALSE(makeImage(apart, "lost", {0, 0}, {50, 50})->buildDrawRequest(none)) << "nothing left to draw";
}

}  // namespace
