/*
 * Turns the pointer strokes gathered by Input into handler calls on game objects. Each stroke
 * first moves the pointer, which updates hover and any drag, and only then counts as a press or
 * release, so handlers see the current position. One PointerEventData carries press, drag and
 * click state from the press to the release, across frames if need be. It holds objects by
 * reference, and these are read again after handlers have run, because a handler may destroy
 * objects or change the state.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Input.h"

namespace engine {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// A component asked to be destroyed stops receiving events at once, even while it still exists. A
// Behaviour must also be enabled; for other components the object's active state decides.
bool handlerLive(const Component* c) {
    if (c->destroyRequested()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}

// Live handlers of kind H on one object; copied, since handlers may add components.
template <class H> std::vector<H*> handlersOn(const GameObject* go) {
    std::vector<H*> out;
    if (!go) return out;
    for (const auto& c : go->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && handlerLive(c.get())) out.push_back(h);
    return out;
}

GameObject* parentOf(const GameObject* go) {
    const Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// The first object from `go` up that handles H.
template <class H> GameObject* handlerObject(GameObject* go) {
    for (; go; go = parentOf(go))
        if (!handlersOn<H>(go).empty()) return go;
    return nullptr;
}

// The result tells whether the object had a live handler, not what the handler did with the event.
template <class H, class F> bool execute(GameObject* go, F call) {
    const auto hs = handlersOn<H>(go);
    for (H* h : hs) call(*h);
    return !hs.empty();
}

// Only the nearest handling object gets the call; its parents are not asked. The caller gets that
// object back, which is how processPress learns who holds the press.
template <class H, class F> GameObject* executeHierarchy(GameObject* go, F call) {
    GameObject* target = handlerObject<H>(go);
    if (target) execute<H>(target, call);
    return target;
}

bool isAncestorOrSelf(const GameObject* a, const GameObject* of) {
    for (const GameObject* g = of; g; g = parentOf(g))
        if (g == a) return true;
    return false;
}

}  // namespace

// Asking for the Input service creates it if it does not exist yet, so the reference is valid from
// the start.
EventSystem::EventSystem(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {
    engine_.addHook(Phase::PreUpdate, 0, [this] { process(); });
}

EventSystem& EventSystem::current() { return Engine::current().service<EventSystem>(); }

GameObject* EventSystem::raycast(Vec2 screen) const {
    std::vector<Graphic*> graphics;
    for (Canvas* c : Canvas::activeCanvases(engine_)) c->collectGraphics(graphics);
    // Walked backwards, so the graphic collected last wins: with A collected before B and both
    // under the point, B is returned.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycastTarget() && (*it)->hitTest(screen)) return (*it)->gameObject();
    return nullptr;
}

bool EventSystem::isPointerOverGameObject() const { return raycast(input_.mousePosition()) != nullptr; }

void EventSystem::setSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    // Set before the handlers run, so they read the new selection, and a nested call with the same
    // object returns at once.
    selected_ = go;
    if (old) execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.onDeselect(); });
    // A deselect handler may have chosen another selection already.
    if (go && selected_.get() == go) execute<ISelectHandler>(go, [](ISelectHandler& h) { h.onSelect(); });
}

void EventSystem::process() {
    clickTaken_ = false;
    const auto strokes = input_.pointerStrokes();
    using Kind = Input::PointerStroke::Kind;
    for (const auto& s : strokes) {
        processMove(s.position);
        if (s.kind == Kind::Down) processPress(s.position);
        if (s.kind == Kind::Up) processRelease(s.position);
    }
    if (!strokes.empty()) {
        seenPointer_ = true;
        hoverStamp_ = Transform::hierarchyStamp();
        return;
    }
    // A still pointer: elements may have come or gone under it. Without a pointer
    // yet (a headless run) there is nothing to hover.
    const Vec2 pos = input_.mousePosition();
    if (!seenPointer_ || (pos == data_.position && hoverStamp_ == Transform::hierarchyStamp())) {
        // Without this, the last movement would still show in pointerData() while the pointer
        // rests.
        data_.delta = {};
        return;
    }
    processMove(pos);
    hoverStamp_ = Transform::hierarchyStamp();
}

// Moving from Panel/A to Panel/B sends exit to A, keeps Panel, and sends enter to B alone. A null
// hit must not return early even when the old target is null too: that target may be gone while
// its ancestors still wait for their exit.
void EventSystem::updateHover(GameObject* hit) {
    GameObject* old = data_.pointerEnter.get();
    if (hit && old == hit) return;
    // Leave every hovered object that is not an ancestor of the new target.
    std::vector<Ref<GameObject>> keep;
    for (const Ref<GameObject>& r : hovered_) {
        GameObject* g = r.get();
        if (!g) continue;
        if (hit && isAncestorOrSelf(g, hit)) {
            keep.push_back(r);
            continue;
        }
        execute<IPointerExitHandler>(g, [this](IPointerExitHandler& h) { h.onPointerExit(data_); });
    }
    hovered_ = keep;
    data_.pointerEnter = hit;
    if (!hit) return;
    // Enter the new target and its ancestors not hovered yet, innermost first.
    for (GameObject* g = hit; g; g = parentOf(g)) {
        const bool already = std::any_of(hovered_.begin(), hovered_.end(),
                                         [g](const Ref<GameObject>& r) { return r.get() == g; });
        // Ancestors are entered together with their child, so the walk can stop at the first one
        // already hovered.
        if (already) break;
        hovered_.emplace_back(g);
        execute<IPointerEnterHandler>(g, [this](IPointerEnterHandler& h) { h.onPointerEnter(data_); });
    }
}

void EventSystem::processMove(Vec2 pos) {
    // Must be computed before the position is overwritten on the next line.
    data_.delta = pos - data_.position;
    data_.position = pos;
    updateHover(raycast(pos));

    GameObject* drag = data_.pointerDrag.get();
    if (!pressing_ || !drag || data_.delta == Vec2{}) return;
    if (!data_.dragging) {
        const float t = float(dragThreshold_);
        // Squared lengths avoid a root. With the default threshold of 10, an offset of (6, 7)
        // gives 85 < 100 and waits, while (6, 8) gives 100 and starts the drag. The distance
        // counts from the press, so slow movement adds up over several strokes.
        if (data_.useDragThreshold && (data_.pressPosition - pos).sqrLength() < t * t) return;
        execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.onBeginDrag(data_); });
        data_.dragging = true;
    }
    // A drag taken by another object ends the press: no click.
    if (GameObject* press = data_.pointerPress.get(); press && press != drag) {
        // An object that holds both press and drag does not come here: it keeps its press and can
        // still be clicked on release.
        execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.onPointerUp(data_); });
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
    }
    if (GameObject* d = data_.pointerDrag.get())
        execute<IDragHandler>(d, [this](IDragHandler& h) { h.onDrag(data_); });
}

void EventSystem::processPress(Vec2 pos) {
    pressing_ = true;
    data_.eligibleForClick = true;
    data_.delta = {};
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.pressPosition = pos;
    GameObject* hit = raycast(pos);

    // Pressing outside the selected element deselects it.
    if (handlerObject<ISelectHandler>(hit) != selected_.get()) setSelectedGameObject(nullptr);

    GameObject* pressed = executeHierarchy<IPointerDownHandler>(
        hit, [this](IPointerDownHandler& h) { h.onPointerDown(data_); });
    // A click handler gets the press only when nothing up the chain handles pointer down. If a
    // child handles down and its parent handles click, the child holds the press and the release
    // clicks neither.
    if (!pressed) pressed = handlerObject<IPointerClickHandler>(hit);

    const float now = engine_.time().realtimeSinceStartup();
    if (pressed && pressed == data_.pointerPress.get() && now - data_.clickTime < kDoubleClickSeconds)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.clickTime = now;

    data_.pointerPress = pressed;
    data_.rawPointerPress = hit;
    // Chosen apart from the press: on a button inside a draggable panel, the button can hold the
    // press while the panel waits for the drag.
    data_.pointerDrag = handlerObject<IDragHandler>(hit);
    if (GameObject* d = data_.pointerDrag.get())
        execute<IInitializePotentialDragHandler>(
            d, [this](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data_); });
}

void EventSystem::processRelease(Vec2 pos) {
    pressing_ = false;
    GameObject* hit = raycast(pos);
    GameObject* press = data_.pointerPress.get();
    if (press) execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.onPointerUp(data_); });
    // Up handlers may destroy or deactivate; read the press again.
    press = data_.pointerPress.get();
    // The release need not hit the same graphic, only one whose nearest click handler is the
    // pressed object.
    if (press && data_.eligibleForClick && press == handlerObject<IPointerClickHandler>(hit)) {
        // Set before the call, so click handlers already see it.
        clickTaken_ = true;
        execute<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.onPointerClick(data_); });
    }
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    if (GameObject* d = data_.pointerDrag.get(); d && data_.dragging)
        execute<IEndDragHandler>(d, [this](IEndDragHandler& h) { h.onEndDrag(data_); });
    // Cleared after the end-drag handlers, which thus still see dragging as true.
    data_.dragging = false;
    data_.pointerDrag = nullptr;
}

}  // namespace engine
