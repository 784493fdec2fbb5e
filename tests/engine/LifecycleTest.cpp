// Object lifecycle: awake, start, updates, enable/disable, destroy at the end of the frame.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Writes every hook it gets into a shared log as "<name>.<hook>".
class Recorder : public engine::Behaviour {
public:
    // Leaves log null, and put then writes nothing. The mass destroy test uses this for its 2000
    // objects.
    Recorder() = default;
    Recorder(std::vector<std::string>* l, std::string name) : log(l), id(std::move(name)) {}
    std::vector<std::string>* log = nullptr;
    std::string id;
    int value = 0;          // written by the creator
    // Differs from the default of value, so a start that never ran cannot be taken for one that
    // saw 0.
    int valueAtStart = -1;  // what start saw
    // 0 means leave value alone, so start cannot be made to write 0.
    int setInStart = 0;     // start writes this over value
    bool destroyOtherInUpdate = false;
    // A Ref and not a plain pointer: update runs every frame and must find it empty once the
    // victim is gone.
    Ref<GameObject> victim;

    void put(const char* hook) {
        if (log) log->push_back(id + "." + hook);
    }

protected:
    void awake() override { put("awake"); }
    void onEnable() override { put("enable"); }
    void start() override {
        put("start");
        // Read before the possible overwrite below, so this keeps what the creator wrote.
        valueAtStart = value;
        if (setInStart) value = setInStart;
    }
    void update() override {
        put("update");
        if (destroyOtherInUpdate && victim) engine().destroy(victim.get());
    }
    void fixedUpdate() override { put("fixed"); }
    void lateUpdate() override { put("late"); }
    void onDisable() override { put("disable"); }
    void onDestroy() override { put("destroy"); }
};

class LifecycleTest : public TestEngine {
protected:
    Recorder* make(const std::string& id, engine::Transform* parent = nullptr) {
        GameObject* go = engine().createObject(id, parent);
        // The log and the id go through the constructor, so they are in place when awake runs
        // inside addComponent.
        return go->addComponent<Recorder>(&log, id);
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, AwakeAtCreationStartOnNextFrameAfterTheCreatorWroteFields) {
    Recorder* r = make("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable"}));
    r->value = 7;  // the creator writes a field in the creation frame
    log.clear();
    stepFrames(1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "a.start");
    // 7 and not 0: start waited for the next frame, after the creator had finished.
    EXPECT_EQ(r->valueAtStart, 7);
}

TEST_F(LifecycleTest, ValueSetInStartWins) {
    Recorder* r = make("a");
    r->setInStart = 3;
    r->value = 9;
    stepFrames(1);
    // start runs after both writes above, so its 3 replaces the creator's 9.
    EXPECT_EQ(r->value, 3);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Behaviour {
        std::function<void()> onUpdate;
        void update() override {
            // exchange empties onUpdate before the call, so the spawner acts in its first update
            // only and later frames create nothing more.
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
    };
    auto* sp = engine().createObject("spawner")->addComponent<Spawner>();
    Recorder* child = nullptr;
    sp->onUpdate = [&] { child = make("late"); };
    stepFrames(1);  // spawner starts, and its first update creates "late"
    ASSERT_NE(child, nullptr);
    // No start and no update, although the object was made in the middle of the update phase: it
    // sits out the rest of its creation frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable"}));
    log.clear();
    stepFrames(1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "late.start");
    // start and the first update fall in the same frame, start first.
    EXPECT_NE(std::find(log.begin(), log.end(), "late.update"), log.end());
}

TEST_F(LifecycleTest, FrameOrderFixedThenUpdateThenLate) {
    make("a");
    stepFrames(1);  // start; 1/60 s is less than a fixed step
    log.clear();
    stepFrames(1);  // 2/60 s: one 0.02 s step fell due
    // 0.0333 s less one step of 0.02 leaves about 0.0133 s, too little for a second fixed entry.
    EXPECT_EQ(log, (std::vector<std::string>{"a.fixed", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Recorder* killer = make("killer");
    Recorder* victim = make("victim");
    killer->destroyOtherInUpdate = true;
    killer->victim = victim->gameObject();
    // A handle of the test's own, apart from the killer's, to see the victim go.
    Ref<GameObject> ref = victim->gameObject();
    // Drops the awake and enable entries written at creation.
    log.clear();
    stepFrames(1);  // both start; killer's update asks for the destroy
    // The rest of the frame still ran for the victim, then it was destroyed.
    const std::vector<std::string> expected{"killer.start", "victim.start", "killer.update", "victim.update",
                                            "killer.late",  "victim.late",  "victim.disable", "victim.destroy"};
    std::vector<std::string> seen;
    // Fixed steps depend on the time gathered so far, which is not the point here, so they are
    // left out of the comparison.
    for (auto& s : log)
        if (s.find(".fixed") == std::string::npos) seen.push_back(s);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(engine().find("victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyedObjectStillReadableUntilEndOfFrame) {
    Recorder* r = make("a");
    Ref<GameObject> ref = r->gameObject();
    engine().destroy(r->gameObject());
    // After destroy and before the end of the frame the object is only marked, and its name and
    // state can still be read.
    ASSERT_NE(ref.get(), nullptr);
    EXPECT_TRUE(ref->destroyRequested());
    EXPECT_EQ(ref->name(), "a");
    stepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ChildrenAreDestroyedWithTheirParentChildrenFirst) {
    Recorder* parent = make("parent");
    Recorder* child = make("child", parent->transform());
    Recorder* grandchild = make("grandchild", child->transform());
    Ref<GameObject> c = child->gameObject(), g = grandchild->gameObject();
    stepFrames(1);
    // The setup entries go, so that the log holds only the frame that destroys the tree.
    log.clear();
    engine().destroy(parent->gameObject());
    stepFrames(1);
    std::vector<std::string> destroys;
    for (auto& s : log)
        if (s.ends_with(".destroy")) destroys.push_back(s);
    // Deepest first, so a parent's destroy hook runs when those of its children are done. Only the
    // parent was passed to destroy.
    EXPECT_EQ(destroys, (std::vector<std::string>{"grandchild.destroy", "child.destroy", "parent.destroy"}));
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
    EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    Recorder* r = make("a");
    Ref<Recorder> rr = r;
    GameObject* go = r->gameObject();
    stepFrames(1);
    engine().destroy(r);
    EXPECT_EQ(go->getComponent<Recorder>(), nullptr);  // gone for lookups at once
    stepFrames(1);  // still updated in this frame, destroyed at its end
    EXPECT_FALSE(rr);
    EXPECT_EQ(engine().find("a"), go);
    stepFrames(2);
    // One update in the first frame and one in the frame that ends with the destroy. The two
    // further frames must add none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.update"), 2);
    EXPECT_EQ(log.back(), "a.destroy");
}

TEST_F(LifecycleTest, HooksThatCreateAndDestroyDuringDestroyAreSafe) {
    // A destroy hook that makes a child of the dying object and destroys another object.
    struct Messy : engine::Behaviour {
        Ref<GameObject> other;
        void onDestroy() override {
            // The dying object still has a usable transform inside its own destroy hook, and the
            // new child has to go down with it.
            engine().createObject("orphan", transform());
            gameObject()->addComponent<engine::Behaviour>();
            // b is asked for while the engine is already working through its destroys, and must be
            // gone by the end of that same step.
            if (other) engine().destroy(other.get());
        }
    };
    GameObject* a = engine().createObject("a");
    GameObject* b = engine().createObject("b");
    a->addComponent<Messy>()->other = b;
    Ref<GameObject> rb = b;
    engine().destroy(a);
    stepFrames(1);
    EXPECT_FALSE(rb);
    EXPECT_EQ(engine().find("orphan"), nullptr);
    // a, b and the orphan are all gone after a single step; nothing is left over for a later
    // frame.
    EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTimeFromTheCall) {
    GameObject* go = engine().createObject("a");
    Ref<GameObject> ref = go;
    engine().destroy(go, 0.5);
    // 0.05 s short of the delay, so the object must still be there.
    stepSeconds(0.45);
    EXPECT_TRUE(ref);
    engine().time().setTimeScale(0);
    // 120 frames are two real seconds, far more than the delay has left. Frames are stepped
    // because stepSeconds counts scaled time, which stands still at scale 0.
    stepFrames(120);
    EXPECT_TRUE(ref) << "a paused game does not run down the delay";
    engine().time().setTimeScale(1);
    // 0.45 + 0.06 = 0.51 s of scaled time, just past the 0.5 s delay.
    stepSeconds(0.06);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, OneFrameDelayIsNotTheSameFrame) {
    GameObject* go = engine().createObject("a");
    Ref<GameObject> ref = go;
    stepFrames(1);
    engine().destroy(go, kFrame);
    EXPECT_TRUE(ref);
    // This step moves time forward by exactly the delay, so a time that is just reached has to
    // count as due.
    stepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectsGetNoUpdatesAndAwakeWaitsForActivation) {
    GameObject* go = engine().createObject("a");
    // Switched off before the component is added; on an active object addComponent would run awake
    // at once.
    go->setActive(false);
    go->addComponent<Recorder>(&log, "a");
    stepFrames(3);
    EXPECT_TRUE(log.empty());
    go->setActive(true);
    // Both hooks run inside setActive, without waiting for a frame; only start is left for the
    // next one.
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable"}));
    stepFrames(1);
    EXPECT_EQ(log[2], "a.start");
    log.clear();
    go->setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable"}));
    stepFrames(2);
    // Still just the disable entry, so no update of any kind reached the object.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    Recorder* parent = make("p");
    Recorder* child = make("c", parent->transform());
    stepFrames(1);
    log.clear();
    parent->gameObject()->setActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child's own flag stays true; it is inactive only through its parent.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    // From the parent down, the reverse of the order in which a tree is destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"p.disable", "c.disable"}));
    stepFrames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LifecycleTest, DisabledBehaviourWaitsForItsStart) {
    Recorder* r = make("a");
    // awake and enable have already run in make, so start is the hook that is held back.
    r->setEnabled(false);
    stepFrames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.start"), 0);
    r->setEnabled(true);
    stepFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.start"), 1);
    // The three disabled frames are not made up for: one frame brings one start and one update.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.update"), 1);
}

TEST_F(LifecycleTest, BuildScopeHoldsAwakeUntilTheHierarchyIsBuilt) {
    {
        // The inner braces matter: awake and enable are held back until the scope's destructor
        // runs at the closing one.
        engine::Engine::BuildScope scope(engine());
        Recorder* r = make("built");
        // Written before awake, which outside a scope would already have run inside make.
        r->value = 4;
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"built.awake", "built.enable"}));
}

TEST_F(LifecycleTest, HooksRunByPhaseThenOrderThenAddition) {
    std::vector<std::string> order;
    // The hooks are added in a jumbled order, so that a correct result cannot come from the order
    // of addition alone.
    engine().addHook(engine::Phase::EndFrame, 0, [&] { order.push_back("end"); });
    engine().addHook(engine::Phase::PreUpdate, 5, [&] { order.push_back("pre5"); });
    engine().addHook(engine::Phase::PreUpdate, -5, [&] { order.push_back("pre-5"); });
    // Same phase and same order number as pre5, so it must follow it as the later addition.
    engine().addHook(engine::Phase::PreUpdate, 5, [&] { order.push_back("pre5b"); });
    engine().addHook(engine::Phase::BeginFrame, 0, [&] { order.push_back("begin"); });
    engine().addHook(engine::Phase::Render, 0, [&] { order.push_back("render"); });
    engine().addHook(engine::Phase::LateUpdate, 0, [&] { order.push_back("late"); });
    engine().addHook(engine::Phase::PostUpdate, 0, [&] { order.push_back("post"); });
    // Comes after the EndFrame hooks, last of all in the frame.
    engine().runAtEndOfFrame([&] { order.push_back("atEnd"); });
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "pre-5", "pre5", "pre5b", "post", "late", "render", "end",
                                               "atEnd"}));
}

TEST_F(LifecycleTest, RemovedHookStopsAndHookAddedInAPassWaits) {
    int a = 0, b = 0;
    int idA = 0;
    // idA is captured by reference because addHook returns the id only after the lambda has been
    // built.
    idA = engine().addHook(engine::Phase::PreUpdate, 0, [&] {
        ++a;
        // Its order 1 puts it behind the running hook, so a pass that read the list live would
        // call it at once. b staying 0 shows that it waits for the next frame.
        engine().addHook(engine::Phase::PreUpdate, 1, [&] { ++b; });
        // Takes itself out while running. Otherwise the second frame would raise a to 2 and add
        // another hook.
        engine().removeHook(idA);
    });
    stepFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    stepFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(LifecycleTest, ManyDestroysInOneFrame) {
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = engine().createObject("o" + std::to_string(i));
        go->setTag(i % 2 ? "Odd" : "Even");
        go->addComponent<Recorder>();
        refs.emplace_back(go);
    }
    // One full frame first, so the recorders have started and updated before half of them go.
    stepFrames(1);
    // Even positions hold the objects tagged "Even". They alternate with those that stay, so the
    // removals are spread through the whole list instead of forming one block.
    for (std::size_t i = 0; i < refs.size(); i += 2) engine().destroy(refs[i].get());
    stepFrames(1);
    EXPECT_EQ(engine().objectCount(), 1000u);
    // The object count, the tag index and the search by type must all agree on the 1000 that
    // remain.
    EXPECT_TRUE(engine().findGameObjectsWithTag("Even").empty());
    EXPECT_EQ(engine().findGameObjectsWithTag("Odd").size(), 1000u);
    EXPECT_EQ(engine().findObjectsOfType<Recorder>().size(), 1000u);
}

}  // namespace
