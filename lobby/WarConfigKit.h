#pragma once
// Small helpers of the pre-battle panel's files: show, hide, write a label,
// set a picture on scene objects that may be missing.
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

inline void wcShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->setActive(on);
}

inline bool wcShown(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.get();
    return g && g->activeSelf();
}

// The label of an object: its own Text or the first one below it.
inline engine::Text* wcLabel(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.get();
    if (!g) return nullptr;
    if (auto* t = g->getComponent<engine::Text>()) return t;
    return g->getComponentInChildren<engine::Text>(true);
}

inline void wcText(const engine::Ref<engine::GameObject>& go, std::string text) {
    if (auto* t = wcLabel(go)) t->setText(std::move(text));
}

inline std::string wcTextOf(const engine::Ref<engine::GameObject>& go) {
    auto* t = wcLabel(go);
    return t ? t->text() : std::string();
}

inline void wcImage(const engine::Ref<engine::GameObject>& go, const std::string& sprite) {
    auto* g = go.get();
    if (!g) return;
    if (auto* im = g->getComponent<engine::Image>()) im->setSprite(sprite);
}

inline std::string wcImageOf(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.get();
    if (!g) return {};
    auto* im = g->getComponent<engine::Image>();
    return im ? im->sprite() : std::string();
}
