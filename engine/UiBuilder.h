#pragma once
// Builds interface objects under a parent, one call an element: a rect, an image,
// a label, a button or a panel face, each with its name and rect. A screen's
// layout then reads as the list of its elements.
#include <functional>
#include <string>
#include <utility>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

class Engine;
class GameObject;

// What a screen's buttons and panels look like unless a call says otherwise.
struct UiStyle {
    std::string buttonSprite;                     // set on buttons that carry a caption
    Color buttonColor{0.22f, 0.36f, 0.62f, 0.95f};
    int buttonFontSize = 22;
    std::string panelSprite;
};

class UiBuilder {
public:
    static constexpr Vec2 kCentre{0.5f, 0.5f};

    explicit UiBuilder(Engine& e, UiStyle style = {}) : e_(e), style_(std::move(style)) {}

    Engine& engine() const { return e_; }
    const UiStyle& style() const { return style_; }

    // An empty rect anchored at one point of its parent.
    GameObject* node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor = kCentre,
                     Vec2 pivot = kCentre) const;
    // An empty rect filling its parent.
    GameObject* fill(GameObject* parent, const std::string& name) const;
    // An inactive rect, for content shown later.
    GameObject* hidden(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) const;
    GameObject* image(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color c,
                      const std::string& sprite = "", Vec2 anchor = kCentre) const;
    // An image that takes taps or lets them through.
    GameObject* box(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color c, bool catchesTaps,
                    Vec2 anchor = kCentre) const;
    // A rounded panel face (the style's panel picture) in the colour `c`.
    GameObject* panel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color c) const;
    // A text object "Text" filling its parent; taps go through it.
    Text* label(GameObject* parent, const std::string& text, int size, Color c = Color::white(),
                TextAlign align = TextAlign::Center) const {
        return fillText(parent, "Text", text, size, c, align);
    }
    // The same under another name.
    Text* fillText(GameObject* parent, const std::string& name, const std::string& text, int size,
                   Color c = Color::white(), TextAlign align = TextAlign::Center) const;
    // A text object with its own rect; taps go through it.
    GameObject* text(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                     int fontSize, Color c = Color::white(), TextAlign align = TextAlign::Center) const;
    // A tappable image; with a caption it also gets the style's button picture.
    GameObject* button(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                       std::function<void()> onClick) const {
        return button(parent, name, pos, size, caption, std::move(onClick), style_.buttonColor);
    }
    GameObject* button(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                       std::function<void()> onClick, Color c, Vec2 anchor = kCentre) const;

private:
    Engine& e_;
    UiStyle style_;
};

}  // namespace engine
