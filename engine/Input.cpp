/*
 * Gathers window and injected events in one queue and turns them into the input state of a frame.
 * The constructor hooks beginFrame into the BeginFrame phase, where it clears the last frame's
 * results, polls the window into the queue and applies the queue in arrival order. Held keys, the
 * held pointer and its position carry over between frames, while presses, releases, text and
 * strokes last for one.
 */
#include "engine/Input.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"

namespace engine {

namespace {
// Window polling runs early in BeginFrame, after the web pump.
constexpr int kInputHookOrder = -50;

// Bytes from 0x80 up pass, so multi-byte UTF-8 characters stay whole.
bool isControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }
}  // namespace

Input::Input(Engine& engine) : engine_(engine) {
    // The hook keeps this pointer, so the Input must outlive every later run of the phase.
    engine_.addHook(Phase::BeginFrame, kInputHookOrder, [this] { beginFrame(); });
}

float Input::getAxis(std::string_view axis) const {
    if (axis != "Horizontal") throw std::invalid_argument("Input::getAxis: unknown axis \"" + std::string(axis) + "\"");
    float v = 0;
    // Two keys for one side count once, which keeps the result within -1 to 1: Left, a and d held
    // together give -1 + 1 = 0.
    if (getKey("Left") || getKey("a")) v -= 1;
    if (getKey("Right") || getKey("d")) v += 1;
    return v;
}

void Input::injectPointerDown(Vec2 screen) { push({InputEvent::Type::PointerDown, screen, {}, 0, 0}); }
void Input::injectPointerUp(Vec2 screen) { push({InputEvent::Type::PointerUp, screen, {}, 0, 0}); }
void Input::injectPointerMove(Vec2 screen) { push({InputEvent::Type::PointerMove, screen, {}, 0, 0}); }
void Input::injectKeyDown(std::string key) { push({InputEvent::Type::KeyDown, {}, std::move(key), 0, 0}); }
void Input::injectKeyUp(std::string key) { push({InputEvent::Type::KeyUp, {}, std::move(key), 0, 0}); }

void Input::pushText(std::string utf8) {
    // Typed text carries no control characters (Return and Backspace come as keys).
    std::erase_if(utf8, [](char c) { return isControlByte(static_cast<unsigned char>(c)); });
    // Text made only of control characters queues nothing.
    if (utf8.empty()) return;
    Pending p;
    p.isText = true;
    p.text = std::move(utf8);
    queue_.push_back(std::move(p));
}

void Input::push(InputEvent ev) {
    // A Text event carries its text in key; sending it through pushText gives polled text the same
    // filtering as injected text.
    if (ev.type == InputEvent::Type::Text) {
        pushText(std::move(ev.key));
        return;
    }
    Pending p;
    p.event = std::move(ev);
    queue_.push_back(std::move(p));
}

void Input::beginFrame() {
    downThisFrame_ = upThisFrame_ = false;
    focusLost_ = false;
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    keyStrokes_.clear();
    pointerStrokes_.clear();

    if (Window* w = engine_.backend().window.get()) {
        polled_.clear();
        w->poll(polled_);
        for (InputEvent& ev : polled_) push(std::move(ev));
    }
    // Handlers may inject while we apply; those wait for the next frame.
    std::vector<Pending> now;
    // Swapping leaves queue_ empty for new events and keeps the loop's vector from growing while
    // it is walked.
    now.swap(queue_);
    for (const Pending& p : now) apply(p);
}

void Input::apply(const Pending& p) {
    if (p.isText) {
        text_ += p.text;
        keyStrokes_.push_back({KeyStroke::Kind::Text, p.text});
        return;
    }
    const InputEvent& ev = p.event;
    switch (ev.type) {
        case InputEvent::Type::PointerDown:
            position_ = ev.position;
            if (held_) break;  // a second press without a release
            held_ = true;
            downThisFrame_ = true;
            pointerStrokes_.push_back({PointerStroke::Kind::Down, ev.position});
            break;
        case InputEvent::Type::PointerUp:
            position_ = ev.position;
            // A release without a press still moves the pointer, but sets no flag and records no
            // stroke.
            if (!held_) break;
            held_ = false;
            // downThisFrame_ stays set, so a press and release within one frame report both, with
            // held_ false at the end.
            upThisFrame_ = true;
            pointerStrokes_.push_back({PointerStroke::Kind::Up, ev.position});
            break;
        case InputEvent::Type::PointerMove:
            position_ = ev.position;
            pointerStrokes_.push_back({PointerStroke::Kind::Move, ev.position});
            break;
        case InputEvent::Type::KeyDown:
            if (ev.key.empty()) break;
            if (!keysHeld_.contains(ev.key)) {  // key repeat is not a new press
                keysHeld_.insert(ev.key);
                keysDown_.insert(ev.key);
            }
            // Repeats are still recorded as strokes, so a repeating Backspace can delete again in
            // a text field although getKeyDown stays false.
            keyStrokes_.push_back({KeyStroke::Kind::Down, ev.key});
            break;
        case InputEvent::Type::KeyUp:
            if (ev.key.empty()) break;
            // Only a key known to be held counts as released; the stroke below is recorded either
            // way.
            if (keysHeld_.erase(ev.key) > 0) keysUp_.insert(ev.key);
            keyStrokes_.push_back({KeyStroke::Kind::Up, ev.key});
            break;
        case InputEvent::Type::Quit:
            engine_.quit();
            break;
        case InputEvent::Type::Resize:
            break;  // the window answers its own size
        case InputEvent::Type::FocusLost:
            focusLost_ = true;
            break;
        case InputEvent::Type::Text:
            break;  // turned into typed text when pushed
    }
}

}  // namespace engine
