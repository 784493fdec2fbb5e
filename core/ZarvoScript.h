#pragma once
// The bridge to the rewarded-video advertising SDK, on the service object
// tagged "GroMo" next to gomore.
#include <string>

#include "engine/Behaviour.h"

class gomore;
class RewardVideoSdk;

class ZarvoScript : public engine::Behaviour {
public:
    // Advertising account, fixed at start from the settings file.
    static inline std::string appId;
    static inline std::string appKey;
    static inline std::string placementId;

    bool rewardVideoAdLoadSuccess = false;
    bool giveReward = false;
    int rewType = 0;
    bool isInitSdk = false;
    bool ifVedioInit = false;

    void InitSDK();
    void LoadRewardAD1();
    void reload();
    // False when no ad was ready (nothing is shown then).
    bool ShowRewardAD(int rewtype);
    void atst(int, const std::string&) {}

    // ---- SDK events ----
    void onLoaded(const std::string& placement);
    void onLoadFailed(const std::string& placement, int code, const std::string& message);
    void onVideoStart(const std::string& placement);
    void onVideoEnd(const std::string& placement);
    void onPlayFailed(const std::string& placement, int code, const std::string& message);
    void onClick(const std::string& placement);
    void onReward(const std::string& placement);
    void onClose(const std::string& placement);

    RewardVideoSdk& sdk();

protected:
    void awake() override;
    void onDestroy() override;

private:
    gomore* owner();
    bool subscribed_ = false;
};
