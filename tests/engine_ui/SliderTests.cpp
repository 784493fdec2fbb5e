/*
 * Checks a slider's value rules, its callback and the bar that shows the value. Values set from
 * code and values taken from the pointer go through the same range and rounding, and the fixture
 * records each notification. The bar spans x 540..740, so a pointer position turns into a share of
 * 200 px and the fill's width can be checked against it.
 */
#include "engine/Slider.h"
#include "UiFixture.h"

namespace {

using engine::Slider;
using engine::Vec2;
using uitest::UiTest;

class SliderTest : public UiTest {
protected:
    SliderTest() {
        auto* canvas = makeCanvas("Canvas")->gameObject();
        // A 200 px wide bar centred on the screen: x from 540 to 740.
        bar = makeImage(canvas, "Bar", {0, 0}, {200, 20})->gameObject();
        slider = bar->addComponent<Slider>();
        auto* fillArea = makeElement(bar, "FillArea", {0, 0}, {0, 0});
        // Stretched over the whole bar with no size of its own, so a full fill is 200 px wide.
        fillArea->getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
        fill = makeImage(fillArea, "Fill", {0, 0}, {0, 0})->rectTransform();
        slider->setFillRect(fill);
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
    }
    engine::GameObject* bar;
    Slider* slider;
    engine::RectTransform* fill;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRounded) {
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    };
    // Rounding 2.5 gives 2, so a half is not always rounded up as std::round would do. 12.7 ends
    // at the limit, 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {0, 10, true, 2.5f, 2},
        {0, 10, true, 12.7f, 10},    {5, 8, true, 1, 5},     {-4, 4, false, -4.5f, -4},
    };
    for (const Case& c : cases) {
        // The minimum goes first, which for these cases never puts it above the old maximum: 0..10
        // passes through 5..10 to reach 5..8.
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.want) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, NarrowingTheRangeReclampsTheValue) {
    slider->setMaxValue(10);
    slider->setValue(8);
    slider->setMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    // The forced change from 8 to 5 notifies just like a set value.
    EXPECT_EQ(changes, (std::vector<float>{8, 5}));
}

TEST_F(SliderTest, ListenersRunOnlyOnChange) {
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    slider->setValue(2);  // clamps to 1
    slider->setValue(3);  // still 1
    slider->setValueWithoutNotify(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(SliderTest, FillFollowsTheValue) {
    slider->setValue(0.25f);
    // 0.25 * 200 = 50, growing from the left edge.
    EXPECT_FLOAT_EQ(fill->worldRect().width, 50);
    EXPECT_FLOAT_EQ(fill->worldRect().x, 540);
    slider->setValue(1);
    EXPECT_FLOAT_EQ(fill->worldRect().width, 200);
}

TEST_F(SliderTest, PressAndDragSetTheValue) {
    slider->setMaxValue(100);
    slider->setWholeNumbers(true);
    press({590, 360});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 25);
    moveTo({693, 360});  // small moves count at once on a slider
    // (693 - 540) / 200 is 0.765, or 76.5 in a range of 100, which becomes 76.
    EXPECT_FLOAT_EQ(slider->value(), 76);
    // The drag goes on although the pointer left the bar, and the share above 1 is held at the
    // maximum.
    moveTo({900, 300});  // past the end, off the bar
    EXPECT_FLOAT_EQ(slider->value(), 100);
    release({900, 300});
    slider->setInteractable(false);
    // On a working slider the left edge would give 0.
    press({540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 100);
}

}  // namespace
