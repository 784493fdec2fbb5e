/*
 * Runs the loading screen from first frame to scene change. start() prepares the data and picks
 * the background and the next scene; update() waits a second, then asks for the agreement or finds
 * it already accepted. Acceptance leads to starLoad(), whose routine loads the scene but holds it
 * back while the bar fills. When the routine sets iffish, update() shows the start button, and a
 * tap handled by clStar() lets the scene open.
 */
#include "core/LoadingS.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameSettings.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"

namespace {

// Looked up by tag at each use; callers check for null.
gomore* findGomore(engine::Engine& e) {
    return engine::tagged<gomore>(e, GameData::tagGromo);
}

}  // namespace

void LoadingS::start() {
    sington = SingtonData::getInstance();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    ifStart = false;
    sington->initDataStart();

    // Background variant by screen shape.
    using S = GameData::scType;
    engine::Ref<engine::GameObject> shown = bgShow3;
    float scale = 1;
    // st_220 shows bgShow at 0.73, while st_166 has no case and keeps bgShow3 at full size.
    switch (sington->scType) {
        case S::st_pad: shown = bgShow2; scale = 0.75f; break;
        case S::st_190: shown = bgShow; scale = 0.8f; break;
        case S::st_205: shown = bgShow; scale = 0.75f; break;
        case S::st_220:
        case S::st_230: shown = bgShow; scale = 0.73f; break;
        case S::st_180: shown = bgShow3; scale = 0.9f; break;
        default: break;
    }
    if (sington->scType != S::st_pad) engine::log::info("screen shape " + std::to_string(int(sington->scType)));
    // Sets all three, so the result does not depend on which were visible before.
    for (const auto* b : {&bgShow, &bgShow2, &bgShow3}) engine::setShown(*b, b->get() == shown.get());
    if (engine::GameObject* g = shown.get()) g->transform()->setLocalScale({scale, scale, scale});

    engine::setShown(btn, false);
    engine::setShown(slid, false);

    // Rewards of the first battle.
    sington->lsDrop.clear();
    sington->lsDrop.push_back(CommonSet::getGood(3, 0, 1));
    sington->lsDrop.push_back(CommonSet::getGood(1, 0, 200));
    sington->lsDrop.push_back(CommonSet::getGood(2, 0, 50));

    SaveData& d = sington->mysaveData;
    // The name must be settled here, since LoadScenes() reads it later.
    if (d.ifTchNe1) {
        sington->initDataRd1();
        scenceName = "Battle2";
    } else {
        scenceName = "0508";
    }
    sington->ifUpCdTM = true;

    // Line-up: at least three slots; empty ones take a missing unlocked hero.
    auto& line = d.lsHandHeroCfg;
    for (int i = 0; i < 2; ++i)
        if (line.size() <= 2) line.push_back(GameData::HeroType::Nobody);
    // Captures the line-up by reference, so it also sees heroes placed by the loop below.
    const auto has = [&](GameData::HeroType h) { return std::find(line.begin(), line.end(), h) != line.end(); };
    if (d.lsUnlockHero.size() >= 3 && has(GameData::HeroType::Nobody)) {
        for (auto& slot : line) {
            if (slot != GameData::HeroType::Nobody) continue;
            // The loop runs on after a match, so the last missing hero wins. With A, Nobody,
            // Nobody and A, B, C, D unlocked, the second slot takes B, C, then D; the third takes
            // B, then C. No hero is placed twice.
            for (GameData::HeroType h : d.lsUnlockHero)
                if (!has(h)) slot = h;
        }
    }
}

void LoadingS::update() {
    const float dt = float(engine().time().deltaTime());
    // From the moment iffish is set, this block runs every frame.
    if (iffish) {
        engine::setShown(btn, true);
        if (gomore* g = findGomore(engine())) g->loadExVedioHeng1();
    }
    if (!ifStart) {
        timerStart += dt;
        if (timerStart > 1) {
            ifStart = true;
            showAgree();
        }
    }
    // Brings the agreement back every six seconds until it is accepted, including after a refusal.
    if (!ifAgree) {
        timerAgr += dt;
        if (timerAgr > 6) {
            engine::setShown(uiAgree, true);
            timerAgr = 0;
        }
    }
}

void LoadingS::showAgree() {
    if (sington->mysaveData.agreeRulse) {
        engine::setShown(uiAgree, false);
        ifAgree = true;
        starLoad();
    } else {
        ifAgree = false;
        engine::setShown(uiAgree, true);
    }
}

void LoadingS::starLoad() {
    // The load begins once, and only after the agreement was accepted (the
    // cover animation may ask earlier).
    if (loadBegun_ || !sington || !sington->mysaveData.agreeRulse) return;
    // Set before the routine starts and not cleared here, so a second request cannot start a
    // second load.
    loadBegun_ = true;
    // Stands after the agreement check, so this path does not start the SDK without consent.
    if (gomore* g = findGomore(engine())) g->initSdk1();
    engine::setShown(logoshan, true);
    engine::setShown(slid, true);
    startRoutine("LoadScenes", LoadScenes());
    // May follow startRoutine(): the routine reads startTime only after filling the bar, which
    // takes many frames.
    startTime = float(engine().time().time());
}

// The bar moves at most 1 % a frame: each step waits for the next frame.
engine::Routine LoadingS::LoadScenes() {
    shown_ = 0;
    async = engine().scenes().loadSceneAsync(scenceName);
    // Without this hold the scene would open as soon as it was loaded, before the tap.
    async->setAllowSceneActivation(false);
    const auto setBar = [this] {
        if (engine::Slider* s = m_pProgress.get()) s->setValue(float(shown_) / 100.0f);
    };
    // The held load reports 0.9, give or take a float's last bit.
    while (async->progress() + 1e-4f < 0.9f) {
        // The small addition offsets float rounding before the cut to int: 28.9999 would give 28,
        // with it 29.
        progress = int(async->progress() * 100 + 1e-3f);
        while (shown_ < progress) {
            ++shown_;
            setBar();
            co_await engine::wait::nextFrame();
        }
        // Needed even when the bar has caught up; otherwise the loop would spin without letting a
        // frame pass.
        co_await engine::wait::nextFrame();
    }
    // A held load does not report past 0.9, so the rest of the bar is filled here.
    progress = 100;
    while (shown_ < progress) {
        ++shown_;
        setBar();
        co_await engine::wait::nextFrame();
    }
    // Keeps the screen up for at least time seconds: with time 3 and 1.8 elapsed it waits another
    // 1.2.
    const float elapsed = float(engine().time().time()) - startTime;
    if (elapsed < time) co_await engine::wait::seconds(time - elapsed);
    engine::setShown(slid, false);
    iffish = true;
}

void LoadingS::clStar() {
    sington = SingtonData::getInstance();
    gomore* g = findGomore(engine());
    // The daily reset needs the network time: without it the tap counts as
    // no network and the scene stays held for a later tap.
    if (g && g->netOk && g->netTime != engine::DateTime::minValue()) {
        if (!sington->mysaveData.agreeRulse) {
            engine::setShown(uiAgree, true);
            return;
        }
        // No load has begun yet, so the tap has nothing to release.
        if (!async) return;
        // Runs before the scene is released, so the next scene starts after the daily update.
        sington->upDataByDay1(g->netTime);
        if (AudioManager* a = audio_m.get()) a->playEffct(43);
        async->setAllowSceneActivation(true);
        return;
    }
    if (engine::GameObject* n = nonet.get()) {
        if (engine::Transform* m = n->transform()->find("msg")) engine::setLabel(m->gameObject(), noNetText());
        n->setActive(true);
        // Resets the size first, so repeated taps do not start the punch from a half-shaken scale.
        n->transform()->setLocalScale({2.3f, 2.3f, 2.3f});
        engine::tween::punchScale(n->transform(), {0.05f, 0.05f, 0.05f}, 0.3f, 10, 1);
    }
}

std::string LoadingS::noNetText() {
    engine::Engine& e = engine();
    // This is the address in use; the fresh GameSettings() below supplies the built-in default to
    // show beside it.
    const std::string url = e.service<GameSettings>().timeServerUrl;
    return "网络连接失败，未取得网络时间\n请检查网络后重试\n时间服务器：" + url +
           "\n在数据文件夹的 settings.json 中用 timeServerUrl 设置（默认 " + GameSettings().timeServerUrl +
           "）\n数据文件夹：" + e.storage().dir().string();
}

void LoadingS::clAgree() {
    SingtonData* s = SingtonData::getInstance();
    // Must be set before starLoad(), which returns at once without it. Saving it lets the next
    // start skip the question.
    s->mysaveData.agreeRulse = true;
    s->SaveMyData();
    if (AudioManager* a = audio_m.get()) a->playEffct(26);
    engine::setShown(uiAgree, false);
    ifAgree = true;
    starLoad();
}

// Stores nothing and leaves ifAgree alone, so the timer in update() shows the panel again.
void LoadingS::clNoAgree() {
    if (AudioManager* a = audio_m.get()) a->playEffct(26);
    engine::setShown(uiAgree, false);
}

// These handlers only show or hide panels; reading a text neither accepts the agreement nor stops
// its timer.
void LoadingS::openTxtAgree() { engine::setShown(agreeTxt, true); }
void LoadingS::chaTxtAgree() { engine::setShown(agreeTxt, false); }
void LoadingS::openTxtYinsi() { engine::setShown(yinsiTxt, true); }
void LoadingS::chaTxtYinsi() { engine::setShown(yinsiTxt, false); }
void LoadingS::chaNonet() { engine::setShown(nonet, false); }

// A developer button. The device identifier is not written out: it would
// identify the player in every log.
void LoadingS::tst() { engine::log::debug("tst"); }
