// Scenes by name, kept objects, held background loads, templates.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AsyncLoad.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Registers two scenes whose builders count their runs and create one root object, "rootA" or
// "rootB". Tests can thus tell how often a scene was built apart from whether its objects are
// alive.
class SceneTest : public TestEngine {
protected:
    void SetUp() override {
        TestEngine::SetUp();
        // Each builder keeps its own std::string copy of the name, because it is called long after
        // this loop has ended.
        for (const char* name : {"A", "B"})
            engine().scenes().registerScene(name, [this, n = std::string(name)](engine::Engine& e) {
                ++builds[n];
                e.createObject("root" + n);
            });
    }
    // Reading a name that was never built gives 0, since operator[] adds a zero entry.
    std::map<std::string, int> builds;
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrame) {
    // The fixture's helper completes the load, so rootA can be looked up right after it.
    // scenes().loadScene() below just records a request.
    loadScene("A");
    GameObject* rootA = object("rootA");
    // A Ref turns false when its object is destroyed, while the raw pointer would dangle and must
    // not be used after the step.
    Ref<GameObject> ref = rootA;
    engine().scenes().loadScene("B");
    EXPECT_EQ(engine().scenes().activeSceneName(), "A");
    EXPECT_TRUE(ref) << "the old scene lives until the end of the frame";
    EXPECT_EQ(builds["B"], 0);
    stepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine().scenes().activeSceneName(), "B");
    EXPECT_EQ(builds["B"], 1);
    EXPECT_NE(engine().find("rootB"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveALoadWithTheirChildren) {
    loadScene("A");
    GameObject* service = engine().createObject("service");
    GameObject* child = engine().createObject("child", service->transform());
    // Marking the child protects its parent too, so `service` survives without being marked
    // itself, while the unmarked `plain` goes with the old scene.
    engine().dontDestroyOnLoad(child);  // keeps its whole root
    Ref<GameObject> s = service, c = child;
    GameObject* plain = engine().createObject("plain");
    Ref<GameObject> p = plain;
    loadScene("B");
    EXPECT_TRUE(s);
    EXPECT_TRUE(c);
    EXPECT_FALSE(p);
    EXPECT_TRUE(engine().isKeptAcrossScenes(child));
    // A second load shows that the mark lasts and is not used up by the first one.
    loadScene("A");
    EXPECT_TRUE(s);
}

// Counts its destroy hook; the first one destroyed makes a new object.
struct Leaving : engine::Behaviour {
    // Must be set before the object is destroyed, because onDestroy() writes through it without a
    // check. It points to a counter in the test, which has to outlive the engine's last use of the
    // component.
    int* destroyed = nullptr;
    // Left false on the object made in onDestroy(), so the chain ends after one extra object.
    bool makesOne = false;
    void onDestroy() override {
        ++*destroyed;
        if (makesOne) engine().createObject("madeWhileLeaving")->addComponent<Leaving>()->destroyed = destroyed;
    }
};

TEST_F(SceneTest, DestroyAllEndsKeptObjectsTooWhileTheEngineRuns) {
    loadScene("A");
    int destroyed = 0;
    GameObject* kept = engine().createObject("kept");
    // Protects against scene loads only; destroyAll() ends this object and its child all the same.
    engine().dontDestroyOnLoad(kept);
    auto* k = engine().createObject("keptChild", kept->transform())->addComponent<Leaving>();
    k->destroyed = &destroyed;
    k->makesOne = true;
    engine().createObject("plain")->addComponent<Leaving>()->destroyed = &destroyed;
    // Taken before the call, since find-by-name could not tell a destroyed object from one that
    // never existed.
    Ref<GameObject> refs[] = {kept, object("rootA"), object("plain")};

    // Has to end objects that destroy hooks create while it runs, too. A single pass over a list
    // taken at the start would miss that one and give a count of 2.
    engine().destroyAll();
    EXPECT_EQ(destroyed, 3) << "the kept child, the plain object and the one made while leaving";
    for (const auto& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(engine().find("madeWhileLeaving"), nullptr);
    // The engine goes on working afterwards.
    stepFrames(1);
    EXPECT_NE(engine().createObject("after"), nullptr);
}

TEST_F(SceneTest, BuilderRunsInABuildScope) {
    struct Probe : engine::Behaviour {
        int field = 0;
        // Tells three outcomes apart: -1 means awake() never ran, 0 that it ran inside
        // addComponent(), 5 that it waited until the builder had set the field.
        int seenInAwake = -1;
        void awake() override { seenInAwake = field; }
    };
    Probe* probe = nullptr;
    // The builder captures `probe` by reference, so the test can look at the component after the
    // load.
    engine().scenes().registerScene("C", [&](engine::Engine& e) {
        probe = e.createObject("probe")->addComponent<Probe>();
        probe->field = 5;  // set before awake
    });
    loadScene("C");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenInAwake, 5);
}

TEST_F(SceneTest, LaterLoadInTheSameFrameWins) {
    loadScene("A");
    engine().scenes().loadScene("B");
    // Replaces the pending request for B, so B is never built. Asking for the scene that is
    // already active is not skipped: A is built a second time.
    engine().scenes().loadScene("A");
    stepFrames(1);
    EXPECT_EQ(builds["A"], 2);
    EXPECT_EQ(builds["B"], 0);
}

TEST_F(SceneTest, UnknownSceneIsAClearErrorNamingItAndTheCaller) {
    try {
        // The error comes at the call, not at the end of the frame when the load would take place,
        // so the message can still name the calling source file.
        engine().scenes().loadScene("NoSuchScene");
        FAIL() << "no error";
    } catch (const std::runtime_error& err) {
        const std::string what = err.what();
        EXPECT_NE(what.find("\"NoSuchScene\""), std::string::npos) << what;
        EXPECT_NE(what.find("SceneTest.cpp"), std::string::npos) << what;
    }
    EXPECT_THROW(engine().scenes().loadSceneAsync("Nope"), std::runtime_error);
    // A refused request leaves nothing behind for this frame to carry out.
    stepFrames(1);
    EXPECT_EQ(engine().scenes().activeSceneName(), "");
    EXPECT_FALSE(engine().scenes().loadPending());
}

TEST_F(SceneTest, HeldBackgroundLoadStopsAtNineTenthsUntilAllowed) {
    loadScene("A");
    auto load = engine().scenes().loadSceneAsync("B");
    // While this is off the load may prepare but not switch: progress climbs to 0.9 and stays
    // there, the old scene lives on and the builder of B does not run.
    load->setAllowSceneActivation(false);
    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
        stepFrames(1);
        seen.push_back(load->progress());
    }
    // Progress must never step back, and the next two checks make sure it is already moving after
    // one frame without jumping straight to 0.9.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 0.0f);
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(load->done());
    EXPECT_EQ(builds["B"], 0);
    EXPECT_NE(engine().find("rootA"), nullptr);

    load->setAllowSceneActivation(true);
    stepFrames(1);  // activated at the end of this frame
    EXPECT_TRUE(load->done());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(builds["B"], 1);
    EXPECT_EQ(engine().find("rootA"), nullptr);
    EXPECT_EQ(engine().scenes().activeSceneName(), "B");
    // More frames after the switch must not run the builder again.
    stepFrames(3);
    EXPECT_EQ(builds["B"], 1);
    EXPECT_FALSE(engine().scenes().loadPending());
}

TEST_F(SceneTest, UnheldBackgroundLoadActivatesByItselfAndCanBeAwaited) {
    struct Keeper : engine::Behaviour {};
    GameObject* k = engine().createObject("keeper");
    // A routine ends with its object. Without this the switch to scene A would destroy the keeper,
    // and the waiter would never write `doneAt`.
    engine().dontDestroyOnLoad(k);
    auto* keeper = k->addComponent<Keeper>();
    long long doneAt = -1;
    auto load = engine().scenes().loadSceneAsync("A");
    // Takes the shared_ptr by value, so the coroutine frame itself keeps the load alive while it
    // waits.
    auto waiter = [](engine::Engine* e, std::shared_ptr<engine::AsyncLoad> l, long long* at) -> engine::Routine {
        co_await engine::wait::forDone(l);
        *at = e->time().frameCount();
    };
    keeper->startRoutine(waiter(&engine(), load, &doneAt));
    // Exactly the frames a background load takes; activation falls at the end of the last one.
    stepFrames(engine::SceneManager::kAsyncFrames);
    EXPECT_TRUE(load->done());
    EXPECT_EQ(builds["A"], 1);
    stepFrames(1);
    // One frame later than the load, because the routine's check in the last frame ran before the
    // activation at its end.
    EXPECT_EQ(doneAt, engine::SceneManager::kAsyncFrames + 1);
}

// ---- templates -----------------------------------------------------------

class TemplateTest : public TestEngine {
protected:
    // awake() copies `value`, so a test can see whether the template's builder had already set it
    // by then.
    struct Coin : engine::Behaviour {
        int value = 0;
        int valueInAwake = -1;
        void awake() override { valueInAwake = value; }
    };
    void SetUp() override {
        TestEngine::SetUp();
        // The builder returns the root of what it made. Its own name for that root, "coinRoot",
        // does not last: instantiate() renames it after the template.
        engine().templates().registerTemplate("Coin", [](engine::Engine& e, engine::Transform* parent) {
            GameObject* go = e.createObject("coinRoot", parent);
            e.createObject("shine", go->transform());
            go->addComponent<Coin>()->value = 10;
            return go;
        });
    }
};

TEST_F(TemplateTest, InstantiateNamesPlacesAndAwakensTheCopy) {
    GameObject* go = engine().templates().instantiate("Coin", {3, 4, 0});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Coin(Clone)");
    EXPECT_EQ(go->transform()->position(), engine::Vec3(3, 4, 0));
    // 10 and not 0: awake() is held back until the builder has finished, as in scene builders.
    EXPECT_EQ(go->getComponent<Coin>()->valueInAwake, 10);
    EXPECT_NE(go->transform()->find("shine"), nullptr);
    // Lookup by name follows a later rename.
    go->setName("coin7");
    EXPECT_NE(engine().find("coin7"), nullptr);
}

TEST_F(TemplateTest, InstantiateUnderAParentTakesAWorldPosition) {
    GameObject* parent = engine().createObject("parent");
    parent->transform()->setPosition({10, 0, 0});
    // The position is given in world space even with a parent, so the local one is the difference:
    // (12, 1, 0) - (10, 0, 0) = (2, 1, 0).
    GameObject* go = engine().templates().instantiate(engine::Prefab("Coin"), {12, 1, 0}, parent->transform());
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->localPosition(), engine::Vec3(2, 1, 0));
    EXPECT_NE(engine().find("parent/Coin(Clone)/shine"), nullptr);
}

TEST_F(TemplateTest, MissingTemplateIsAClearErrorNamingItAndTheCaller) {
    EXPECT_TRUE(engine().templates().has("Coin"));
    EXPECT_FALSE(engine().templates().has("Gem"));
    try {
        engine().templates().instantiate("Gem", {});
        FAIL() << "no error";
    } catch (const std::runtime_error& err) {
        const std::string what = err.what();
        EXPECT_NE(what.find("\"Gem\""), std::string::npos) << what;
        EXPECT_NE(what.find("SceneTest.cpp"), std::string::npos) << what;
    }
    // A Prefab that names no template fails in the same way as an unknown name.
    EXPECT_THROW(engine().templates().instantiate(engine::Prefab(), {}), std::runtime_error);
    // Registering a builder that returns null is accepted. The error comes from instantiate(), so
    // callers never receive a null object.
    engine().templates().registerTemplate("Broken", [](engine::Engine&, engine::Transform*) -> GameObject* { return nullptr; });
    EXPECT_THROW(engine().templates().instantiate("Broken", {}), std::runtime_error);
}

}  // namespace
