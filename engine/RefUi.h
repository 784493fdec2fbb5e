#pragma once
// Null-safe reads and writes on interface objects held by Ref: each does nothing
// (or reads as empty) once the object is gone.
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace engine {

inline void setShown(const Ref<GameObject>& r, bool on) {
    if (GameObject* go = r.get()) go->setActive(on);
}

inline bool isShown(const Ref<GameObject>& r) {
    GameObject* go = r.get();
    return go && go->activeSelf();
}

// The label of an object: its own Text or the first one below it.
inline Text* labelOf(const Ref<GameObject>& r) {
    GameObject* go = r.get();
    if (!go) return nullptr;
    if (auto* t = go->getComponent<Text>()) return t;
    return go->getComponentInChildren<Text>(true);
}

inline void setLabel(const Ref<GameObject>& r, std::string text) {
    if (Text* t = labelOf(r)) t->setText(std::move(text));
}

inline void setLabel(const Ref<Text>& r, std::string text) {
    if (Text* t = r.get()) t->setText(std::move(text));
}

inline std::string labelText(const Ref<GameObject>& r) {
    Text* t = labelOf(r);
    return t ? t->text() : std::string();
}

inline void setPicture(const Ref<GameObject>& r, const std::string& sprite) {
    if (GameObject* go = r.get())
        if (auto* im = go->getComponent<Image>()) im->setSprite(sprite);
}

inline std::string pictureOf(const Ref<GameObject>& r) {
    GameObject* go = r.get();
    if (!go) return {};
    auto* im = go->getComponent<Image>();
    return im ? im->sprite() : std::string();
}

}  // namespace engine
