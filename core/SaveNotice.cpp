/*
 * Shows a message in a bar near the top of the screen for a limited time. show() finds the notice
 * by object name or builds it, then sets the text and restarts the countdown that update() runs
 * down.
 */
#include "core/SaveNotice.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"

namespace {
// text() returns a reference, so its empty answer must outlive the call.
const std::string kNoText;
}  // namespace

SaveNotice* SaveNotice::show(engine::Engine& e, const std::string& text) {
    SaveNotice* notice = nullptr;
    if (engine::GameObject* go = e.find(kObjectName)) notice = go->getComponent<SaveNotice>();
    if (!notice) {
        engine::GameObject* root = e.createObject(kObjectName);
        auto* canvas = root->addComponent<engine::Canvas>();
        canvas->referenceResolution = {1280, 720};
        canvas->sortingOrder = 1000;  // above every screen
        e.dontDestroyOnLoad(root);
        const engine::UiBuilder b(e);
        engine::GameObject* bar =
            b.box(root, "bar", {0, -60}, {1000, 64}, {0.45f, 0.08f, 0.08f, 0.92f}, false, {0.5f, 1});
        engine::Text* label = b.label(bar, "", 24, engine::Color::white(), engine::TextAlign::Left);
        notice = root->addComponent<SaveNotice>();
        notice->label_ = label;
        notice->bar_ = bar;
    }
    if (notice->label_) notice->label_->setText(text);
    // A call while the bar is up starts the full time again; the times do not add up.
    notice->left_ = kShownSeconds;
    if (notice->bar_) notice->bar_->setActive(true);
    return notice;
}

const std::string& SaveNotice::text() const { return label_ ? label_->text() : kNoText; }

bool SaveNotice::shown() const { return bar_ && bar_->activeSelf(); }

void SaveNotice::update() {
    // Real time: a paused battle must not keep the notice up for ever.
    if (!shown()) return;
    left_ -= engine().time().unscaledDeltaTime();
    // Only the bar goes inactive, not the root that holds this component.
    if (left_ <= 0) bar_->setActive(false);
}
