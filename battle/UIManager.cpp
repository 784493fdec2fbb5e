// Battle screen start-up, counters, speed, pause, sound switches, perk pick
// opening, popups and the cooldown overlays.
#include "battle/UIManager.h"

#include <cmath>
#include <string>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/SoundSwitch.h"
#include "core/UniformRandom.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace {

// Gives null for a null object and for one without a parent, so callers can chain it on an unset
// Ref and test just the result.
engine::GameObject* parentOf(engine::GameObject* go) {
    if (!go) return nullptr;
    engine::Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// "X1", "X1.5", "X2", and "X1.2" for the start speed.
std::string speedText(float speed) {
    // Works in whole tenths so that float error cannot drop a digit: 1.5 becomes 15, split into 1
    // and 5 for "X1.5", while 2.0 becomes 20 and gets no decimal part.
    const int tenths = static_cast<int>(std::lround(speed * 10));
    std::string s = "X" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) s += "." + std::to_string(tenths % 10);
    return s;
}

}  // namespace

const std::string UIManager::kTooFewCoins = "召唤币不足";

UIManager::UIManager() : ni(std::make_unique<UniformRandom>()) {
    // lev and type are the values onClick_4 passes to getSkillData.
    lev = 1;
    type = 1;
    whichLogo = 0;
    heroType1 = GameData::HeroType::Qishi;
    heroType2 = heroType3 = heroType4 = heroType5 = GameData::HeroType::Nobody;
    gongIDList.clear();
    gongIDListTemp.clear();
}

// Defined here, where UniformRandom is a complete type, as deleting through a unique_ptr requires.
UIManager::~UIManager() = default;

void UIManager::start() {
    engine::Engine& e = engine();
    // Publish; the canvas and the crystal.
    Instance = this;
    if (engine::GameObject* canvasObj = e.find("Canvas")) {
        // Interface canvases draw in screen space: no camera of their own.
        (void)canvasObj->getComponent<engine::Canvas>();
    }
    UICamera = nullptr;
    // References already set are kept; the search by tag or name fills in the missing ones. The
    // same holds for the tower seats below.
    if (!shuijing) shuijing = e.findWithTag(GameData::tagShuij);
    findCrystal();
    // Tower seats stand in the field; the scene names them "taZuo1" to "taZuo3".
    if (!taZuo1) taZuo1 = e.find("taZuo1");
    if (!taZuo2) taZuo2 = e.find("taZuo2");
    if (!taZuo3) taZuo3 = e.find("taZuo3");

    // The managers it talks to.
    common = engine::tagged<CommonSet>(e, GameData::tagComm);
    effMgr = engine::tagged<EffectManager>(e, GameData::tagEff);
    if (!effMgr) effMgr = EffectManager::Instance.get();
    findAudio();
    spm = engine::tagged<SpawnManager>(e, GameData::tagSpwan);
    // Everything from here on reads the singleton, including initBingCards, battleTrack and
    // initByScene, so this must stay ahead of them.
    sington = SingtonData::getInstance();
    const SaveData& sv = sington->mysaveData;
    const bool firstLevel = sington->sceneNum == 1 && sington->roundNum == 1;

    // Home positions of the hand cards; masks hidden.
    if (bingCard_1) posFst_card1 = bingCard_1->transform()->localPosition();
    if (bingCard_2) posFst_card2 = bingCard_2->transform()->localPosition();
    if (bingCard_3) posFst_card3 = bingCard_3->transform()->localPosition();
    engine::setShown(zhezhao1, false);
    engine::setShown(zhezhao2, false);

    // The hand and the hero buttons, except in the card mode.
    const bool cardMode = sington->roundMod == GameData::RoundMod::kapai;
    if (!cardMode) initBingCards();
    for (const ObjRef* b : {&leftBtn_1, &leftBtn_2, &leftBtn_3}) engine::setShown(*b, !cardMode);

    // Slot 1 is the knight; the overlay containers start hidden.
    heroType1 = GameData::HeroType::Qishi;
    // The parent of each skill image is the container that startTimer later shows. The cards are
    // hidden through the separate cb_p fields, the same ones overlayHideContainer returns for
    // them.
    for (const ObjRef* img : {&skBtn_per_1, &skBtn_per_2, &skBtn_per_3})
        if (engine::GameObject* p = parentOf(img->get())) p->setActive(false);
    engine::setShown(cb_p1_fu, false);
    engine::setShown(cb_p2_fu, false);
    engine::setShown(cb_p3_fu, false);

    // Cooldown flag on; the coin and wave counters show their values.
    sington->ifUpCdTM = true;
    updateNum(2);
    updateNum(3);

    // No summon coins in the defence mode: the wave counter takes their place.
    if (sington->roundMod == GameData::RoundMod::fangxian && showWave && showZhao) {
        // The order matters: the wave counter must copy the coin counter's position before that
        // counter is moved away, or both would end up out of view. The coin label stays active and
        // goes on being updated there.
        showWave->transform()->setLocalPosition(showZhao->transform()->localPosition());
        showZhao->transform()->setLocalPosition({2000, 2000, 2000});
    }

    // The panels of the battle mode.
    initByScene();

    // Tutorial openings and the first perk pick.
    if (sv.ifTchNe1) {
        if (firstLevel) {
            engine::setShown(btnPause, false);
            delayshowNe1();
        }
    } else if (sington->roundMod == GameData::RoundMod::basic) {
        startRoutine("firstSanOne", delayOpenSanOne(1.2f));
    }
    if (sv.ifTeach10 && sington->sceneNum == 1 && sington->roundNum == 9) delayShowT10();

    // Reveal the hand.
    const int n = static_cast<int>(sv.lsHandCardCfg.size());
    if (firstLevel && sv.ifTchNe1) showWhat(0);
    else showWhat(n < 3 ? n : 4);

    // The scene a finished battle returns to; no fish outside the lobby; the battle clock.
    scenceName = "0508";
    sington->iffish = false;
    startTime = static_cast<float>(e.time().time());

    // Sound switches.
    if (sv.canPlayBGM) {
        engine::setShown(musiOn, true);
        engine::setShown(musiOff, false);
        playBgm(battleTrack(true));
    } else {
        engine::setShown(musiOn, false);
        engine::setShown(musiOff, true);
        stopAllMusic();
    }
    // One button of each pair is visible at a time, and which one tells the player the current
    // setting.
    engine::setShown(effOn, sv.canPlayEffect);
    engine::setShown(effOff, !sv.canPlayEffect);

    // In the first battle's lessons the first next-wave banner stays hidden.
    sington->ifNxHide = sv.ifTchNe1;
}

void UIManager::update() {
    handleClick();
    runOverlays(static_cast<float>(engine().time().deltaTime()));
    tiemr_show += static_cast<float>(engine().time().deltaTime());
    // Refreshes the coin label about once a second, so a change to zhaoGold made without calling
    // updateNum still reaches the screen. The time beyond one second is dropped, not carried over.
    if (tiemr_show > 1) {
        tiemr_show = 0;
        updateNum(2);
    }
}

void UIManager::lateUpdate() {
    holdLessons();
    showSpeed();
    showCirclePrices();
}

// Hides the lesson layer while the perk picker or the pause panel covers it. It acts only when
// that state changes, so between changes other code can show or hide the layer without being
// overruled each frame.
void UIManager::holdLessons() {
    engine::GameObject* layer = teachLayer.get();
    if (!layer) return;
    const bool covered = pickerShown() || engine::isShown(puaseAll);
    if (covered == lessonsHeld_) return;
    lessonsHeld_ = covered;
    layer->setActive(!covered);
}

void UIManager::initByScene() {
    using M = GameData::RoundMod;
    // Each of the three modes shows exactly one of the panels 3, 5 and 6 and hides the other two.
    // The card mode also hides panalRtDown, which the other modes leave as it is. An unlisted mode
    // changes nothing.
    switch (sington->roundMod) {
        case M::basic:
            engine::setShown(startBtn, false);
            engine::setShown(panalCard3, true);
            engine::setShown(panalCard5, false);
            engine::setShown(panalCard6, false);
            break;
        case M::fangxian:
            engine::setShown(startBtn, false);
            engine::setShown(panalCard3, false);
            engine::setShown(panalCard5, true);
            engine::setShown(panalCard6, false);
            break;
        case M::kapai:
            engine::setShown(startBtn, false);
            engine::setShown(panalCard3, false);
            engine::setShown(panalCard5, false);
            engine::setShown(panalCard6, true);
            engine::setShown(panalRtDown, false);
            break;
        default:
            break;
    }
}

// The mode decides first, then the scene. Scene 9 depends on the moment: start asks with true and
// gets track 0, while playTrack asks with false and gets 1.
int UIManager::battleTrack(bool atStart) const {
    if (sington->roundMod == GameData::RoundMod::fangxian) return 3;
    if (sington->roundMod == GameData::RoundMod::kapai) return 4;
    const int sc = sington->sceneNum;
    if (atStart) return sc == 1 || sc == 9 ? 0 : 1;
    return sc == 1 ? 0 : 1;
}

void UIManager::updateNum(int which) {
    // Fetched on demand, so the counters can be updated before start has run.
    if (!sington) sington = SingtonData::getInstance();
    if (which == 3)
        engine::setLabel(showWave, std::to_string(sington->nowWave) + "/" + std::to_string(sington->allWave));
    else if (which == 2)
        engine::setLabel(showZhao, std::to_string(sington->zhaoGold));
}

void UIManager::showzi(bool red, const std::string& text, float px, float py, float pz) {
    piaoziShow(red, text, px, py, pz);
}

void UIManager::showBuzu() { showRefusal(kTooFewCoins); }

void UIManager::showRefusal(const std::string& why) {
    engine::GameObject* go = buzu.get();
    if (!go) return;
    engine::setLabel(buzu, why);
    engine::Transform* t = go->transform();
    // Tweens left from an earlier message would go on writing position and scale over the values
    // set next, so they are ended first.
    engine::tween::killTweensOf(t);
    t->setLocalPosition({0, 312, 2});
    t->setLocalScale({0.05f, 0.03f, 1});
    engine::tween::scale(t, engine::Vec3{1.5f, 1.5f, 1}, 0.2f)->setRelative();
    // Both tweens are relative to the values just set: the text rises from y 312 to 424 and its x
    // scale grows from 0.05 to 1.55.
    engine::tween::localMove(t, {0, 112, 2}, 1)->setRelative();
    // Cancels the hide of an earlier message, which would otherwise remove this one before its
    // full second is over.
    stopRoutine("buzu");
    startRoutine("buzu", buzuHide());
}

engine::Routine UIManager::buzuHide() {
    co_await engine::wait::seconds(1);
    if (engine::GameObject* go = buzu.get()) {
        // The upward move also lasts one second and may still be running, so it is ended before
        // the text is parked out of view. The object stays active; showRefusal brings it back by
        // setting its position.
        engine::tween::killTweensOf(go->transform());
        go->transform()->setLocalPosition({0, 2200, 2});
    }
}

// ---- Cooldown overlays ----

engine::GameObject* UIManager::overlayImage(int which) const {
    // Slots 1 to 3 are the skills and 4 to 6 the cards. The arrays in startTimer and runOverlays
    // follow the same order at index which - 1, so a new slot has to be added in all of these
    // places.
    switch (which) {
        case 1: return skBtn_per_1.get();
        case 2: return skBtn_per_2.get();
        case 3: return skBtn_per_3.get();
        case 4: return cardBtn_per_1.get();
        case 5: return cardBtn_per_2.get();
        case 6: return cardBtn_per_3.get();
        default: return nullptr;
    }
}

// An unknown slot has no image, which makes parentOf return null, so callers check the result.
engine::GameObject* UIManager::overlayShowContainer(int which) const { return parentOf(overlayImage(which)); }

engine::GameObject* UIManager::overlayHideContainer(int which) const {
    // Cards are hidden through their own cb_p objects; skills, and the null for an unknown slot,
    // come from the same parent that startTimer shows.
    switch (which) {
        case 4: return cb_p1_fu.get();
        case 5: return cb_p2_fu.get();
        case 6: return cb_p3_fu.get();
        default: return overlayShowContainer(which);
    }
}

void UIManager::startTimer(int which, float seconds) {
    bool* running[] = {&ifStart_sk1, &ifStart_sk2, &ifStart_sk3, &ifStart_card1, &ifStart_card2, &ifStart_card3};
    float* timers[] = {&timer_1, &timer_2, &timer_3, &timer_4, &timer_5, &timer_6};
    float* cds[] = {&cd_1, &cd_2, &cd_3, &cd_4, &cd_5, &cd_6};
    // Must come before the arrays are indexed. A valid slot then gets its full length in cds and
    // the time left in timers; starting a running slot again restarts it from the new length.
    if (which < 1 || which > 6) return;
    const auto i = static_cast<std::size_t>(which - 1);
    *cds[i] = seconds;
    *timers[i] = seconds;
    *running[i] = true;
    if (engine::GameObject* c = overlayShowContainer(which)) c->setActive(true);
}

void UIManager::runOverlays(float dt) {
    bool* running[] = {&ifStart_sk1, &ifStart_sk2, &ifStart_sk3, &ifStart_card1, &ifStart_card2, &ifStart_card3};
    float* timers[] = {&timer_1, &timer_2, &timer_3, &timer_4, &timer_5, &timer_6};
    float* cds[] = {&cd_1, &cd_2, &cd_3, &cd_4, &cd_5, &cd_6};
    for (int which = 1; which <= 6; ++which) {
        const auto i = static_cast<std::size_t>(which - 1);
        if (!*running[i]) continue;
        *timers[i] -= dt;
        // The fill is the share of time left: 6 seconds left of 8 gives 0.75. A length of zero
        // gives an empty fill instead of a division by zero. Without an image the countdown still
        // runs.
        if (engine::GameObject* img = overlayImage(which))
            if (auto* image = img->getComponent<engine::Image>())
                image->setFillAmount(*cds[i] > 0 ? *timers[i] / *cds[i] : 0);
        // Strictly below zero, so a timer that lands on exactly 0 ends on a later frame. Clearing
        // the flag makes the loop skip this slot until startTimer sets it again.
        if (*timers[i] < 0) {
            *running[i] = false;
            if (engine::GameObject* c = overlayHideContainer(which)) c->setActive(false);
        }
    }
}

// ---- Speed, pause, sound ----

void UIManager::clSpeed() {
    playSound(25);
    // The cycle goes on from the speed the battle runs at: steps that resume
    // at 1, and the start, leave the stored speed apart from what is seen.
    const float running = engine().time().timeScale();
    // A reference, so the new step is stored in the singleton, where cha_pasue finds it when the
    // game resumes.
    float& s = sington->timescal;
    if (running > 0) s = running;
    // The steps go 1, 1.5, 2 and back to 1; any other speed, such as 1.2, goes to 1. Exact
    // comparison works because a float holds 1, 1.5 and 2 exactly.
    if (s == 1.0f) s = 1.5f;
    else if (s == 1.5f) s = 2.0f;
    else s = 1.0f;
    engine::setLabel(btnSpeed, speedText(s));
    engine().time().setTimeScale(s);
}

void UIManager::showSpeed() {
    // While paused the label keeps the speed the battle last ran at.
    const float running = engine().time().timeScale();
    // Comparing with the last speed shown avoids building and setting the text on each frame.
    if (running <= 0 || running == shownSpeed_) return;
    shownSpeed_ = running;
    engine::setLabel(btnSpeed, speedText(running));
}

void UIManager::cl_puase() {
    playSound(25);
    // Stops time without touching timescal, which cha_pasue needs to restore the speed. Showing
    // puaseAll also makes holdLessons hide the lesson layer.
    engine().time().setTimeScale(0);
    engine::setShown(puaseAll, true);
}

void UIManager::cha_pasue() {
    playSound(26);
    engine().time().setTimeScale(sington->timescal);
    engine::setShown(puaseAll, false);
}

void UIManager::EffOn() {
    // The handler is named after the button pressed, not after the result: the "on" button passes
    // false as the new setting, and EffOff passes true.
    setSoundSwitch(sington->mysaveData.canPlayEffect, false, effOn, effOff);
    playSound(26);
}

void UIManager::EffOff() {
    setSoundSwitch(sington->mysaveData.canPlayEffect, true, effOn, effOff);
    playSound(26);
}

void UIManager::MusicOn() {
    stopAllMusic();
    setSoundSwitch(sington->mysaveData.canPlayBGM, false, musiOn, musiOff);
    playSound(26);
}

void UIManager::MusicOff() {
    sington->mysaveData.canPlayBGM = true;  // the player plays the music only while it is on
    playTrack();
    setSoundSwitch(sington->mysaveData.canPlayBGM, true, musiOn, musiOff);
    playSound(26);
}

// Used when the music is turned back on and when the battle is started by button, so it asks for
// the track with atStart false.
void UIManager::playTrack() { playBgm(battleTrack(false)); }

void UIManager::cl_ps_bing_lf() {
    if (ps_cao_bing_right)
        if (auto* b = ps_cao_bing_right->getComponent<engine::Button>()) b->setInteractable(false);
    if (ps_cao_bing_left)
        if (auto* b = ps_cao_bing_left->getComponent<engine::Button>()) b->setInteractable(true);
    sington->mysaveData.bingTypeLeft = true;
}

void UIManager::cl_ps_bing_rt() {
    if (ps_cao_bing_right)
        if (auto* b = ps_cao_bing_right->getComponent<engine::Button>()) b->setInteractable(true);
    if (ps_cao_bing_left)
        if (auto* b = ps_cao_bing_left->getComponent<engine::Button>()) b->setInteractable(false);
    sington->mysaveData.bingTypeLeft = false;
}

void UIManager::startGame1() {
    playTrack();
    // Without a spawn manager the music, the sound and the hiding of the button still happen; just
    // the hero and spawn calls are skipped.
    if (SpawnManager* s = spm.get()) s->CtrlHeroStand();
    playSound(30);
    if (SpawnManager* s = spm.get()) s->startGuaiUp();
    engine::setShown(startBtn, false);
}

void UIManager::ondClickNT() {
    if (SpawnManager* s = spm.get()) s->OnClickNX();
}

// ---- Perk pick ----

void UIManager::delaySHowSOne() { startRoutine(delayOpenSanOne(0.1f)); }

engine::Routine UIManager::delayOpenSanOne(float t) {
    co_await engine::wait::seconds(t);
    showSanOne();
}

void UIManager::showSanOne() {
    if (engine::GameObject* go = sanOneUI.get()) {
        engine::Transform* t = go->transform();
        t->setLocalPosition({0, 0, 0});
        // Position and scale are set again on each opening, so the punch starts from 1.6 even if
        // an earlier one was cut short. The deal below runs even when the panel is missing.
        t->setLocalScale({1.6f, 1.6f, 1.6f});
        engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    }
    sanOneDeal();
}

// ---- Operations kept for the scene that do nothing ----

void UIManager::showKulou(int /*which*/, bool /*show*/) {}
void UIManager::shutBigEff() {}
void UIManager::showBigEff(int /*kind*/, float /*x*/, float /*y*/, float /*z*/, int /*n*/) {}
void UIManager::onHero4_skill() {}
void UIManager::updateHeroLogo(int /*slot*/, GameData::HeroType /*ht*/) {}

// ---- Background lobby load ----

void UIManager::LoadScenes() { startRoutine("LoadScenes", loadLobby()); }

engine::Routine UIManager::loadLobby() {
    engine::Engine& e = engine();
    async = e.scenes().loadSceneAsync(scenceName);
    // Keeps the loaded scene from taking over by itself. Progress then stops at about 0.9, which
    // is why the loop below treats 0.9 as 100. This routine does not switch activation on.
    async->setAllowSceneActivation(false);
    int shown = 0;
    while (shown < 100) {
        progress = async->progress() >= 0.9f ? 100 : static_cast<int>(async->progress() * 100);
        // The shown count climbs by one per frame towards the real progress, so even an instant
        // load takes 100 frames. At a progress of 0.42 it climbs to 42 and then waits for more.
        while (shown < progress) {
            ++shown;
            co_await engine::wait::nextFrame();
        }
        // Once the count has caught up the inner loop no longer yields. Without this wait an
        // unfinished load would keep the outer loop spinning inside a single frame.
        if (shown < 100) co_await engine::wait::nextFrame();
    }
    // Holds the end back until at least `time` seconds have passed since start set startTime,
    // however fast the load was. The captured e lives in the coroutine's frame, which lasts
    // through the wait.
    co_await engine::wait::until([this, &e] { return e.time().time() - startTime >= time; });
    sington->iffish = true;
    engine::log::debug("加载完成 ······~~~~~~~~~~~~~~~");
}

// ---- Developer log ----

void UIManager::onClick_4() {
    // Needs start to have run, as sington is used without a check. The keys are listed as pointers
    // so that the strings are not copied.
    for (GameData::HeroType ht : {GameData::HeroType::Qishi, GameData::HeroType::Dilong}) {
        for (const std::string* key : {&GameData::sk_zd_id, &GameData::sk_zd_lv, &GameData::sk_zd_name,
                                       &GameData::sk_zd_show_df, &GameData::sk_zd_show_up, &GameData::sk_zd_shuo,
                                       &GameData::sk_zd_xishu})
            engine::log::info(*key + ": " + sington->getSkillData(ht, lev, type, *key));
    }
}
