/*
 * Takes a button through three states: available, cooling, and waiting for the network time. The
 * saved record decides which: upUI turns it into a look at start and on later enables, and update
 * counts the seconds down in between. A tap only asks for the video; clAfter stamps the record and
 * starts the countdown. Subclasses supply the record, the video number and the look.
 */
#include "shop/BtnClickBase.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/QiyData.h"
#include "core/SingtonData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "shop/ShopClock.h"

void BtnClickBase::start() {
    if (GameObject* b = btnThis.get())
        if (auto* btn = b->getComponent<engine::Button>())
            btn->onClick.addListener([ref = engine::Ref<BtnClickBase>(this)] {
                if (BtnClickBase* self = ref.get()) self->onClick();
            });
    drawn_ = true;
    upUI();
}

void BtnClickBase::onEnable() {
    // An enable before start draws nothing, since start makes the first draw itself.
    if (drawn_) upUI();
}

void BtnClickBase::upUI() {
    QiyData& q = record();
    engine::DateTime now;
    waitingNetTime_ = false;
    if (q.ifTiming) {
        if (!shopclock::netNow(now)) {
            // The elapsed time is not known yet: stay locked until it is.
            waitingNetTime_ = true;
            // With this false, update has no countdown to run; taps are still refused because
            // onClick tests ifTiming as well.
            ifLockGao = false;
            engine::setShown(tmObjAd, false);
            setLook(false);
            return;
        }
        const int left = shopclock::cooldownLeft(q, now);
        if (left > 0) {
            startCountdown(left);
            return;
        }
        // The cooldown ran out while nothing was counting, so the flag is cleared here and saved
        // below.
        q.ifTiming = false;
    }
    ifLockGao = false;
    engine::setShown(tmObjAd, false);
    setLook(true);
    SingtonData::getInstance()->SaveMyData();
}

void BtnClickBase::onClick() {
    if (auto* au = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) au->playEffct(43);
    if (record().ifTiming || ifLockGao) return;
    engine::DateTime now;
    if (!shopclock::netNow(now)) {
        shopclock::showTip(*this, tipAd, shopclock::kNoNetTime);
        return;
    }
    shopclock::askVideo(videoType());
}

void BtnClickBase::clAfter() {
    engine::DateTime now;
    if (!shopclock::netNow(now)) return;  // no clock to measure the cooldown on
    QiyData& q = record();
    q.ifTiming = true;
    q.timeStr = CommonSet::GetTimeStamp(now);
    startCountdown(q.cd);
    SingtonData::getInstance()->SaveMyData();
}

void BtnClickBase::showLockGao(int sec) {
    // Pads to two digits: 9 shows as 09, 10 stays 10.
    engine::setLabel(miaoAd, (sec < 10 ? "0" : "") + std::to_string(sec));
}

void BtnClickBase::startCountdown(int seconds) {
    ifLockGao = true;
    timerAd = 0;
    tmLeftAd = seconds;
    engine::setShown(tmObjAd, true);
    showLockGao(seconds);
    setLook(false);
}

void BtnClickBase::endCountdown() {
    ifLockGao = false;
    engine::setShown(tmObjAd, false);
    record().ifTiming = false;
    SingtonData::getInstance()->SaveMyData();
    setLook(true);
}

void BtnClickBase::update() {
    if (waitingNetTime_) {
        engine::DateTime now;
        if (shopclock::netNow(now)) upUI();
        return;
    }
    if (!ifLockGao) return;
    // Frame time only drives the label. The next upUI works the remaining seconds out again from
    // the saved stamp.
    timerAd += static_cast<float>(engine().time().deltaTime());
    if (timerAd < 1) return;
    timerAd = 0;
    tmLeftAd -= 1;
    showLockGao(tmLeftAd);
    if (tmLeftAd <= 0) endCountdown();
}
