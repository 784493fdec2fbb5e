#pragma once
// Pointer and keyboard state of the current frame.
// Events from the back end's window and from tests are queued and take effect
// at the next frame's BeginFrame phase, so a whole frame sees one consistent state.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/Math.h"

namespace engine {

class Engine;

class Input {
public:
    // One key or text event of this frame, in arrival order.
    struct KeyStroke {
        enum class Kind : std::uint8_t { Down, Up, Text };
        Kind kind = Kind::Down;
        std::string value;  // key name, or UTF-8 text for Text
    };
    // One pointer event of this frame, in arrival order.
    struct PointerStroke {
        enum class Kind : std::uint8_t { Down, Up, Move };
        Kind kind = Kind::Move;
        Vec2 position;
    };

    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Primary pointer (button 0; other buttons are never pressed).
    bool getMouseButtonDown(int button) const { return button == 0 && downThisFrame_; }
    bool getMouseButtonUp(int button) const { return button == 0 && upThisFrame_; }
    bool getMouseButton(int button) const { return button == 0 && held_; }
    // Screen pixels, origin bottom-left.
    Vec2 mousePosition() const { return position_; }
    // 1 while the pointer is pressed (also in a frame where it went down and up).
    int touchCount() const { return held_ || downThisFrame_ ? 1 : 0; }

    // Keys by name ("a".."z", "0".."9", "Left", "Right", "Space", "Escape",
    // "Return", "Backspace", "F1".."F12").
    bool getKeyDown(std::string_view key) const { return keysDown_.contains(key); }
    bool getKey(std::string_view key) const { return keysHeld_.contains(key); }
    bool getKeyUp(std::string_view key) const { return keysUp_.contains(key); }
    // "Horizontal": -1 (Left or a held), 1 (Right or d held), 0 for none or both.
    // Any other axis name throws std::invalid_argument.
    float getAxis(std::string_view axis) const;
    // A key or the primary pointer went down this frame.
    bool anyKeyDown() const { return !keysDown_.empty() || downThisFrame_; }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }
    // The window lost the focus (or was minimised) this frame.
    bool focusLost() const { return focusLost_; }

    const std::vector<KeyStroke>& keyStrokes() const { return keyStrokes_; }
    const std::vector<PointerStroke>& pointerStrokes() const { return pointerStrokes_; }

    // Queue events for the next frame (tests, and back ends without a Window).
    void injectPointerDown(Vec2 screen);
    void injectPointerUp(Vec2 screen);
    void injectPointerMove(Vec2 screen);
    void injectKeyDown(std::string key);
    void injectKeyUp(std::string key);
    void injectText(std::string utf8) { pushText(std::move(utf8)); }
    void injectFocusLost() { push({InputEvent::Type::FocusLost, {}, {}, 0, 0}); }
    // Typed characters from a back end (text entry events).
    void pushText(std::string utf8);
    void push(InputEvent ev);

private:
    struct Pending {
        InputEvent event;
        bool isText = false;
        std::string text;
    };
    void beginFrame();
    void apply(const Pending& p);

    Engine& engine_;
    std::vector<Pending> queue_;
    std::vector<InputEvent> polled_;
    std::vector<KeyStroke> keyStrokes_;
    std::vector<PointerStroke> pointerStrokes_;
    std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    Vec2 position_;
    bool held_ = false;
    bool downThisFrame_ = false;
    bool focusLost_ = false;
    bool upThisFrame_ = false;
};

}  // namespace engine
