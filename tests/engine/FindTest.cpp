// Finding objects by tag, name and path; references to destroyed objects.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Checks the ways to look up objects and components: by tag through the engine, by path through
// the engine or a transform, and by component type up or down the tree. The tests build small
// trees with make, switch objects off or destroy them, and look again. Two rules recur: engine
// searches pass over inactive objects unless asked otherwise, and a destroyed object disappears at
// the end of the frame, when each Ref to it turns empty as well.
class FindTest : public TestEngine {
protected:
    // A null parent makes a root object, and an empty tag leaves the tag as createObject set it.
    GameObject* make(const std::string& name, GameObject* parent = nullptr, const std::string& tag = {}) {
        GameObject* go = engine().createObject(name, parent ? parent->transform() : nullptr);
        if (!tag.empty()) go->setTag(tag);
        return go;
    }
};

// A bare component whose number tells which instance a search returned.
struct Marker : engine::Behaviour {
    int n = 0;
};

TEST_F(FindTest, FindWithTagSkipsInactiveAndKeepsCreationOrder) {
    GameObject* a = make("a", nullptr, "Guai");
    GameObject* b = make("b", nullptr, "Guai");
    GameObject* c = make("c", nullptr, "Guai");
    make("d", nullptr, "Bing");
    EXPECT_EQ(engine().findWithTag("Guai"), a);
    a->setActive(false);
    EXPECT_EQ(engine().findWithTag("Guai"), b);
    EXPECT_EQ(engine().findGameObjectsWithTag("Guai"), (std::vector<GameObject*>{b, c}));
    a->setActive(true);
    // Back in first place: the order follows creation, not the moment of activation.
    EXPECT_EQ(engine().findGameObjectsWithTag("Guai"), (std::vector<GameObject*>{a, b, c}));
    EXPECT_EQ(engine().findWithTag("Nobody"), nullptr);
    EXPECT_TRUE(engine().findGameObjectsWithTag("Nobody").empty());
}

TEST_F(FindTest, RetaggingMovesTheObjectInTheIndexKeepingCreationOrder) {
    GameObject* a = make("a", nullptr, "UI");
    GameObject* b = make("b");
    GameObject* c = make("c", nullptr, "UI");
    // b is tagged last but created second, so it must come out between a and c.
    b->setTag("UI");
    EXPECT_EQ(engine().findGameObjectsWithTag("UI"), (std::vector<GameObject*>{a, b, c}));
    a->setTag("Audio");
    EXPECT_EQ(engine().findWithTag("UI"), b);
    EXPECT_EQ(engine().findWithTag("Audio"), a);
    EXPECT_TRUE(a->compareTag("Audio"));
}

TEST_F(FindTest, ChildOfAnInactiveParentIsNotFoundByTag) {
    GameObject* p = make("p");
    make("c", p, "SpawnManager");
    // Only the parent is switched off; c is still active in itself, so the search has to look at
    // the state of the whole chain.
    p->setActive(false);
    EXPECT_EQ(engine().findWithTag("SpawnManager"), nullptr);
}

TEST_F(FindTest, DestroyedObjectsLeaveTheTagIndexAtTheEndOfTheFrame) {
    GameObject* a = make("a", nullptr, "Guai");
    GameObject* b = make("b", nullptr, "Guai");
    engine().destroy(a);
    // destroy only asks; the end of this frame takes a out of the index.
    stepFrames(1);
    EXPECT_EQ(engine().findGameObjectsWithTag("Guai"), std::vector<GameObject*>{b});
}

struct PathCase {
    const char* path;
    const char* expectName;  // nullptr: not found
};

class FindPathTest : public FindTest, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override {
        // Must come first, since make needs the engine that the base fixture sets up.
        FindTest::SetUp();
        GameObject* canvas = make("Canvas");
        GameObject* top = make("PanelTop", canvas);
        make("ButtonNX", top);
        GameObject* hidden = make("Hidden", canvas);
        make("Inner", hidden);
        // Inner stays active in itself but is hidden through its parent, which covers both ways of
        // being inactive.
        hidden->setActive(false);
        make("Other");
    }
};

TEST_P(FindPathTest, EngineFindSeesActiveObjectsOnly) {
    const PathCase& c = GetParam();
    GameObject* go = engine().find(c.path);
    if (!c.expectName) {
        EXPECT_EQ(go, nullptr) << c.path;
    } else {
        // ASSERT ends the test here, before the next line would use a null pointer.
        ASSERT_NE(go, nullptr) << c.path;
        EXPECT_EQ(go->name(), c.expectName);
    }
}

// A bare name matches at any depth, as ButtonNX does. A path with a slash starts at a root object,
// so PanelTop/ButtonNX fails because PanelTop lies under Canvas. A leading slash changes nothing,
// and an empty path finds nothing.
INSTANTIATE_TEST_SUITE_P(Paths, FindPathTest,
                         ::testing::Values(PathCase{"Canvas/PanelTop/ButtonNX", "ButtonNX"},
                                           PathCase{"/Canvas/PanelTop", "PanelTop"}, PathCase{"ButtonNX", "ButtonNX"},
                                           PathCase{"Other", "Other"}, PathCase{"Canvas/Hidden", nullptr},
                                           PathCase{"Canvas/Hidden/Inner", nullptr}, PathCase{"Inner", nullptr},
                                           PathCase{"Canvas/Missing", nullptr}, PathCase{"PanelTop/ButtonNX", nullptr},
                                           PathCase{"", nullptr}),
                         CaseName{});

TEST_F(FindPathTest, TransformFindIncludesInactiveChildren) {
    GameObject* canvas = engine().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // The path is relative to the canvas, and unlike the engine's search this one walks through
    // inactive objects.
    engine::Transform* inner = canvas->transform()->find("Hidden/Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->gameObject()->activeInHierarchy());
    EXPECT_EQ(canvas->transform()->find("Hidden/Nope"), nullptr);
    EXPECT_EQ(canvas->transform()->find("PanelTop/ButtonNX")->gameObject()->name(), "ButtonNX");
}

TEST_F(FindTest, ComponentsInChildrenAndParent) {
    GameObject* root = make("root");
    GameObject* mid = make("mid", root);
    GameObject* leaf = make("leaf", mid);
    leaf->addComponent<Marker>()->n = 1;
    // This makes leaf inactive too, so its Marker shows up only when the search is told to include
    // inactive objects.
    mid->setActive(false);
    EXPECT_EQ(root->getComponentInChildren<Marker>(), nullptr);
    ASSERT_NE(root->getComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 1u);
    root->addComponent<Marker>()->n = 2;
    // The upward search begins at the object itself: leaf finds its own 1, while mid has no Marker
    // and climbs to root's 2. Both are inactive, which does not hinder it.
    EXPECT_EQ(leaf->getComponentInParent<Marker>()->n, 1);
    EXPECT_EQ(mid->getComponentInParent<Marker>()->n, 2);
    EXPECT_EQ(engine().findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine().findObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(FindTest, RefsReadEmptyAfterDestroyOfObjectOrComponent) {
    GameObject* go = make("go");
    auto* m = go->addComponent<Marker>();
    GameObject* other = make("other");
    auto* m2 = other->addComponent<Marker>();
    Ref<GameObject> rgo = go;
    Ref<Marker> rm = m;
    // A Ref to the base type must notice the end of a derived component as well.
    Ref<engine::Component> rbase = m2;  // through the base class
    engine().destroy(go);
    engine().destroy(m2);
    // Both still read as set, because the destroy is carried out only at the end of the next step.
    EXPECT_TRUE(rgo);
    EXPECT_TRUE(rm);
    stepFrames(1);
    EXPECT_FALSE(rgo);
    EXPECT_FALSE(rm);
    EXPECT_FALSE(rbase);
    EXPECT_EQ(rgo.get(), nullptr);
    EXPECT_TRUE(rgo == nullptr);
    // Only its Marker was destroyed, so the object itself lives on.
    EXPECT_NE(engine().find("other"), nullptr);
}

TEST_F(FindTest, RefsReadEmptyAfterASceneLoad) {
    engine().scenes().registerScene("S", [](engine::Engine& e) { e.createObject("fresh"); });
    Ref<GameObject> old = make("old");
    loadScene("S");
    EXPECT_FALSE(old);
    // The scene's own object is the only root left, so loading has removed what was there before.
    EXPECT_EQ(engine().rootObjects().size(), 1u);
    EXPECT_EQ(engine().rootObjects().front()->name(), "fresh");
}

}  // namespace
