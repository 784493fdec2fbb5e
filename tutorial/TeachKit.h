#pragma once
// Builds the pieces every tutorial step is made of: speech boxes with a
// portrait, the pulsing ring, the pointing hand, screen-wide tap catchers.
#include <functional>
#include <string>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct TeachKit {
    using GameObject = engine::GameObject;
    using Vec2 = engine::Vec2;
    using Tap = std::function<void()>;

    static inline const engine::Color kBox{0.06f, 0.08f, 0.14f, 1};
    static inline const engine::Color kDim{0, 0, 0, 0.35f};
    static inline const engine::Color kRing{1, 0.85f, 0.2f, 0.9f};
    static inline const engine::Color kMage{0.45f, 0.3f, 0.75f, 1};
    static inline const engine::Color kKnight{0.25f, 0.45f, 0.8f, 1};

    engine::Engine& e;
    engine::UiBuilder b{e};

    GameObject* at(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
    GameObject* box(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, engine::Color c, bool catches);
    GameObject* text(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int font,
                     const std::string& s = "", engine::TextAlign align = engine::TextAlign::Left);
    void onTap(GameObject* go, Tap tap);
    // A screen-wide catcher of presses (under the panel's other controls).
    GameObject* surface(GameObject* panel, Tap tap, bool dim);
    // A speaker's portrait: a coloured tile with the speaker's name.
    GameObject* portrait(GameObject* parent, const std::string& name, Vec2 pos, const std::string& who,
                         engine::Color c);
    // A speech box: backdrop, portrait and a text label; returns the label.
    GameObject* speech(GameObject* parent, const std::string& name, Vec2 pos, const std::string& who,
                       engine::Color c, GameObject** boxOut = nullptr, GameObject** logoOut = nullptr);
    // The pulsing ring over a control; a tap runs `tap`.
    GameObject* ring(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Tap tap);
    // The pointing hand, a little below and right of what it points at, gliding towards it.
    GameObject* hand(GameObject* parent, const std::string& name, Vec2 pos);
    // A ring with its hand as a child.
    GameObject* pointer(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Tap tap,
                        GameObject** handOut = nullptr);

    // The component T of `go`, added when missing.
    template <class T>
    static T* comp(GameObject* go);
};

#include "engine/GameObject.h"

template <class T>
T* TeachKit::comp(GameObject* go) {
    T* c = go->getComponent<T>();
    return c ? c : go->addComponent<T>();
}
