#pragma once
// The service object tagged "GroMo", kept across scenes: network reachability
// (netOk), network time (netTime) read from a web server's "Date" header,
// and the video half of the rewarded-video service. The first instance
// stays; a later copy destroys itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class WebRequest;
}
class ZarvoScript;

class gomore : public engine::Behaviour {
public:
    static inline engine::Ref<gomore> Instance;

    engine::Ref<ZarvoScript> topen;
    bool isInitSdk = false;
    bool playing = false;
    bool waiting = false;
    float timer = 0;
    float timerNT = 0;
    float timrNet = 0;
    bool netOk = false;
    engine::DateTime netTime;  // minimum date until the first good reply
    std::string time;
    std::string timeUL;

    // Reachability test, replaceable in tests; defaults to engine::net::isReachable.
    std::function<bool()> reachable;

    // ---- Network time ----
    // Starts one request of the time page, unless one is still in flight.
    void getServerTime();
    // Local time of a web date text; the minimum date when it cannot be parsed.
    static engine::DateTime GMT2Local(const std::string& text);
    bool requestInFlight() const;
    void GetTime1();
    void SpliitString(const engine::WebRequest& request);
    // "y-m-d h:m:s" from the numbers 0, 1, 2, 4, 5 and 6 of a time page (each a
    // run of digits closed by ';'); nullopt when the page has fewer than seven.
    static std::optional<std::string> pageTime(std::string_view body);
    // `url` as the log shows it: no user, password, query or fragment, and cut
    // to a readable length.
    static std::string loggedUrl(std::string_view url);
    void tstMsg(int which, const std::string& msg);
    void showMsg(const std::string&) {}
    void Atst() {}
    void Atst(const std::string&) {}

    // ---- Videos ----
    void initSdk1();
    void loadExVedioHeng1();
    void showExVedio(int rewType);
    void giveResard(int type);
    void reloadVedio();
    void loadExVedioShu() {}

    // Builds the kept service object "gomore" (tag "GroMo") with gomore and
    // ZarvoScript on it.
    static gomore* create(engine::Engine& e);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Routine delayedReload();
    engine::Routine delayedReward(int type);
    void dispatchReward(int type);
    void timeAnswered(engine::WebRequest& request);
    // Logs a failed time request once per kind of failure (again after a success).
    void timeFailed(const std::string& kind, const std::string& detail);

    std::shared_ptr<engine::WebRequest> inFlight_;
    std::string lastTimeFailure_;
    bool keep_ = false;
};
