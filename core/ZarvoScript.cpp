/*
 * Runs the life of a rewarded video: settings, SDK start, loading, showing and the events that
 * come back. The ids set in awake are needed by InitSDK and by each load, so awake must come
 * first. LoadRewardAD1 subscribes and asks for the first ad, and reload asks for later ones. The
 * events keep two flags, ad loaded and reward earned, and onClose uses the second to decide
 * whether gomore hands out the reward of the type given to ShowRewardAD.
 */
#include "core/ZarvoScript.h"

#include "core/GameSettings.h"
#include "core/RewardVideoSdk.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

RewardVideoSdk& ZarvoScript::sdk() { return engine().service<RewardVideoSdk>(); }

// Looks for gomore on the same object at each call; the result can be null, so the event methods
// test it.
gomore* ZarvoScript::owner() { return getComponent<gomore>(); }

void ZarvoScript::awake() {
    const GameSettings& s = engine().service<GameSettings>();
    appId = s.adAppId;
    appKey = s.adAppKey;
    placementId = s.adPlacementId;
    // Taken by reference, so the two delays below are written into the SDK's own configuration.
    RewardVideoSdk::Config& c = sdk().config();
    c.fillDelay = s.adFillDelay;
    c.videoSeconds = s.adVideoSeconds;
}

// Clears the listener only if this component set it, so an instance that never subscribed leaves
// another's listener alone.
void ZarvoScript::onDestroy() {
    if (subscribed_) engine().service<RewardVideoSdk>().clearListener();
    subscribed_ = false;
}

void ZarvoScript::InitSDK() {
    if (!isInitSdk) {
        sdk().setDebugLog(true);
        sdk().init(appId, appKey);
        isInitSdk = true;
    }
    engine::log::info("InitSDK");
}

// Works once per component: ifVedioInit stays true from here on, so a second call neither
// subscribes nor loads again.
void ZarvoScript::LoadRewardAD1() {
    if (ifVedioInit) return;
    ifVedioInit = true;
    rewardVideoAdLoadSuccess = false;
    giveReward = false;
    engine::log::info("LoadReward");
    // The callbacks capture a Ref instead of a bare this and ask it for the object at each event;
    // if it yields null, the event is dropped.
    engine::Ref<ZarvoScript> self(this);
    RewardVideoSdk::Listener l;
    l.onLoaded = [self](const std::string& p) { if (auto* z = self.get()) z->onLoaded(p); };
    l.onLoadFailed = [self](const std::string& p, int code, const std::string& m) {
        if (auto* z = self.get()) z->onLoadFailed(p, code, m);
    };
    l.onVideoStart = [self](const std::string& p, const RewardVideoSdk::Info&) { if (auto* z = self.get()) z->onVideoStart(p); };
    l.onVideoEnd = [self](const std::string& p, const RewardVideoSdk::Info&) { if (auto* z = self.get()) z->onVideoEnd(p); };
    l.onPlayFailed = [self](const std::string& p, int code, const std::string& m) {
        if (auto* z = self.get()) z->onPlayFailed(p, code, m);
    };
    l.onClick = [self](const std::string& p, const RewardVideoSdk::Info&) { if (auto* z = self.get()) z->onClick(p); };
    l.onReward = [self](const std::string& p, const RewardVideoSdk::Info&) { if (auto* z = self.get()) z->onReward(p); };
    l.onClose = [self](const std::string& p, const RewardVideoSdk::Info&) { if (auto* z = self.get()) z->onClose(p); };
    // The listener goes in before the load is requested, so an early answer already finds it.
    sdk().setListener(std::move(l));
    subscribed_ = true;
    sdk().load(placementId, {});
}

// Does nothing until LoadRewardAD1 has run, since there would be no listener yet. Clearing
// giveReward keeps a reward from one ad from counting for the next.
void ZarvoScript::reload() {
    if (!ifVedioInit) return;
    rewardVideoAdLoadSuccess = false;
    giveReward = false;
    engine::log::info("reLoadReward");
    sdk().load(placementId, {});
}

bool ZarvoScript::ShowRewardAD(int rewtype) {
    engine::log::info("ShowReward");
    // Remembered for onClose, which has no other way to know what the ad was watched for. It is
    // set even when no ad turns out to be ready.
    rewType = rewtype;
    if (!sdk().isReady(placementId)) {
        engine::log::info("ad not ready, check your log");
        return false;
    }
    sdk().show(placementId);
    // The loaded ad is now used up; the flag turns true again with the next onLoaded.
    rewardVideoAdLoadSuccess = false;
    return true;
}

// The placement id is an account value: the events log without it.
void ZarvoScript::onLoaded(const std::string&) {
    rewardVideoAdLoadSuccess = true;
    engine::log::info("onRewardedVideoAdLoaded");
}

// Only logs. No retry starts here, and LoadRewardAD1 will not load twice, so another attempt has
// to come through reload.
void ZarvoScript::onLoadFailed(const std::string&, int code, const std::string& message) {
    engine::log::info("onRewardedVideoAdLoadFailed: " + std::to_string(code) + " " + message);
}

void ZarvoScript::onVideoStart(const std::string&) { engine::log::info("onRewardedVideoAdPlayStart"); }

void ZarvoScript::onVideoEnd(const std::string&) { engine::log::info("onRewardedVideoAdPlayEnd"); }

void ZarvoScript::onPlayFailed(const std::string&, int code, const std::string& message) {
    engine::log::info("onRewardedVideoAdPlayFailed: " + std::to_string(code) + " " + message);
    // No close follows a failed play: free the service the way a close does,
    // without a reward.
    rewardVideoAdLoadSuccess = false;
    // Cleared so that a close arriving later cannot pay for a video that failed.
    giveReward = false;
    if (gomore* g = owner()) g->reloadVedio();
}

void ZarvoScript::onClick(const std::string&) { engine::log::info("onRewardedVideoAdPlayClicked"); }

// Only notes that the reward was earned; handing it out waits for the close.
void ZarvoScript::onReward(const std::string&) {
    giveReward = true;
    engine::log::info("onReward");
}

// With gomore playing, a close asks for a reload whether or not a reward was earned; with it not
// playing, only an earned reward carries on. Without a gomore nothing more happens.
void ZarvoScript::onClose(const std::string&) {
    engine::log::info("onRewardedVideoAdClosed");
    rewardVideoAdLoadSuccess = false;
    gomore* g = owner();
    if (!g) return;
    // A close after a failed play was already handled there.
    if (!g->playing && !giveReward) return;
    g->reloadVedio();
    if (giveReward) g->giveResard(rewType);
}
