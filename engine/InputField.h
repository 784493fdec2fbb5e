#pragma once
// A one-line text entry. A press focuses it; while focused, typed text is appended,
// Backspace deletes the last character and Return ends the edit. Pressing anywhere
// else also ends the edit. Lengths count UTF-8 characters.
#include <string>

#include "engine/Listeners.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; listeners run on a change.
    void setText(std::string t) { set(std::move(t), true); }
    void setTextWithoutNotify(std::string t) { set(std::move(t), false); }
    // 0 = no limit.
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int n);

    // Label showing the text, and the graphic shown while the text is empty.
    Text* textComponent() const { return label_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    void onPointerDown(PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;

    // Characters in a UTF-8 text.
    static std::size_t characterCount(const std::string& utf8);

protected:
    void update() override;
    void onDisable() override;

private:
    void set(std::string t, bool notify);
    std::string limited(std::string t) const;
    void refreshLabel();

    std::string text_;
    int limit_ = 0;
    Ref<Text> label_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
