/*
 * Plays out a rewarded video as a small state machine advanced once per frame. load() and show()
 * only set flags and timers; frame() counts them down and calls the listener, so results never
 * arrive inside the call that asked for them. One placement is tracked at a time: init, load, wait
 * until ready, show, and load again for the next video. The panel's close button merely leaves a
 * request that the next frame carries out.
 */
#include "core/RewardVideoSdk.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"

RewardVideoSdk::RewardVideoSdk(engine::Engine& e) : engine_(e) {
    // After the web client's pump, before the behaviours' start steps.
    hook_ = e.addHook(engine::Phase::BeginFrame, -50, [this] { frame(); });
}

// The hook's lambda holds this object's address, so it must be gone before the object is.
RewardVideoSdk::~RewardVideoSdk() { engine_.removeHook(hook_); }

// May come after load(), but before the fill delay ends: frame() checks the flag only then and
// otherwise reports "not initialised".
void RewardVideoSdk::init(const std::string& appId, const std::string& appKey) {
    // The account values are only checked for presence; they are never logged.
    initialised_ = true;
    if (debug_ && (appId.empty() || appKey.empty())) engine::log::warning("video SDK: account values are empty");
}

// Loading another placement replaces the pending one, which then gets no event, and restarts the
// delay. A video that was ready is dropped as well.
void RewardVideoSdk::load(const std::string& placementId, const Info& /*extra*/) {
    // A load of the placement already under way is not started again.
    if (loading_ && placementId == placement_) return;
    ++loads_;
    placement_ = placementId;
    ready_ = false;
    loading_ = true;
    loadLeft_ = config_.fillDelay;
}

bool RewardVideoSdk::isReady(const std::string& placementId) const {
    return initialised_ && ready_ && !showing_ && placementId == placement_;
}

void RewardVideoSdk::show(const std::string& placementId) {
    if (!isReady(placementId)) {
        if (debug_) engine::log::warning("video SDK: show without a ready video");
        return;
    }
    ++shows_;
    // A ready video is used up by showing it, so another show needs another load.
    ready_ = false;
    showing_ = true;
    started_ = false;
    earned_ = false;
    closeRequested_ = false;
    playLeft_ = config_.videoSeconds;
    // The failure is only noted here and reported by the next frame; no panel is built.
    if (config_.failPlay) {
        playFailPending_ = true;
        return;
    }
    buildPanel();
}

int RewardVideoSdk::secondsLeft() const {
    if (!showing_ || playLeft_ <= 0) return 0;
    // Rounds up, so 4.2 s left shows 5 and 0 appears only once the time has run out.
    return int(std::ceil(playLeft_));
}

// Closing before the countdown ends is allowed and gives the close event without a reward. Outside
// a show the call does nothing.
void RewardVideoSdk::closeNow() {
    if (showing_ && !playFailPending_) closeRequested_ = true;
}

void RewardVideoSdk::buildPanel() {
    engine::Engine::BuildScope scope(engine_);
    engine::GameObject* root = engine_.createObject(kPanelName);
    // Keeps the panel alive if a scene change happens during the video.
    engine_.dontDestroyOnLoad(root);
    auto* canvas = root->addComponent<engine::Canvas>();
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = 1000;
    const engine::UiBuilder b(engine_);
    b.fill(root, "bg")->addComponent<engine::Image>()->setColor({0, 0, 0, 0.96f});
    b.label(b.node(root, "title", {0, 60}, {800, 120}), kPanelName, 64);
    countdown_ = b.label(b.node(root, "countdown", {-60, -60}, {120, 60}, {1, 1}), std::to_string(secondsLeft()), 36);
    engine::GameObject* close = b.node(root, "btnClose", {-60, -140}, {120, 60}, {1, 1});
    close->addComponent<engine::Image>()->setColor({0.3f, 0.3f, 0.3f, 0.9f});
    close->addComponent<engine::Button>()->onClick.addListener([this] { closeNow(); });
    b.label(close, "关闭", 28);
    panel_ = root;
}

void RewardVideoSdk::finishShow(bool /*earned*/) {
    showing_ = false;
    // The reference is checked because the panel may already be gone.
    if (engine::GameObject* p = panel_.get()) engine_.destroy(p);
    panel_ = nullptr;
    countdown_ = nullptr;
}

void RewardVideoSdk::frame() {
    const double dt = engine_.time().unscaledDeltaTime();
    // A copy, because a listener may call load() from its callback and so change placement_ while
    // the events of this frame are still being sent.
    const std::string placement = placement_;
    if (loading_) {
        loadLeft_ -= dt;
        if (loadLeft_ <= 0) {
            // Cleared before the callbacks, so a listener can retry the same placement at once;
            // otherwise load() would take it for a duplicate.
            loading_ = false;
            if (config_.failLoad || !initialised_) {
                if (listener_.onLoadFailed)
                    listener_.onLoadFailed(placement, kErrNoFill, initialised_ ? "no fill" : "not initialised");
            } else {
                // Set before the event, so the listener may call show() right there; the video
                // then starts further down in this same frame.
                ready_ = true;
                if (listener_.onLoaded) listener_.onLoaded(placement);
            }
        }
    }
    if (!showing_) return;
    if (playFailPending_) {
        playFailPending_ = false;
        showing_ = false;
        if (listener_.onPlayFailed) listener_.onPlayFailed(placement, kErrPlay, "video could not be played");
        if (config_.closeAfterPlayFailure && listener_.onClose) listener_.onClose(placement, {});
        return;
    }
    // The first frame of a video only announces the start; time is counted from the next one.
    if (!started_) {
        started_ = true;
        if (listener_.onVideoStart) listener_.onVideoStart(placement, {{"placement", "rewarded"}});
    } else if (!earned_) {
        playLeft_ -= dt;
        if (playLeft_ <= 0) {
            // Makes end and reward fire once, in that order. The panel then stays up at 0 until it
            // is closed.
            earned_ = true;
            if (listener_.onVideoEnd) listener_.onVideoEnd(placement, {});
            if (listener_.onReward) listener_.onReward(placement, {{"reward", "1"}});
        }
    }
    if (engine::Text* t = countdown_.get()) t->setText(earned_ ? "0" : std::to_string(secondsLeft()));
    // Handled after the countdown, so a close requested as the time runs out still comes after the
    // reward. The show is finished before onClose, which lets the listener load the next video
    // from there.
    if (closeRequested_) {
        closeRequested_ = false;
        finishShow(earned_);
        if (listener_.onClose) listener_.onClose(placement, {});
    }
}
