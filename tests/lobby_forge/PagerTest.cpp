// The snapping pager on the forge's weapon grid: three pages, snapped by a drag
// of the real pointer, moved by index, and its page positions.
#include <vector>

#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "lobby/DotUI.h"
#include "lobby/pageCtrl.h"
#include "tests/lobby_forge/ForgeFixture.h"

namespace {

// A page's position is its scroll offset divided by the span, which is content width less view
// width. Three pages of 600 in 1800 give a span of 1200, so the offsets 0, 600 and 1200 become 0,
// 0.5 and 1.
TEST(PagePositions, EvenPagesAndTheSinglePage) {
    EXPECT_EQ(pageCtrl::pagePositions(3, 1800, 600), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(pageCtrl::pagePositions(2, 1200, 600), (std::vector<float>{0, 1}));
    // One page: a single position 0, no division by the zero span.
    EXPECT_EQ(pageCtrl::pagePositions(1, 600, 600), (std::vector<float>{0}));
    EXPECT_TRUE(pageCtrl::pagePositions(0, 0, 600).empty());
}

// 0.25 lies exactly between 0 and 0.5, and 0.75 between 0.5 and 1. These values are exact in
// binary floating point, so the ties are real and the lower index must win.
TEST(PagePositions, NearestPageTakesTheLowerOnATie) {
    const std::vector<float> p{0, 0.5f, 1};
    EXPECT_EQ(pageCtrl::nearestPage(p, 0.4f), 1);
    EXPECT_EQ(pageCtrl::nearestPage(p, 0.25f), 0);
    EXPECT_EQ(pageCtrl::nearestPage(p, 0.75f), 1);
    EXPECT_EQ(pageCtrl::nearestPage(p, 0.9f), 2);
}

class Pager : public ForgeLobby {
protected:
    void SetUp() override {
        ForgeLobby::SetUp();
        unlockForge();
        openLobby();
        // The pager is fetched only after its screen has been opened and stepped. The subscription
        // comes last, so changes holds only what a test itself causes.
        tapUi("Canvas/menu/btnZhuzao");
        stepFrames(2);
        pc = object("Canvas/zhuzao/wqNode/wqNodeView")->getComponent<pageCtrl>();
        pc->OnPageChanged.subscribe([this](int i) { changes.push_back(i); });
    }
    float position() { return pc->rect->horizontalNormalizedPosition(); }
    engine::Vec2 viewCentre() {
        return object("Canvas/zhuzao/wqNode/wqNodeView")->getComponent<engine::RectTransform>()->screenCenter();
    }
    bool dotLarge(int i) { return pc->m_dotUIList[static_cast<std::size_t>(i)]->m_largeUI->activeSelf(); }

    pageCtrl* pc = nullptr;
    std::vector<int> changes;
};

TEST_F(Pager, ThreeWeaponPagesSitAtZeroHalfAndOne) {
    ASSERT_TRUE(pc->isInit);
    EXPECT_EQ(pc->posList, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(position(), 0);
}

TEST_F(Pager, AShortDragSnapsToTheNextPageInAQuarterSecond) {
    const engine::Vec2 c = viewCentre();
    // 180 pixels of a 1200-pixel span: 0.15, pushed to 0.3 by sensitivity 1.
    drag(c, {c.x - 180, c.y});
    // The index, the event and the dots are checked before any time is stepped, because they
    // change on release while the content is still sliding.
    EXPECT_EQ(pc->currentPageIndex, 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(dotLarge(1));
    EXPECT_FALSE(dotLarge(0));
    stepSeconds(0.25);
    EXPECT_NEAR(position(), 0.5f, 0.01f);
    EXPECT_TRUE(pc->stopMove);
    EXPECT_TRUE(object("Canvas/zhuzao/wqNode/wqNodeView/row/page2")->activeSelf());
    EXPECT_EQ(engine().find("Canvas/zhuzao/wqNode/wqNodeView/row/page1"), nullptr) << "the page left is hidden";

    // A smaller drag stays on its page.
    const engine::Vec2 d = viewCentre();
    // 60 of 1200 pixels is 0.05, doubled to 0.1. From 0.5 that reaches 0.6, still nearer to 0.5
    // than to 1.
    drag(d, {d.x - 60, d.y});
    stepSeconds(0.3);
    EXPECT_EQ(pc->currentPageIndex, 1);
    EXPECT_NEAR(position(), 0.5f, 0.01f);
}

TEST_F(Pager, MovesByIndexWrapAndAPageThatIsNotThereChangesNothing) {
    // The index wraps at both ends of the three pages: -1 becomes 2, and 3 becomes 0.
    pc->SetIndexMove(-1);
    stepSeconds(0.3);
    EXPECT_EQ(pc->currentPageIndex, 2);
    EXPECT_NEAR(position(), 1, 0.01f);
    pc->SetIndexMove(3);
    stepSeconds(0.3);
    EXPECT_EQ(pc->currentPageIndex, 0);
    EXPECT_NEAR(position(), 0, 0.01f);
    // An index past the end is ignored rather than wrapped, and raises no event, so changes still
    // holds two entries.
    pc->pageTo(5);
    stepFrames(1);
    EXPECT_EQ(pc->currentPageIndex, 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    // Unlike SetIndexMove, pageTo puts the content in place at once, so no time is stepped before
    // the check.
    pc->pageTo(1);
    EXPECT_FLOAT_EQ(position(), 0.5f);
    EXPECT_EQ(changes.back(), 1);
}

}  // namespace
