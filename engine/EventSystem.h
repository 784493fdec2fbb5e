#pragma once
// Sends pointer events to interface elements. Runs in the PreUpdate phase, before
// behaviours' update, on the events Input gathered for this frame.
// The element hit is the topmost raycast-target graphic under the pointer among the
// active canvases: highest canvas sortingOrder first, then last in hierarchy order.
// Each event goes to the first object, from the hit element up through its parents,
// that handles it. Under a still pointer the hover test runs again only after the
// object tree changed. Elements with alpha 0 still catch the pointer; inactive ones and
// ones scaled to nothing do not.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {

class Engine;
class Input;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current engine.
    static EventSystem& current();

    // Object of the topmost raycast-target graphic at the screen point, or nullptr.
    GameObject* raycast(Vec2 screen) const;
    // Whether an interface element lies under the pointer (or the screen point).
    bool isPointerOverGameObject() const;
    bool isPointerOverGameObject(Vec2 screen) const { return raycast(screen) != nullptr; }
    // Whether an interface element took a click in this frame. It stays true for the
    // frame even when the element closed on that click (a press and its release can
    // fall in one frame). An element that only steps aside on the press takes no click.
    bool clickTakenThisFrame() const { return clickTaken_; }

    // Pixels the pointer must travel from the press before a drag begins.
    int pixelDragThreshold() const { return dragThreshold_; }
    void setPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

    // The element taking keyboard input (an input field), or nullptr.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* go);

    const PointerEventData& pointerData() const { return data_; }

    // One pass over this frame's pointer events; the PreUpdate hook calls it.
    void process();

private:
    void processMove(Vec2 pos);
    void processPress(Vec2 pos);
    void processRelease(Vec2 pos);
    void updateHover(GameObject* hit);

    Engine& engine_;
    Input& input_;
    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;
    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    bool pressing_ = false;
    bool clickTaken_ = false;
    // The hover test under a still pointer runs again only when the tree changed.
    bool seenPointer_ = false;
    std::uint64_t hoverStamp_ = 0;
};

}  // namespace engine
