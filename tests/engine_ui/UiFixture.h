#pragma once
// A fresh engine with helpers to build interface trees and drive the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"

namespace uitest {

// A window whose size a test changes and whose events it queues.
class FakeWindow : public engine::Window {
public:
    FakeWindow(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void poll(std::vector<engine::InputEvent>& out) override {
        for (auto& e : pending) out.push_back(e);
        pending.clear();
    }
    void resize(int w, int h) {
        w_ = w;
        h_ = h;
    }
    std::vector<engine::InputEvent> pending;

private:
    int w_, h_;
};

// Records the pointer events that reach it.
class EventLog : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    void onPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void onPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void onPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
    void onPointerEnter(engine::PointerEventData&) override { events.push_back("enter"); }
    void onPointerExit(engine::PointerEventData&) override { events.push_back("exit"); }
    void onBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void onDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void onEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() : UiTest(nullptr) {}
    explicit UiTest(std::unique_ptr<FakeWindow> window);
    ~UiTest() override;

    engine::Engine& eng() { return *engine_; }
    engine::Input& input() { return engine_->service<engine::Input>(); }
    engine::EventSystem& events() { return engine_->service<engine::EventSystem>(); }

    engine::Canvas* makeCanvas(const std::string& name, int sortingOrder = 0);
    // An element of `size` at `pos` (anchored position; centred anchors and pivot).
    engine::GameObject* makeElement(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                                    engine::Vec2 size);
    engine::Image* makeImage(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                             engine::Vec2 size);

    void step(int frames = 1);
    void press(engine::Vec2 p);
    void release(engine::Vec2 p);
    void moveTo(engine::Vec2 p);
    // Press and release on the next two frames.
    void tap(engine::Vec2 p);
    static engine::Vec2 centerOf(engine::GameObject* go);

    FakeWindow* window = nullptr;  // owned by the engine's back end; null without one

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace uitest
