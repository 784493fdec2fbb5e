/*
 * Builds a new engine for each test over its own temporary directory and turns pointer gestures
 * into queued input plus frames. The screen is 1280 x 720, so the centre (640, 360) is the origin
 * from which the tests work out their coordinates. Each gesture helper returns after its frame has
 * run, so results can be checked at once.
 */
#include "UiFixture.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <system_error>

namespace uitest {

using engine::Vec2;

UiTest::UiTest(std::unique_ptr<FakeWindow> w) {
    dataDir_ = TempDir::make("cl-ui");
    engine::EngineConfig cfg;
    cfg.dataDir = dataDir_;
    cfg.screenWidth = 1280;
    cfg.screenHeight = 720;
    engine::Backend backend;
    // Taken before the move, which leaves w null. Without a window both pointers are null.
    window = w.get();
    backend.window = std::move(w);
    engine_ = std::make_unique<engine::Engine>(cfg, std::move(backend));
}

UiTest::~UiTest() {
    // The engine goes first, since it was given this directory and must not outlive it.
    engine_.reset();
    TempDir::remove(dataDir_);
}

engine::Canvas* UiTest::makeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine_->createObject(name);
    auto* c = go->addComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

engine::GameObject* UiTest::makeElement(engine::GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    engine::GameObject* go = engine_->createObject(name, parent->transform());
    auto* rt = engine::RectTransform::of(go);
    rt->setSizeDelta(size);
    // Counts from the parent's centre: x 100 under a parent centred at 640 gives 740.
    rt->setAnchoredPosition(pos);
    return go;
}

engine::Image* UiTest::makeImage(engine::GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return makeElement(parent, name, pos, size)->addComponent<engine::Image>();
}

void UiTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
}

void UiTest::press(Vec2 p) {
    input().injectPointerDown(p);
    step();
}

void UiTest::release(Vec2 p) {
    input().injectPointerUp(p);
    step();
}

void UiTest::moveTo(Vec2 p) {
    input().injectPointerMove(p);
    step();
}

void UiTest::tap(Vec2 p) {
    press(p);
    release(p);
}

Vec2 UiTest::centerOf(engine::GameObject* go) {
    return go->getComponent<engine::RectTransform>()->screenCenter();
}

}  // namespace uitest
