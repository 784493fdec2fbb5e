/*
 * Drives three timers from update(): reachability, network time and a retry of the video load. A
 * time request runs from getServerTime() to timeAnswered(), which stores netTime or passes a kind
 * of failure to timeFailed() for the log. For videos, initSdk1() fills topen first; showExVedio()
 * then raises playing and waiting, and reloadVedio() lowers playing at once and waiting after a
 * delay. Rewards enter through giveResard() and are routed by their type number, after a short
 * wait, to the lobby interface or to the battle hook.
 */
#include "core/gomore.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/BattleRewardHook.h"
#include "core/GameSettings.h"
#include "core/GameTags.h"
#include "core/RewardVideoSdk.h"
#include "core/SingtonData.h"
#include "core/UiTools.h"
#include "core/ZarvoScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Network.h"
#include "engine/WebClient.h"
#include "engine/WebRequest.h"

gomore* gomore::create(engine::Engine& e) {
    engine::Engine::BuildScope scope(e);
    engine::GameObject* go = e.createObject("gomore");
    go->setTag(GameData::tagGromo);
    auto* g = go->addComponent<gomore>();
    go->addComponent<ZarvoScript>();
    return g;
}

void gomore::awake() {
    // The first instance stays for the whole run; a copy removes itself.
    if (Instance && Instance.get() != this) {
        // With keep_ false, start() and update() return at once, so a copy sends no requests and
        // runs no timers.
        keep_ = false;
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    keep_ = true;
    engine().dontDestroyOnLoad(gameObject());
    timeUL = engine().service<GameSettings>().timeServerUrl;
    // Set only when empty, so a test's own function put in before awake() survives.
    if (!reachable) reachable = [] { return engine::net::isReachable(); };
}

void gomore::start() {
    if (!keep_) return;
    getServerTime();
}

void gomore::update() {
    if (!keep_) return;
    const float dt = float(engine().time().deltaTime());
    if (isInitSdk) {
        timer += dt;
        if (timer > 5) {
            timer = 0;
            ZarvoScript* z = topen.get();
            // Retries a load only when the SDK is up, no video is ready and none is being shown or
            // reloaded. waiting covers the 0.7 s in which delayedReload() is still pending after a
            // video, so the two paths do not both reload.
            if (z && z->ifVedioInit && !z->rewardVideoAdLoadSuccess && !playing && !waiting) {
                playing = false;
                startRoutine(delayedReload());
            }
        }
    }
    timrNet += dt;
    // netOk keeps its initial false until the first check, about one second after the first
    // update.
    if (timrNet >= 1) {
        timrNet = 0;
        netOk = reachable ? reachable() : engine::net::isReachable();
    }
    timerNT += dt;
    if (timerNT > 7.5f) {
        timerNT = 0;
        getServerTime();
    }
}

// ---- Network time ----

bool gomore::requestInFlight() const { return inFlight_ && !inFlight_->done(); }

void gomore::getServerTime() {
    // One request at a time: a slow server does not pile requests up.
    if (requestInFlight() || timeUL.empty()) return;
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    engine::Ref<gomore> self(this);
    inFlight_ = engine().web().get(timeUL, {}, [self](engine::WebRequest& r) {
        if (gomore* g = self.get()) g->timeAnswered(r);
    });
}

namespace {

constexpr std::size_t kLoggedUrlMax = 120;
constexpr std::size_t kLoggedDetailMax = 200;

// The parts of an address that may carry secrets: the user and password
// ("user:pw" of "http://user:pw@host/") and the query with the fragment.
struct UrlSecrets {
    std::string userInfo;
    std::string query;
};

UrlSecrets secretsOf(std::string_view url) {
    UrlSecrets s;
    const std::size_t q = url.find_first_of("?#");
    if (q != std::string_view::npos) s.query = std::string(url.substr(q));
    const std::string_view head = url.substr(0, q);
    const std::size_t scheme = head.find("://");
    const std::size_t hostAt = scheme == std::string_view::npos ? 0 : scheme + 3;
    // With no '/' after the host, find() gives npos and the huge length is clamped by substr() to
    // the end of the text.
    const std::string_view authority = head.substr(hostAt, head.find('/', hostAt) - hostAt);
    // The last '@' is taken, so a password that itself holds an '@' is removed whole.
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) s.userInfo = std::string(authority.substr(0, at + 1));
    return s;
}

void erase(std::string& text, const std::string& part) {
    // An empty part would be found at position 0 forever, since erasing nothing never shortens the
    // text.
    if (part.empty()) return;
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

// At most `max` bytes, cut on a character boundary, "..." marking the cut.
std::string cut(std::string text, std::size_t max) {
    if (text.size() <= max) return text;
    // text[end] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut moves back, so no character is split. The three dots come on top of `max`.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...";
}

}  // namespace

std::string gomore::loggedUrl(std::string_view url) {
    const UrlSecrets secrets = secretsOf(url);
    std::string shown(url.substr(0, url.find_first_of("?#")));
    // The user part is removed before the cut; cutting first could leave half of it, which would
    // no longer match.
    erase(shown, secrets.userInfo);
    return cut(std::move(shown), kLoggedUrlMax);
}

namespace {

// Why a request failed: a short kind (logged once) and curl's words, without
// the user, password or query of the address.
std::pair<std::string, std::string> failureReason(const engine::WebRequest& r) {
    // An HTTP error is reported by its status alone; the text of error() is used only for the
    // other failures.
    if (r.status() >= 400) return {"bad answer (HTTP " + std::to_string(r.status()) + ")", ""};
    std::string detail = r.error();
    const UrlSecrets secrets = secretsOf(r.url());
    erase(detail, secrets.query);
    erase(detail, secrets.userInfo);
    // A lowercase copy is searched so that the logged detail keeps its own spelling.
    std::string lower = detail;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool timeout = lower.find("timed out") != std::string::npos || lower.find("timeout") != std::string::npos;
    return {timeout ? "timeout" : "no route", cut(std::move(detail), kLoggedDetailMax)};
}

}  // namespace

void gomore::timeFailed(const std::string& kind, const std::string& detail) {
    // Only the kind is compared, so a timeout with other details stays silent. Timeout, no route,
    // timeout gives three lines, because just the latest kind is remembered.
    if (kind == lastTimeFailure_) return;
    lastTimeFailure_ = kind;
    engine::log::warning("network time: request to " + loggedUrl(timeUL) + " failed: " + kind +
                         (detail.empty() ? "" : " (" + detail + ")"));
}

void gomore::timeAnswered(engine::WebRequest& r) {
    inFlight_.reset();
    if (!r.ok()) {
        const auto [kind, detail] = failureReason(r);
        timeFailed(kind, detail);
        return;
    }
    std::optional<std::string> date = r.header("DATE");
    if (!date) {
        timeFailed("bad answer (no date header)", "");
        return;
    }
    const engine::DateTime t = GMT2Local(*date);
    if (t == engine::DateTime::minValue()) {
        // The last good time stays: the daily reset must not see year 1.
        timeFailed("bad answer (unreadable date header)", "last time kept");
        return;
    }
    // Forgetting the last kind lets the same failure be logged again after this success.
    lastTimeFailure_.clear();
    netTime = t;
}

engine::DateTime gomore::GMT2Local(const std::string& text) {
    std::optional<engine::DateTime> utc = engine::DateTime::parseWebDate(text);
    // The minimum date doubles as the failure mark that timeAnswered() tests before it touches
    // netTime.
    if (!utc) return engine::DateTime::minValue();
    return utc->toLocalTime();
}

void gomore::GetTime1() {
    if (requestInFlight() || timeUL.empty()) return;
    inFlight_ = engine().web().get(timeUL);
}

// "2024;5;6;3;10;20;30;" becomes "2024-5-6 10:20:30": the fourth number is skipped and no zeros
// are padded in. The parts are views into `body`, which must stay alive until the text is joined.
std::optional<std::string> gomore::pageTime(std::string_view body) {
    // Every run of digits closed by ';' ("[0-9]{1,};"), without the ';'.
    std::vector<std::string_view> parts;
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] < '0' || body[i] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j;
        // A run not followed directly by ';' is dropped: "12a34;" yields only 34.
        if (j < body.size() && body[j] == ';') parts.push_back(body.substr(i, j - i));
        i = j;
    }
    if (parts.size() < 7) return std::nullopt;
    // Number 3 is not used.
    static constexpr std::pair<std::size_t, const char*> kFields[] = {{0, ""},  {1, "-"}, {2, "-"},
                                                                      {4, " "}, {5, ":"}, {6, ":"}};
    std::string out;
    for (const auto& [k, sep] : kFields) {
        out += sep;
        out += parts[k];
    }
    return out;
}

void gomore::SpliitString(const engine::WebRequest& request) {
    std::optional<std::string> t = pageTime(request.body());
    // On a page with too few numbers, `time` keeps its former text.
    if (!t) return;
    time = *t;
    engine::log::debug("北京时间:" + time);
}

void gomore::tstMsg(int which, const std::string& msg) {
    if (engine::GameObject* go = engine().find("uiTools"))
        if (UiTools* u = go->getComponent<UiTools>()) u->showTst(which, msg);
}

// ---- Videos ----

void gomore::initSdk1() {
    topen = getComponent<ZarvoScript>();
    if (ZarvoScript* z = topen.get()) z->InitSDK();
    isInitSdk = true;
}

// isInitSdk becomes true even when no ZarvoScript was found, so the set-up is tried once and later
// calls go straight to the load.
void gomore::loadExVedioHeng1() {
    if (!isInitSdk) initSdk1();
    if (ZarvoScript* z = topen.get()) z->LoadRewardAD1();
}

void gomore::showExVedio(int rewType) {
    ZarvoScript* z = topen.get();
    if (!z || !z->rewardVideoAdLoadSuccess) return;
    // Both flags go up before the show call, which keeps the retry in update() away while the
    // video runs.
    playing = true;
    waiting = true;
    const bool shown = z->ShowRewardAD(rewType);
    // One load serves one show; another call returns early until the flag is set again.
    z->rewardVideoAdLoadSuccess = false;
    SingtonData* s = SingtonData::getInstance();
    s->upJobFishData(16);
    s->SaveMyData();
    // Nothing was shown, so no close will come: free the service now.
    if (!shown) reloadVedio();
}

void gomore::reloadVedio() {
    playing = false;
    startRoutine(delayedReload());
}

engine::Routine gomore::delayedReload() {
    co_await engine::wait::seconds(0.7);
    // topen is looked up after the wait because the script may have gone meanwhile; waiting is
    // cleared either way, or the retry in update() would stay blocked.
    if (ZarvoScript* z = topen.get()) z->reload();
    waiting = false;
}

void gomore::giveResard(int type) { startRoutine(delayedReward(type)); }

engine::Routine gomore::delayedReward(int type) {
    co_await engine::wait::seconds(0.4);
    dispatchReward(type);
}

// Types below kLobbyEnd go to the interface object. From kDoubleVictory to kRevive, both included,
// they go to the battle hook if one is set; other types are ignored.
void gomore::dispatchReward(int type) {
    if (type < videoReward::kLobbyEnd) {
        if (engine::GameObject* go = engine().find("uiTools"))
            if (UiTools* u = go->getComponent<UiTools>()) u->dobyReward(type);
        return;
    }
    if (type < videoReward::kDoubleVictory || type > videoReward::kRevive) return;
    if (const auto& give = engine().service<BattleRewardHook>().give) give(type);
}
