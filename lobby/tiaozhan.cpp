// The daily challenge panel: day reset, unlocks, the four level buttons, the video.
#include "lobby/tiaozhan.h"

#include <chrono>
#include <exception>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "lobby/VideoAsk.h"
#include "lobby/WarConfig.h"

void tiaozhan::start() {
    // A second call stops here, so the lookups and the first draw happen once.
    if (started_) return;
    started_ = true;
    sington = SingtonData::getInstance();
    // A warCfg that is already set is kept. If none is found either, wcf stays empty and clRond
    // fills in the session without calling comBtnRd.
    if (!warCfg)
        if (engine::GameObject* go = engine().find("Canvas/warCfg")) warCfg = go;
    if (warCfg) wcf = warCfg->getComponent<WarConfig>();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    doInit();
}

void tiaozhan::update() {
    // The first network time has come while the panel waited for it.
    engine::DateTime now;
    // doInit clears waiting_ once the time reads, so it runs once per wait and not on every frame.
    if (waiting_ && netTime(now)) doInit();
}

void tiaozhan::playSound(int n) {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}

const tiaozhan::ObjRef& tiaozhan::button(int rd) const {
    static const ObjRef none;
    switch (rd) {
        case 1: return btnRd1;
        case 2: return btnRd2;
        case 3: return btnRd3;
        case 4: return btnRd4;
        case 5: return btnRd5;
        default: return none;
    }
}

const tiaozhan::ObjRef& tiaozhan::left(int rd) const {
    static const ObjRef none;
    switch (rd) {
        case 1: return txtLeft1;
        case 2: return txtLeft2;
        case 3: return txtLeft3;
        case 4: return txtLeft4;
        case 5: return txtLeft5;
        default: return none;
    }
}

int& tiaozhan::stateOf(int rd) {
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    switch (rd) {
        case 1: return sv.stateTz1;
        case 2: return sv.stateTz2;
        case 3: return sv.stateTz3;
        case 4: return sv.stateTz4;
        // Other numbers get a scratch value that is zeroed on each call: they read as locked, and
        // a write to them never reaches the save.
        default: dummy_ = 0; return dummy_;
    }
}

bool tiaozhan::netTime(engine::DateTime& now) const {
    const gomore* g = engine::tagged<gomore>(engine(), GameData::tagGromo);
    if (!g) return false;
    engine::DateTime boundary;
    // dayBoundary serves as the test for a usable time; the boundary is dropped, and `now` stays
    // untouched on failure.
    if (!SingtonData::dayBoundary(g->netTime, boundary)) return false;
    now = g->netTime;
    return true;
}

int tiaozhan::getDay(const std::string& stamp) const {
    engine::DateTime now;
    if (!netTime(now)) return 0;
    try {
        const auto ms = CommonSet::DateDiff2(CommonSet::GetTime(stamp), now);
        // The division drops the part day: 47 hours give 1, 23 hours give 0.
        return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(ms).count() / 24);
    } catch (const std::exception&) {
        return 1;  // a stamp that does not read starts a new day
    }
}

void tiaozhan::upHerDatas() {
    engine::DateTime now, boundary;
    if (!netTime(now) || !SingtonData::dayBoundary(now, boundary)) return;
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    // The stamp is the day's boundary, not the moment of the reset. A reset at 20:00 stores 06:00,
    // so getDay reaches 1 at 06:00 the next morning; storing 20:00 would hold the next reset back
    // until the evening.
    sv.timeDayTz = CommonSet::GetTimeStamp(boundary);
    // The highest threshold is tested first. With unlock_sc2_lv1 at 5, levels 1-3 become 1 and
    // level 4 becomes 0; with it at 4 and unlock_sc1_lv1 at 12, only level 1 opens. Below all
    // thresholds no state is touched.
    if (sv.unlock_sc2_lv1 > 17) {
        sv.stateTz1 = sv.stateTz2 = sv.stateTz3 = sv.stateTz4 = 1;
    } else if (sv.unlock_sc2_lv1 > 4) {
        sv.stateTz1 = sv.stateTz2 = sv.stateTz3 = 1;
        sv.stateTz4 = 0;
    } else if (sv.unlock_sc1_lv1 >= 10) {
        sv.stateTz1 = 1;
        sv.stateTz2 = sv.unlock_sc1_lv1 > 17 ? 1 : 0;
        sv.stateTz3 = sv.stateTz4 = 0;
    }
    SingtonData::getInstance()->SaveMyData();
}

void tiaozhan::doInit() {
    SingtonData& s = *SingtonData::getInstance();
    sington = &s;
    SaveData& sv = s.mysaveData;
    engine::DateTime now;
    waiting_ = !netTime(now);
    engine::setShown(txtWait, waiting_);
    // Without network time a new day can't be told, so the saved states stand.
    if (!waiting_ && (sv.timeDayTz.empty() || getDay(sv.timeDayTz) > 0)) {
        upHerDatas();
        s.SaveMyData();
    } else if (!sv.timeDayTz.empty()) {
        // Within a day, a level unlocked since the reset still opens. The thresholds match
        // upHerDatas: unlock_sc1_lv1 at 18 and unlock_sc2_lv1 at 4 give open = 2.
        int open = 0;
        if (sv.unlock_sc2_lv1 > 17) open = 4;
        else if (sv.unlock_sc2_lv1 > 4) open = 3;
        else if (sv.unlock_sc1_lv1 > 17) open = 2;
        else if (sv.unlock_sc1_lv1 > 9) open = 1;
        bool changed = false;
        // Only state 0 is raised, so a level already used today isn't handed out again.
        for (int rd = 1; rd <= open; ++rd)
            if (int& st = stateOf(rd); st == 0) {
                st = 1;
                changed = true;
            }
        if (changed) s.SaveMyData();
    }
    for (int rd = 1; rd <= 4; ++rd) drawButton(rd);
}

void tiaozhan::drawButton(int rd) {
    engine::GameObject* b = button(rd).get();
    // Child 0 carries the caption and child 1 is the face for state 2; a button without both is
    // left as it is.
    if (!b || b->transform()->childCount() < 2) return;
    engine::GameObject* c0 = b->transform()->getChild(0)->gameObject();
    engine::GameObject* c1 = b->transform()->getChild(1)->gameObject();
    auto caption = [c0](const std::string& t) { engine::setLabel(engine::Ref<engine::GameObject>(c0), t); };
    auto picture = [b](const std::string& p) {
        if (auto* img = b->getComponent<engine::Image>()) img->setSprite(p);
    };
    const int st = stateOf(rd);
    int count = 1;
    // 0 is locked, 1 ready, 2 waiting for the video, 3 reopened by it; any other value counts as
    // finished.
    switch (st) {
        case 0:
            if (rd == 1) return;
            caption(rd == 2 ? strLock2 : rd == 3 ? strLock3 : strLock4);
            c0->setActive(true);
            c1->setActive(false);
            picture(GameData::btnPos_hui);
            break;
        case 1:
        case 3:
            caption(strStart);
            c0->setActive(true);
            c1->setActive(false);
            picture(GameData::btnPos_lan);
            break;
        case 2:
            c0->setActive(false);
            c1->setActive(true);
            count = 0;
            picture(GameData::btnPos_lan);
            break;
        default:
            caption(strEnd);
            c0->setActive(true);
            c1->setActive(false);
            count = 0;
            picture(GameData::btnPos_hui);
            break;
    }
    engine::setLabel(left(rd), strLeft + std::to_string(count));
}

void tiaozhan::clRond(int rd) {
    playSound(26);
    // Stored before any check, because rewardVedio has only this number to tell which level the
    // video was for.
    whichRd = rd;
    SingtonData& s = *SingtonData::getInstance();
    const int st = stateOf(rd);
    if (st != 1 && st != 2 && st != 3) return;
    // The day is not known yet: no challenge opens until it is.
    engine::DateTime now;
    if (!netTime(now)) {
        waiting_ = true;
        engine::setShown(txtWait, true);
        return;
    }
    if (st == 2) {
        askRewardVideo(engine(), 10);
        return;
    }
    s.roundMod = rd == 3 ? GameData::RoundMod::basic : GameData::RoundMod::fangxian;
    // True for the day's first run, false for the run earned by the video.
    s.ifGameNew = st == 1;
    s.sceneNum = 9;
    s.roundNum = rd;
    s.ifBackRd = false;
    if (WarConfig* w = wcf.get()) w->comBtnRd();
}

void tiaozhan::clRond5() { playSound(26); }

void tiaozhan::rewardVedio() {
    playSound(71);
    if (whichRd < 1 || whichRd > 4) return;
    int& st = stateOf(whichRd);
    // Only a level played once today opens again.
    if (st != 2) return;
    // Saved before the redraw, so the reopened level is kept even when its button is missing.
    st = 3;
    SingtonData::getInstance()->SaveMyData();
    engine::GameObject* b = button(whichRd).get();
    // This matches what drawButton shows for state 3; the picture needs no change because state 2
    // already uses btnPos_lan.
    if (b && b->transform()->childCount() >= 2) {
        engine::GameObject* c0 = b->transform()->getChild(0)->gameObject();
        engine::setLabel(engine::Ref<engine::GameObject>(c0), strStart);
        c0->setActive(true);
        b->transform()->getChild(1)->gameObject()->setActive(false);
    }
    engine::setLabel(left(whichRd), strLeft + "1");
}
