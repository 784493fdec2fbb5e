#pragma once
// Stand-in for the rewarded-video advertising SDK, one per engine
// (engine.service<RewardVideoSdk>()). It has the SDK's shape: initialise with
// an application id and key, subscribe the eight rewarded-video events, load
// a placement, ask whether it is ready, show it. A load is filled after a
// configurable delay; a show puts up the full-screen panel "视频广告" with a
// countdown and a close button; the reward event fires when the countdown
// has run out, the close event when the panel is closed. Loading or playing
// can be set to fail. Timers run on real time (the game's pause does not
// stop a video); events are delivered on the main thread at the start of a
// frame.
#include <functional>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Engine;
class Text;
}

class RewardVideoSdk {
public:
    using Info = std::map<std::string, std::string>;

    struct Listener {
        std::function<void(const std::string& placementId)> onLoaded;
        std::function<void(const std::string& placementId, int code, const std::string& message)> onLoadFailed;
        std::function<void(const std::string& placementId, const Info& info)> onVideoStart;
        std::function<void(const std::string& placementId, const Info& info)> onVideoEnd;
        std::function<void(const std::string& placementId, int code, const std::string& message)> onPlayFailed;
        std::function<void(const std::string& placementId, const Info& info)> onClick;
        std::function<void(const std::string& placementId, const Info& info)> onReward;
        std::function<void(const std::string& placementId, const Info& info)> onClose;
    };

    struct Config {
        double fillDelay = 2;      // seconds from a load to its result
        double videoSeconds = 5;   // length of a video
        bool failLoad = false;     // loads end in the load-failure event
        bool failPlay = false;     // a show ends in the play-failure event
        bool closeAfterPlayFailure = false;  // a failed show also sends the close event
    };

    static constexpr const char* kPanelName = "视频广告";
    static constexpr int kErrNoFill = 1001;
    static constexpr int kErrPlay = 2001;

    explicit RewardVideoSdk(engine::Engine& e);
    ~RewardVideoSdk();
    RewardVideoSdk(const RewardVideoSdk&) = delete;
    RewardVideoSdk& operator=(const RewardVideoSdk&) = delete;

    Config& config() { return config_; }

    void setDebugLog(bool on) { debug_ = on; }
    bool debugLog() const { return debug_; }
    void init(const std::string& appId, const std::string& appKey);
    bool initialised() const { return initialised_; }

    void setListener(Listener l) { listener_ = std::move(l); }
    void clearListener() { listener_ = {}; }

    void load(const std::string& placementId, const Info& extra);
    bool isReady(const std::string& placementId) const;
    void show(const std::string& placementId);

    // ---- State, for tests and the panel ----
    bool loading() const { return loading_; }
    bool showing() const { return showing_; }
    // Whole seconds left of the video shown now (0 when none).
    int secondsLeft() const;
    // The close button of the panel.
    void closeNow();
    int loadsIssued() const { return loads_; }
    int showsIssued() const { return shows_; }
    engine::GameObject* panel() const { return panel_.get(); }

private:
    void frame();
    void buildPanel();
    void finishShow(bool earned);

    engine::Engine& engine_;
    int hook_ = 0;
    Config config_;
    Listener listener_;
    bool debug_ = false;
    bool initialised_ = false;

    std::string placement_;
    bool loading_ = false;
    double loadLeft_ = 0;
    bool ready_ = false;

    bool showing_ = false;
    bool started_ = false;
    bool earned_ = false;
    bool playFailPending_ = false;
    double playLeft_ = 0;
    bool closeRequested_ = false;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> countdown_;

    int loads_ = 0;
    int shows_ = 0;
};
