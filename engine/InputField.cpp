/*
 * Edits a line of text by replaying the frame's key strokes on a copy while focused, then storing
 * the result through set. That is the one place text_ changes: it applies the limit, ignores equal
 * text, refreshes the label and placeholder, then notifies if asked. A press selects the object in
 * the EventSystem; onSelect starts the edit and onDeselect ends it.
 */
#include "engine/InputField.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Text.h"

namespace engine {

namespace {
// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Removes trailing continuation bytes, then the lead byte: for C3 A9 the loop drops A9 and the
// last pop drops C3.
void popCharacter(std::string& s) {
    while (!s.empty() && isContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

std::size_t InputField::characterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (char ch : utf8)
        if (!isContinuation(static_cast<unsigned char>(ch))) ++n;
    return n;
}

// Cuts at the first byte of the first character too many, so none is split: limit 2 on the bytes
// 61 C3 A9 62 resizes to 3.
std::string InputField::limited(std::string t) const {
    if (limit_ <= 0) return t;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(t[i]))) continue;
        if (chars == std::size_t(limit_)) {
            t.resize(i);
            break;
        }
        ++chars;
    }
    return t;
}

void InputField::set(std::string t, bool notify) {
    t = limited(std::move(t));
    if (t == text_) return;
    text_ = std::move(t);
    refreshLabel();
    // Runs last, so listeners find text_ and the label already updated.
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    set(text_, true);
}

void InputField::setTextComponent(Text* t) {
    label_ = t;
    refreshLabel();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    refreshLabel();
}

void InputField::refreshLabel() {
    if (Text* t = label_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    if (!isInteractable()) return;
    focused_ = true;
}

void InputField::deactivateInputField() {
    // This check and clearing the flag before the call keep onEndEdit to one call per edit, even
    // if a listener deselects or deactivates the field again.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (e.button != 0 || !isInteractable()) return;
    engine().service<EventSystem>().setSelectedGameObject(gameObject());
}

void InputField::onSelect() { activateInputField(); }

void InputField::onDeselect() { deactivateInputField(); }

void InputField::onDisable() {
    Selectable::onDisable();
    if (destroyRequested()) {
        focused_ = false;  // going away is not the end of an edit
        return;
    }
    if (auto* es = engine().findService<EventSystem>(); es && es->currentSelectedGameObject() == gameObject())
        es->setSelectedGameObject(nullptr);
    // Does nothing if the deselection above has already ended the edit.
    deactivateInputField();
}

void InputField::update() {
    if (!focused_) return;
    const auto strokes = engine().service<Input>().keyStrokes();
    using Kind = Input::KeyStroke::Kind;
    // Working on a copy reports a frame's strokes as one change: "ab", then Backspace and "c",
    // gives a single "ac".
    std::string t = text_;
    bool end = false;
    for (const auto& s : strokes) {
        if (s.kind == Kind::Text) {
            t = limited(t + s.value);
        } else if (s.kind == Kind::Down && s.value == "Backspace") {
            popCharacter(t);
        } else if (s.kind == Kind::Down && s.value == "Return") {
            end = true;
            break;  // later strokes of the frame are not for this edit
        }
    }
    set(std::move(t), true);
    // The new text is stored by now, so its onValueChanged comes before onEndEdit.
    if (end) {
        auto& es = engine().service<EventSystem>();
        if (es.currentSelectedGameObject() == gameObject()) es.setSelectedGameObject(nullptr);
        deactivateInputField();
    }
}

}  // namespace engine
