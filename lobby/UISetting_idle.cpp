// Idle gold: the refresh from the idle start on network time, bubbles and their
// coins, the idle clock, the offline pop-up and its doubling video.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/GoodGrant.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/Routine.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/IdleGoldBuild.h"
#include "lobby/PaoGoldRun.h"
#include "lobby/UISetting.h"
#include "lobby/dan_gold.h"

namespace {

// The longest idle time that pays. handPaoTime cuts longer spans down to it, and setClock stops
// the display at 12:00:00.
constexpr long long kCapSeconds = 43200;  // 12 hours
// The offline pop-up needs more than half an hour of idle time; exactly 1800 seconds does not open
// it.
constexpr long long kPopUpSeconds = 1800;

// Network time in Unix seconds; false until the time service has answered.
bool netSeconds(long long& out) {
    gomore* g = gomore::Instance.get();
    engine::DateTime boundary;
    // dayBoundary serves here as a test that netTime holds a usable time; the boundary it works
    // out is not used.
    if (!g || !SingtonData::dayBoundary(g->netTime, boundary)) return false;
    const std::string stamp = CommonSet::GetTimeStamp(g->netTime);
    return std::from_chars(stamp.data(), stamp.data() + stamp.size(), out).ec == std::errc();
}

// The pop-up pays the whole idle time: the idle start moves to now at once, not
// as its coins land, so a quit before they arrive cannot show it again.
bool spendIdleTime() {
    long long now = 0;
    if (!netSeconds(now)) return false;
    SingtonData* s = SingtonData::getInstance();
    s->paoGold = 0;
    s->mysaveData.timePaoLast = std::to_string(now);
    return true;
}

// Accepts a saved stamp that starts with a positive number. An empty, non-numeric, zero or
// negative one gives false, and callers then treat the time as not set.
bool readStamp(const std::string& stamp, long long& out) {
    return !stamp.empty() && std::from_chars(stamp.data(), stamp.data() + stamp.size(), out).ec == std::errc() &&
           out > 0;
}

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Limits an amount to between 0 and half of INT_MAX before the cast, since converting a double
// that does not fit an int is undefined. Fractions are cut off.
int clampToInt(double v) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(INT_MAX / 2))); }

}  // namespace

float UISetting::paoMultiplier() {
    // A reference into the save, so a multiplier that is not finite or not above zero is repaired
    // there as 1, not just for this call.
    float& per = SingtonData::getInstance()->mysaveData.paoPer;
    if (!std::isfinite(per) || per <= 0) per = 1;
    return per;
}

void UISetting::showPaoRate() { engine::setLabel(guaGold, "+" + std::to_string(CommonSet::getNumByRd()) + "/分钟"); }

// The one place that splits seconds into the three clock fields: 3725 becomes 1, 2 and 5, shown as
// 01:02:05. Other methods rebuild the total from these fields, so they must not be set separately.
void UISetting::setClock(long long seconds) {
    seconds = std::clamp(seconds, 0LL, kCapSeconds);
    num_hour = static_cast<int>(seconds / 3600);
    num_mini = static_cast<int>(seconds / 60 % 60);
    num_second = static_cast<int>(seconds % 60);
    if (guahour) guahour->setText(twoDigits(num_hour));
    if (guamini) guamini->setText(twoDigits(num_mini));
    if (guasecond) guasecond->setText(twoDigits(num_second));
}

// Works out the idle gold afresh from the saved idle start, makes the bubbles and sets the clock.
// Nothing is paid here; the gold is credited when coins land in coinArrived. With no readable
// start saved, idle time begins now.
void UISetting::handPaoTime() {
    showPaoRate();
    long long now = 0;
    // Before the first network time the idle start cannot be compared: wait for it.
    if (!netSeconds(now)) return;
    SingtonData* s = SingtonData::getInstance();
    SaveData& sv = s->mysaveData;
    long long last = 0;
    if (!readStamp(sv.timePaoLast, last)) {
        sv.timePaoLast = std::to_string(now);
        last = now;
    }
    const int rate = CommonSet::getNumByRd();
    // The distance is taken without its sign, so a start stamp later than the network time still
    // gives a positive span.
    const long long span = std::llabs(now - last);
    if (span > kCapSeconds) {
        // Moves the start up to exactly twelve hours ago, so that collecting part of the gold
        // later counts back from the cap. The cap is 720 minutes, hence the 720 for both amounts.
        sv.timePaoLast = std::to_string(now - kCapSeconds);
        s->paoGold = rate * 720;
        s->paoZuan = 720;
        creatPao(s->paoGold);
        setClock(kCapSeconds);
        ifTimeGo = false;
        engine::log::info("jin720");
    } else {
        if (span > 10) {
            // The rate is per minute: 600 seconds at a rate of 50 give 500 gold and 10 for
            // paoZuan. Spans of 10 seconds or less make no bubbles and leave both amounts as they
            // were.
            s->paoGold = static_cast<int>(static_cast<double>(span) / 60.0 * rate);
            creatPao(s->paoGold);
            s->paoZuan = static_cast<int>(span / 60);
        }
        setClock(span);
        ifTimeGo = true;
        engine::log::info("jin" + std::to_string(s->paoGold));
    }
    // Marks when the bubbles were last worked out; reMakePao measures its 500 seconds from this.
    sv.timeUpPao = std::to_string(now);
    s->SaveMyData();
}

// Splits the gold into bubbles. Slots 0 to 3 of lsPao count the bubbles worth 5000, 4000, 3000 and
// 2000, and slot 4 counts the small ones, which share whatever is left.
void UISetting::creatPao(int gold) {
    if (!goldPage || gold <= 0) return;
    SingtonData* s = SingtonData::getInstance();
    lsPao = s->lsPao(gold);
    // Pads a short table row with zeros so that the fixed indexes 0 to 4 below are valid.
    lsPao.resize(5, 0);
    const int values[] = {5000, 4000, 3000, 2000};
    const int kinds[] = {5, 4, 3, 2};
    int big = 0;
    for (int i = 0; i < 4; ++i) big += lsPao[static_cast<std::size_t>(i)] * values[i];
    // A table row worth more than the gold would leave the small bubbles a negative price.
    if (big > gold) {
        for (int i = 0; i < 4; ++i) lsPao[static_cast<std::size_t>(i)] = 0;
        big = 0;
        lsPao[4] = std::max(lsPao[4], 1);
    }
    // The lobby's buttons the bubbles drift around: 冒险, the menu's row, the top bar's buttons.
    std::vector<engine::Ref<engine::GameObject>> keep;
    for (const char* path : {"btnRound", "menu", "top/btnQun", "top/btnQuit"})
        if (engine::Transform* t = transform()->find(path)) keep.emplace_back(t->gameObject());
    auto place = [&](int kind, int price) {
        engine::GameObject* b = idlegold::makeBubble(engine(), goldPage.get(), kind);
        const FatRect& r = s->paoBornRect;
        const engine::Vec3 at = CommonSet::getBornPosPao(r.x1, r.x2, r.y1, r.y2);
        const engine::Vec2 d = CommonSet::AngleToDir(static_cast<float>(CommonSet::getRandInt(3, 355)));
        auto* run = b->getComponent<PaoGoldRun>();
        run->ui = this;
        // The bubble's fields are filled before initSet starts it with direction, place and price.
        run->keepOut = keep;
        run->initSet({d.x, d.y, 0}, at, price);
    };
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < lsPao[static_cast<std::size_t>(i)]; ++k) place(kinds[i], values[i]);
    const int small = lsPao[4];
    const int rest = gold - big;
    // The first small bubble takes the bulk and the others 5 each. With 300 left and four bubbles
    // it gets 285 and the rest 15 together. When the rest cannot cover that, as with 10 left, the
    // first gets it whole and the others 0, so the sum still matches.
    for (int k = 0; k < small; ++k) {
        int price = 0;
        if (5 * (small - 1) < rest)
            price = k == 0 ? rest - 5 * (small - 1) : 5;
        else
            price = k == 0 ? rest : 0;
        place(0, price);
    }
}

void UISetting::makeCoin(engine::Vec3 at, int price, bool doubled) {
    if (!goldPage) return;
    engine::GameObject* c = idlegold::makeCoin(engine(), goldPage.get());
    c->transform()->setLocalPosition(at);
    auto* coin = c->getComponent<dan_gold>();
    coin->price = price;
    coin->doubled = doubled;
    coin->ui = this;
    // Counts doubled coins under way. coinArrived lowers the count, and delRewardGold waits for it
    // to reach zero.
    if (doubled) ++doubleInFlight;
}

void UISetting::coinArrived(int price, bool doubled) {
    if (doubled) doubleInFlight = std::max(doubleInFlight - 1, 0);
    playSound(38);
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    // Multiplier and doubling apply to the payout alone: a price of 200 at 1.5, doubled, pays 600.
    // udTimeSemp below gets the plain price, because the idle time it takes back was earned at the
    // plain rate.
    sv.setGold(clampToInt(static_cast<double>(paoMultiplier()) * price * (doubled ? 2 : 1)));
    updateTitle();
    udTimeSemp(price);
}

// Takes back the idle time that the collected gold stands for. At a rate of 50, 500 gold are 600
// seconds, so a clock of 20 minutes drops to 10. The saved start moves too, so that the next
// refresh does not pay the same gold again.
void UISetting::udTimeSemp(int gold) {
    if (gold <= 0) return;
    SingtonData* s = SingtonData::getInstance();
    ifTimeGo = true;
    s->paoGold -= gold;
    // Kept at 1 or more because it is a divisor below.
    const int rate = std::max(CommonSet::getNumByRd(), 1);
    const long long clock = num_hour * 3600LL + num_mini * 60LL + num_second;
    const long long remaining = static_cast<long long>(static_cast<double>(clock) - gold * 60.0 / rate);
    long long now = 0;
    const bool known = netSeconds(now);
    if (remaining <= 0) {
        setClock(0);
        s->paoGold = 0;
        if (known) s->mysaveData.timePaoLast = std::to_string(now);
    } else {
        setClock(remaining);
        // The start is derived from the gold still uncollected, not from the clock: 500 left at a
        // rate of 50 put it 600 seconds back. Without network time the old stamp stays.
        if (known) s->mysaveData.timePaoLast = std::to_string(now - std::max(s->paoGold, 0) * 60LL / rate);
    }
    s->SaveMyData();
    engine::log::info(std::to_string(gold) + " " + std::to_string(gold * 60 / rate) + " " + std::to_string(remaining) +
                      " 网络时间： " + std::to_string(now) + " 时间戳a：" + s->mysaveData.timePaoLast);
}

// Adds up frame time and advances the clock by one second once more than a second has passed. This
// drives the display only; the gold is worked out from the saved stamps.
void UISetting::upPaoTimer() {
    guaTimer += engine().time().deltaTime();
    if (guaTimer <= 1) return;
    guaTimer = 0;
    const long long next = num_hour * 3600LL + num_mini * 60LL + num_second + 1;
    setClock(next);
    if (next >= kCapSeconds) ifTimeGo = false;
}

// An empty bubble area is refilled at once. When that succeeds it stamps timeUpPao, so reMakePao
// then finds the refresh too recent and leaves the new bubbles alone.
void UISetting::paoStep() {
    if (goldPage && goldPage->transform()->childCount() == 0) handPaoTime();
    reMakePao();
}

void UISetting::reMakePao() {
    long long now = 0;
    long long up = 0;
    if (!goldPage || !netSeconds(now)) return;
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    // A readable stamp less than 500 seconds old keeps the present bubbles; an unreadable one lets
    // the refresh go ahead.
    if (readStamp(sv.timeUpPao, up) && std::llabs(now - up) < 500) return;
    if (goldPage->transform()->childCount() == 0) return;
    // Uncollected bubbles can be thrown away because handPaoTime recreates their gold from the
    // idle start, which moves as coins are collected.
    for (engine::Transform* t : goldPage->transform()->children()) engine().destroy(t->gameObject());
    handPaoTime();
}

void UISetting::burstAll(bool doubled) {
    if (!goldPage) return;
    // A burst adds its coins to the same area: walk a copy of the bubbles.
    std::vector<engine::Ref<PaoGoldRun>> bubbles;
    for (engine::Transform* t : goldPage->transform()->children())
        if (auto* b = t->gameObject()->getComponent<PaoGoldRun>()) bubbles.emplace_back(b);
    // The references are checked again in the loop, since a bubble may have gone since the copy
    // was made. The doubling flag is set before the click that bursts it.
    for (const auto& r : bubbles)
        if (PaoGoldRun* b = r.get()) {
            b->doubleCoins = doubled;
            b->ButtonClick();
        }
}

void UISetting::showOffPopUp(int gold, int zuan, int shards) {
    playSound(71);
    SingtonData* s = SingtonData::getInstance();
    if (txOffgold) txOffgold->setText(std::to_string(gold));
    if (txOffZuan) txOffZuan->setText(std::to_string(zuan));
    // The reward is drawn here and kept in paoGood; getOffGold or rewardOffDouble pays that same
    // one, so the player receives what was shown.
    s->paoGood = CommonSet::getGood(6, CommonSet::getRandInt(1, 16), shards);
    if (logoOher) logoOher->setSprite(CommonSet::getCdSpLogo(s->paoGood.secId));
    if (txOffOher) txOffOher->setText(std::to_string(s->paoGood.count));
    if (btnOffVedio)
        if (auto* b = btnOffVedio->getComponent<engine::Button>()) b->setInteractable(true);
    if (uiOffgold) {
        uiOffgold->setActive(true);
        uiOffgold->transform()->setLocalScale({1, 1, 1});
        engine::tween::punchScale(uiOffgold->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    }
    // Marks a payout as pending. Both payout methods clear it first, so one pop-up pays once, by
    // one of the two ways.
    offOpen = true;
}

// Waits half a second, then opens the pop-up if the idle time is long enough. The amounts come
// from paoGold and paoZuan, which handPaoTime fills, so a refresh has to come first.
engine::Routine UISetting::delShowOffgold() {
    co_await engine::wait::seconds(0.5);
    long long now = 0;
    long long last = 0;
    if (!netSeconds(now) || !readStamp(SingtonData::getInstance()->mysaveData.timePaoLast, last)) co_return;
    if (std::llabs(now - last) <= kPopUpSeconds) co_return;
    SingtonData* s = SingtonData::getInstance();
    showOffPopUp(clampToInt(static_cast<double>(paoMultiplier()) * s->paoGold), s->paoZuan, 2);
}

void UISetting::getOffGold() {
    if (!offOpen) return;
    offOpen = false;
    SingtonData* s = SingtonData::getInstance();
    s->ifPaoDouble = false;
    burstAll(false);
    // The idle time is spent right after the burst. Coins still flying carry their own prices, so
    // clearing paoGold does not reduce what they pay.
    if (spendIdleTime()) setClock(0);
    s->mysaveData.setZuan(s->paoZuan);
    // Comes after the other changes because getGood ends by saving, which stores the new idle
    // start and setZuan's amount with it.
    getGood(s->paoGood);
    if (uiOffgold) uiOffgold->setActive(false);
}

void UISetting::clVedioOffgold() {
    gomore* g = engine::tagged<gomore>(engine(), "GroMo");
    if (!offOpen || !g || !g->topen || !g->topen->rewardVideoAdLoadSuccess) return;
    // Blocks a second tap while the video runs; showOffPopUp enables the button again. offOpen
    // stays set, because rewardOffDouble needs it to pay.
    if (btnOffVedio)
        if (auto* b = btnOffVedio->getComponent<engine::Button>()) b->setInteractable(false);
    g->showExVedio(11);
    SingtonData::getInstance()->SaveMyData();
}

void UISetting::rewardOffDouble() {
    if (!offOpen) return;
    offOpen = false;
    SingtonData* s = SingtonData::getInstance();
    s->ifPaoDouble = true;
    playSound(71);
    // The labels must be written before the lines below: spendIdleTime clears paoGold, and
    // paoGood.count is doubled further down, so a later label would show 0 gold and four times the
    // goods.
    if (txOffgold)
        txOffgold->setText(std::to_string(clampToInt(static_cast<double>(paoMultiplier()) * s->paoGold * 2)));
    if (txOffZuan) txOffZuan->setText(std::to_string(2 * s->paoZuan));
    if (txOffOher) txOffOher->setText(std::to_string(2 * s->paoGood.count));
    if (uiOffgold) uiOffgold->setActive(true);
    startRoutine("delRewardGold", delRewardGold());
    if (spendIdleTime()) setClock(0);
    s->mysaveData.setZuan(2 * s->paoZuan);
    s->paoGood.count *= 2;
    getGood(s->paoGood);
    s->SaveMyData();
}

// Leaves the doubled amounts visible for a moment, hides the pop-up, then bursts the bubbles with
// doubled coins. ifPaoDouble stays set until doubleInFlight has returned to zero.
engine::Routine UISetting::delRewardGold() {
    co_await engine::wait::seconds(0.2);
    if (uiOffgold) uiOffgold->setActive(false);
    burstAll(true);
    // The doubling ends once the coins of this burst have arrived.
    co_await engine::wait::seconds(0.1);
    while (doubleInFlight > 0) co_await engine::wait::seconds(0);
    SingtonData::getInstance()->ifPaoDouble = false;
}

// Shows the pop-up with fixed amounts: old bubbles are cleared and 2000 gold made new. It reads no
// network time and does not look at the idle start.
void UISetting::tchOffgoldShow() {
    SingtonData* s = SingtonData::getInstance();
    if (goldPage)
        for (engine::Transform* t : goldPage->transform()->children()) engine().destroy(t->gameObject());
    s->paoGold = 2000;
    s->paoZuan = 200;
    creatPao(2000);
    showOffPopUp(clampToInt(static_cast<double>(paoMultiplier()) * 2000), 200, 3);
}

void UISetting::getGood(const goodData& gd) {
    SingtonData* s = SingtonData::getInstance();
    SaveData& sv = s->mysaveData;
    switch (gd.goodId) {
        case 7:
        case 8:
        case 9:
            // Equipment outside 1 to 68 is dropped without a message, though the save below still
            // happens.
            if (gd.secId >= 1 && gd.secId <= 68) CommonSet::setEquipSataAdd(gd.secId, gd.count);
            break;
        default:
            GoodGrant::payCommon(sv, gd);
            break;
    }
    s->SaveMyData();
}
