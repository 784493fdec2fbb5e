/*
 * Checks horizontal scrolling of a strip that is wider than its view. Positions are set directly
 * or through drags played over several frames, and the result is read from the strip's left edge
 * on screen, 440 at the start and -360 at the end. Inertia is off in the fixture so that the strip
 * rests where a drag leaves it; one test turns it on. The listener records the x part of each
 * reported position.
 */
#include "engine/ScrollRect.h"
#include "UiFixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;
using uitest::UiTest;

class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        auto* canvas = makeCanvas("Canvas")->gameObject();
        // A 400 x 200 view at the screen centre (x 440..840) over a 1200 x 200 strip.
        view = makeImage(canvas, "View", {0, 0}, {400, 200})->gameObject();
        auto* c = makeElement(view, "Content", {0, 0}, {1200, 200});
        content = RectTransform::of(c);
        // Anchor and pivot both sit at the left middle, so an anchored x of 0 puts the strip's
        // left edge on the view's. The position is set again after them because it is measured
        // between the two.
        content->setAnchors({0, 0.5f}, {0, 0.5f});
        content->setPivot({0, 0.5f});
        content->setAnchoredPosition({0, 0});
        scroll = view->addComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setVertical(false);
        scroll->setInertia(false);
        scroll->onValueChanged.addListener([this](Vec2 p) { changes.push_back(p.x); });
    }
    float contentLeft() { return content->worldRect().x; }
    void drag(Vec2 from, Vec2 to) {
        press(from);
        // The halfway move starts the drag, so the second half alone scrolls: a drag from 700 to
        // 500 shifts the strip by 100.
        moveTo(from + (to - from) * 0.5f);
        moveTo(to);
        release(to);
    }
    engine::GameObject* view;
    RectTransform* content;
    ScrollRect* scroll;
    std::vector<float> changes;
};

TEST_F(ScrollTest, NormalizedPositionMapsToContentOffset) {
    struct Case {
        float set, left, read;
    };
    // Hidden length 800: position p puts the strip's left edge at 440 - 800 p.
    const Case cases[] = {{0, 440, 0}, {0.5f, 40, 0.5f}, {1, -360, 1}, {1.7f, -360, 1}, {-2, 440, 0}};
    for (const Case& c : cases) {
        scroll->setHorizontalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(contentLeft(), c.left) << c.set;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.read, 1e-5) << c.set;
    }
    scroll->setNormalizedPosition({0.25f, 0.9f});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.25f);
    // The height hidden is 200 - 200 = 0, so the 0.9 asked for has no effect and reads back as 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "content as tall as the view";
}

TEST_F(ScrollTest, DragMovesContentWithinBounds) {
    drag({700, 360}, {500, 360});
    // The drag begins at the first move past the threshold and counts from there.
    EXPECT_FLOAT_EQ(contentLeft(), 440 - 100);
    // Counts 150 px from 650 on: 340 + 150 = 490, held at 440.
    drag({500, 360}, {800, 360});  // would pull the left edge inside the view
    EXPECT_FLOAT_EQ(contentLeft(), 440);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    // Six drags ask for 1020 px, more than the 800 there are.
    for (int i = 0; i < 6; ++i) drag({800, 360}, {460, 360});  // 170 px each, past the right end
    EXPECT_FLOAT_EQ(contentLeft(), -360);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), 1);
}

TEST_F(ScrollTest, VerticalOffLeavesYAlone) {
    const float y = content->worldRect().y;
    drag({700, 360}, {600, 300});
    EXPECT_FLOAT_EQ(content->worldRect().y, y);
}

TEST_F(ScrollTest, InertiaGlidesAndStops) {
    scroll->setInertia(true);
    press({800, 360});
    // Steady steps of 30 px a frame, ending where the release comes, give the strip a speed to
    // keep after the drag.
    for (int i = 1; i <= 6; ++i) moveTo({800.0f - 30 * float(i), 360});
    release({620, 360});
    const float atRelease = contentLeft();
    step(5);
    EXPECT_LT(contentLeft(), atRelease) << "keeps moving after the drag";
    step(600);
    // An exact zero: the glide has to end, not just become very slow.
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    EXPECT_GE(contentLeft(), -360.0f);
}

TEST_F(ScrollTest, SmallContentStaysPut) {
    // Narrower than the 400 px view, so nothing is hidden and there is no way to scroll.
    content->setSizeDelta({300, 200});
    step();
    EXPECT_FLOAT_EQ(contentLeft(), 440);
    drag({700, 360}, {500, 360});
    EXPECT_FLOAT_EQ(contentLeft(), 440);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

}  // namespace
