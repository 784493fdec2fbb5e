/*
 * Drives a text field with pointer presses, key strokes and typed text, then checks its text, its
 * focus and its two callbacks. The fixture builds the field with a label and a placeholder, plus a
 * second image to press away from it. Input is queued and takes effect in the frame the helpers
 * step, so a test taps the field first and types afterwards. The listeners append to lists that
 * the tests compare with the expected calls.
 */
#include "engine/InputField.h"
#include "engine/Text.h"
#include "UiFixture.h"

namespace {

using engine::InputField;
using engine::Vec2;
using uitest::UiTest;

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        auto* canvas = makeCanvas("Canvas")->gameObject();
        auto* go = makeImage(canvas, "Code", {0, 100}, {300, 50})->gameObject();
        field = go->addComponent<InputField>();
        label = makeElement(go, "Text", {0, 0}, {280, 40})->addComponent<engine::Text>();
        // Children lie over their parent in a raycast, so both texts are switched off as targets
        // and a press lands on the field's own image.
        label->setRaycastTarget(false);
        hint = makeElement(go, "Placeholder", {0, 0}, {280, 40})->addComponent<engine::Text>();
        hint->setRaycastTarget(false);
        field->setTextComponent(label);
        field->setPlaceholder(hint);
        makeImage(canvas, "Elsewhere", {0, -200}, {100, 100});
        // Both lists are destroyed before the base destructor drops the engine, so neither
        // listener may fire during teardown.
        field->onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
    }
    Vec2 fieldAt() { return centerOf(field->gameObject()); }
    void type(const std::string& s) {
        input().injectText(s);
        step();
    }
    void key(const std::string& k) {
        // Down and up share one frame, so the key does not stay held and the next call counts as a
        // new press.
        input().injectKeyDown(k);
        input().injectKeyUp(k);
        step();
    }
    InputField* field;
    engine::Text* label;
    engine::Text* hint;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingNeedsFocus) {
    type("abc");
    EXPECT_EQ(field->text(), "");
    tap(fieldAt());
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events().currentSelectedGameObject(), field->gameObject());
    type("ab");
    type("中文");
    EXPECT_EQ(field->text(), "ab中文");
    EXPECT_EQ(label->text(), "ab中文");
    EXPECT_FALSE(hint->enabled());
    // "abc" came before the focus and is lost, not kept for later. Each typed frame gives one call
    // with the whole text.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab中文"}));
}

TEST_F(InputFieldTest, BackspaceRemovesOneCharacter) {
    tap(fieldAt());
    // Four bytes in UTF-8, one for x and three for the other character; a single Backspace takes
    // all three.
    type("x中");
    key("Backspace");
    EXPECT_EQ(field->text(), "x");
    key("Backspace");
    key("Backspace");  // nothing left to remove
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->setCharacterLimit(3);
    tap(fieldAt());
    type("一二");
    // Two of the three places are taken, so the first of these characters fits and the other two
    // are dropped.
    type("三四五");
    EXPECT_EQ(field->text(), "一二三");
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    field->setCharacterLimit(2);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(InputField::characterCount("a中b"), 3u);
}

TEST_F(InputFieldTest, ReturnEndsTheEdit) {
    tap(fieldAt());
    type("1020");
    key("Return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"1020"}));
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    type("9");
    EXPECT_EQ(field->text(), "1020");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    tap(fieldAt());
    type("7");
    // The centre of the other image: 360 - 200 = 160.
    tap({640, 160});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"7"}));
    tap(fieldAt());
    tap(fieldAt());  // pressing the focused field again keeps the edit
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, NotInteractableTakesNoFocus) {
    field->setInteractable(false);
    tap(fieldAt());
    EXPECT_FALSE(field->isFocused());
}

}  // namespace

namespace {

TEST_F(InputFieldTest, HidingEndsTheEditButDestroyingDoesNot) {
    tap(fieldAt());
    type("5");
    field->gameObject()->setActive(false);
    EXPECT_EQ(ends, (std::vector<std::string>{"5"}));
    // Shown and focused again, so that the destroy comes in the middle of a second edit; the count
    // staying at 1 shows that it made no call.
    field->gameObject()->setActive(true);
    tap(fieldAt());
    eng().destroy(field->gameObject());
    step();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

}  // namespace
