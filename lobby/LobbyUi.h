#pragma once
// The lobby's look and its small builders on engine::UiBuilder, shared by the
// lobby scene and every screen built into it: dark panels with light ink, blue
// buttons, red badge dots and the full-screen panel with its close button.
#include <functional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UISetting;

namespace lobbyui {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;

inline const engine::Color kPanel{0.1f, 0.12f, 0.2f, 1};  // opaque: no words show through
inline const engine::Color kDim{0, 0, 0, 0.6f};          // the screen behind a pop-up
inline const engine::Color kPage{0.1f, 0.12f, 0.2f, 1};  // full-screen pages hide the lobby under them
inline const engine::Color kButton{0.25f, 0.4f, 0.7f, 1};
inline const engine::Color kDot{0.9f, 0.1f, 0.1f, 1};
inline constexpr const char* kDotPicture = "界面/大厅/红点";
inline constexpr const char* kPanelPicture = "界面/通用界面/面板";  // a rounded face in the element's colour
inline const engine::Color kInk{0.96f, 0.97f, 1, 1};  // words on the dark panels and blue buttons
inline const engine::Vec3 kOff{-2100, 2100, 0};
inline constexpr const char* kNotOpen = "该功能尚未开放，敬请期待";
// Full-screen layers wider than the layout, so the side bars of wide screens stay covered.
inline constexpr float kWideWidth = 2400;

GameObject* node(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                 Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f});

engine::Image* image(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                     engine::Color c = engine::Color::white(), bool raycast = false, Vec2 anchor = {0.5f, 0.5f});

// Ink-coloured text: filling its parent (box {0, 0}), or in its own box.
engine::Text* label(Engine& e, GameObject* parent, const std::string& name, const std::string& text, int size,
                    Vec2 pos = {0, 0}, Vec2 box = {0, 0});

// Gives an element its picture (its look comes from assets/looks.csv); the colour goes
// to white so the look keeps its own tint.
GameObject* dress(GameObject* go, const std::string& picture);

GameObject* button(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   std::function<void()> click, engine::Color c = kButton, Vec2 anchor = {0.5f, 0.5f});

// A button with a caption in ink.
GameObject* textButton(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& caption, std::function<void()> click, int fontSize = 24);

// A pop-up: a dimmer over the whole screen (taps go through it) with an opaque face
// "face" of `size` at its centre, which takes the taps on it; the content goes on the dimmer.
// A pop-up shown at a larger scale (`shownScale`) builds its dimmer that much smaller.
GameObject* modal(Engine& e, GameObject* parent, const std::string& name, Vec2 size, float shownScale = 1);

// An inactive red badge dot.
GameObject* dot(Engine& e, GameObject* parent, const std::string& name, Vec2 pos);

// A listener calling an operation of a behaviour while it lives.
template <class T>
std::function<void()> call(T* target, void (T::*op)()) {
    return [ref = engine::Ref<T>(target), op] {
        if (T* t = ref.get()) (t->*op)();
    };
}

// A full-screen panel placed off-screen, with its title and close button. A screen
// still to come (open = false) says so; nothing on it takes anything.
GameObject* panel(Engine& e, GameObject* canvas, const std::string& name, const std::string& title, UISetting* ui,
                  void (UISetting::*close)(), bool open = true);

}  // namespace lobbyui
