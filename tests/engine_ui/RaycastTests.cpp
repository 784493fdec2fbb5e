/*
 * Checks which element a screen point hits and what pointer state follows from it. The fixture
 * overlaps two squares on one canvas, A at x 540..740 and B at 640..840, so a point such as (700,
 * 360) shows which of them is on top. The tests change order, visibility, shape or parents and ask
 * the event system again, mostly with a direct raycast that needs no frame. The tests about the
 * pointer's own position step frames, since enter events and the current pointer come from there.
 */
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using uitest::UiTest;

class RaycastTest : public UiTest {
protected:
    RaycastTest() {
        canvas = makeCanvas("Canvas")->gameObject();
        // Two overlapping squares around the screen centre (640, 360); B is drawn later.
        a = makeImage(canvas, "A", {0, 0}, {200, 200})->gameObject();
        b = makeImage(canvas, "B", {100, 0}, {200, 200})->gameObject();
    }
    std::string hitName(Vec2 p) {
        // Nothing hit gives null, which becomes an empty name so that misses compare like hits.
        GameObject* go = events().raycast(p);
        return go ? go->name() : "";
    }
    GameObject* canvas;
    GameObject* a;
    GameObject* b;
};

TEST_F(RaycastTest, LaterSiblingIsOnTop) {
    EXPECT_EQ(hitName({600, 360}), "A");
    EXPECT_EQ(hitName({700, 360}), "B");  // overlap: B is drawn after A
    EXPECT_EQ(hitName({800, 360}), "B");
    EXPECT_EQ(hitName({100, 100}), "");
    b->transform()->setAsFirstSibling();
    EXPECT_EQ(hitName({700, 360}), "A");
}

TEST_F(RaycastTest, ChildIsOverItsParent) {
    makeImage(a, "AChild", {0, 0}, {20, 20});
    b->transform()->setAsFirstSibling();  // A (with child) is drawn last
    EXPECT_EQ(hitName({640, 360}), "AChild");
    // Beside the child, which covers x 630..650. B covers this point too but now lies underneath.
    EXPECT_EQ(hitName({660, 360}), "A");
}

TEST_F(RaycastTest, WhatCatchesThePointer) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the object as an
        // argument.
        void (*change)(GameObject* b);
        const char* hitAtOverlap;
    };
    const Case cases[] = {
        {"plain", [](GameObject*) {}, "B"},
        {"no raycast target", [](GameObject* g) { g->getComponent<engine::Image>()->setRaycastTarget(false); }, "A"},
        {"inactive", [](GameObject* g) { g->setActive(false); }, "A"},
        {"graphic disabled", [](GameObject* g) { g->getComponent<engine::Image>()->setEnabled(false); }, "A"},
        {"alpha 0 still blocks", [](GameObject* g) { g->getComponent<engine::Image>()->setColor({1, 1, 1, 0}); }, "B"},
        {"scaled to nothing", [](GameObject* g) { g->transform()->setLocalScale({0, 0, 1}); }, "A"},
        {"moved away", [](GameObject* g) { engine::RectTransform::of(g)->setAnchoredPosition({400, 0}); }, "A"},
    };
    for (const Case& c : cases) {
        // The cases share one object, so everything an earlier case may have changed is put back
        // first. A new case that alters something else needs its own reset here.
        b->setActive(true);
        auto* img = b->getComponent<engine::Image>();
        img->setRaycastTarget(true);
        img->setEnabled(true);
        img->setColor({1, 1, 1, 1});
        b->transform()->setLocalScale({1, 1, 1});
        engine::RectTransform::of(b)->setAnchoredPosition({100, 0});
        c.change(b);
        // This point lies in both squares: B answers while it still catches the pointer, and A
        // shows through once it does not.
        EXPECT_EQ(hitName({700, 360}), c.hitAtOverlap) << c.what;
    }
}

TEST_F(RaycastTest, ElementUnderInactiveParentDoesNotCatch) {
    // The panel has no image and catches nothing itself. Its child stays active in its own right,
    // so the second check shows that a hidden parent is enough to take it out.
    GameObject* panel = makeElement(canvas, "Panel", {0, 0}, {1280, 720});
    makeImage(panel, "Cover", {0, 0}, {1280, 720});
    EXPECT_EQ(hitName({100, 100}), "Cover");
    panel->setActive(false);
    EXPECT_EQ(hitName({100, 100}), "");
}

TEST_F(RaycastTest, HigherSortingOrderWinsAcrossCanvases) {
    engine::Canvas* top = makeCanvas("Top", 5);
    makeImage(top->gameObject(), "TopImage", {0, 0}, {50, 50});
    engine::Canvas* low = makeCanvas("Low", -1);  // created later but drawn below
    makeImage(low->gameObject(), "LowImage", {0, 0}, {600, 600});
    // TopImage covers x 615..665 and wins over A and LowImage, which also lie here.
    EXPECT_EQ(hitName({630, 360}), "TopImage");
    EXPECT_EQ(hitName({640 + 150, 360}), "B");       // first canvas (order 0) over Low
    // The point (390, 610) is outside A and B but within LowImage, which spans x 340..940 and y
    // 60..660.
    EXPECT_EQ(hitName({640 - 250, 360 + 250}), "LowImage");
    top->setEnabled(false);
    // Turning off the canvas component takes its images out of the raycast though their objects
    // stay active. B starts at 640, so A is next at this point.
    EXPECT_EQ(hitName({630, 360}), "A");
}

TEST_F(RaycastTest, EqualSortingOrderLaterCanvasOnTop) {
    engine::Canvas* second = makeCanvas("Second", 0);
    makeImage(second->gameObject(), "Later", {0, 0}, {50, 50});
    EXPECT_EQ(hitName({640, 360}), "Later");
}

TEST_F(RaycastTest, PointerOverInterfaceFollowsThePointer) {
    struct Case {
        Vec2 at;
        bool over;
    };
    // B's right edge is at 840, so 839 and 841 test one pixel to either side of it.
    for (const Case& c : {Case{{640, 360}, true}, Case{{10, 10}, false}, Case{{839, 360}, true}, Case{{841, 360}, false}}) {
        moveTo(c.at);
        EXPECT_EQ(events().isPointerOverGameObject(), c.over) << c.at.x << "," << c.at.y;
        EXPECT_EQ(events().isPointerOverGameObject(c.at), c.over);
    }
}

TEST_F(RaycastTest, RotatedElementHitsItsOwnShape) {
    // A thin bar turned upright.
    GameObject* bar = makeImage(canvas, "Bar", {-400, 0}, {200, 10})->gameObject();
    bar->transform()->setLocalRotationZ(90);
    // Upright, the bar reaches 100 px above and below its centre (240, 360) and 5 px to each side.
    // The second point would be a hit on the unturned bar, whose x range is 140..340.
    EXPECT_EQ(hitName({240, 360 + 90}), "Bar");
    EXPECT_EQ(hitName({240 + 90, 360}), "");
}

TEST_F(RaycastTest, CachedRectanglesFollowEveryChangeAbove) {
    GameObject* inner = makeImage(a, "Inner", {0, 0}, {20, 20})->gameObject();
    auto* rt = engine::RectTransform::of(inner);
    // 640 - 20 / 2 = 630, the left edge from which each case starts.
    const engine::Rect start = rt->worldRect();
    EXPECT_FLOAT_EQ(start.x, 630);
    struct Case {
        const char* what;
        void (*change)(GameObject* a, GameObject* b, GameObject* inner);
        float x, width;
    };
    const Case cases[] = {
        {"parent moved", [](GameObject* pa, GameObject*, GameObject*) {
             // The whole shift passes to the child: 630 + 50 = 680.
             engine::RectTransform::of(pa)->setAnchoredPosition({50, 0}); }, 680, 20},
        {"parent scaled", [](GameObject* pa, GameObject*, GameObject*) {
             // Scaling about the shared centre doubles the width to 40, so the left edge is 640 -
             // 20 = 620.
             pa->transform()->setLocalScale({2, 2, 1}); }, 620, 40},
        {"parent stretched, child spans it", [](GameObject* pa, GameObject*, GameObject* in) {
             auto* r = engine::RectTransform::of(in);
             // Anchors at the parent's corners with no size delta make the child as large as its
             // parent, 300 wide from 640 - 150 = 490.
             r->setAnchors({0, 0}, {1, 1});
             r->setSizeDelta({0, 0});
             engine::RectTransform::of(pa)->setSizeDelta({300, 300}); }, 490, 300},
        {"moved under another parent", [](GameObject*, GameObject* pb, GameObject* in) {
             // The offset from the parent's centre is kept, not the place on screen, so the child
             // lands on B's centre: 740 - 10 = 730.
             in->transform()->setParent(pb->transform(), false); }, 730, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* ia = inner;
        engine::RectTransform::of(a)->setAnchoredPosition({0, 0});
        engine::RectTransform::of(a)->setSizeDelta({200, 200});
        a->transform()->setLocalScale({1, 1, 1});
        // Undoes the reparenting case, so the order of the cases does not matter.
        ia->transform()->setParent(a->transform(), false);
        rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->setSizeDelta({20, 20});
        rt->setAnchoredPosition({0, 0});
        // Besides checking the reset, this reads the rectangle just before the change, so a stale
        // stored value would show up as 630 afterwards.
        ASSERT_FLOAT_EQ(rt->worldRect().x, 630);
        c.change(a, b, inner);
        EXPECT_FLOAT_EQ(rt->worldRect().x, c.x);
        EXPECT_FLOAT_EQ(rt->worldRect().width, c.width);
        EXPECT_FLOAT_EQ(rt->screenCenter().x, c.x + c.width / 2);
    }
}

TEST_F(RaycastTest, StillPointerEntersWhatAppearsUnderIt) {
    moveTo({100, 100});
    step();
    // Its centre is 640 - 540 = 100 and 360 - 260 = 100, right under the resting pointer.
    GameObject* panel = makeImage(canvas, "Panel", {-540, -260}, {50, 50})->gameObject();
    auto* log = panel->addComponent<uitest::EventLog>();
    step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter"}));
    step(3);
    EXPECT_EQ(log->events.size(), 1u) << "no new enter under a still pointer";
    panel->setActive(false);
    // A frame must pass while the panel is hidden, so that the event system sees the pointer over
    // nothing before the panel returns.
    step();
    panel->setActive(true);
    step();
    // Hidden, it hears no exit; shown again under the pointer, it is entered again.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "enter"}));
}

}  // namespace
