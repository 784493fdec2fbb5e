// Pre-battle panel: opening for a level, page and difficulty tabs, the
// difficulty covers, tips and closing.
#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/TextsNames.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/WarConfig.h"
#include "lobby/tiaozhan.h"

namespace {

// Entry r - 1 of a per-level list; levels outside the list read as locked.
int levelEntry(const std::vector<int>& list, int r) {
    if (r < 1 || r > static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(r - 1)];
}

}  // namespace

// Caches the save singleton and the audio manager, on which the other methods rely.
void WarConfig::awake() {
    sington = SingtonData::getInstance();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void WarConfig::start() {
    // Both lookups are repeated where awake left nothing, because the next lines dereference
    // sington without a check.
    if (!sington) sington = SingtonData::getInstance();
    if (!audio_m.get())
        audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    const QiyData& q = sington->mysaveData.qySaoVd;
    // The video button stays while opens remain: 2 of 3 shows it, 3 of 3 hides it.
    engine::setShown(btnSaoVedio, q.numOpen < q.numMax);
}

void WarConfig::playSound(int number) {
    // Without an audio manager the click is silent rather than a crash, so handlers may call this
    // unconditionally.
    if (auto* a = audio_m.get()) a->playEffct(number);
}

void WarConfig::palyAu() { playSound(26); }

bool WarConfig::isCardMode() const { return sington->roundMod == GameData::RoundMod::kapai; }

// Counterpart of showBuidRow: the card row and the building row exclude each other, so each method
// hides what the other shows. The three refresh calls run after the row is visible.
void WarConfig::showCardRow() {
    engine::setShown(selCard, true);
    engine::setShown(selBuid, false);
    engine::setShown(showBuid, false);
    upCardState();
    setLkZuan();
    setCardByCfg();
}

void WarConfig::showBuidRow() {
    engine::setShown(selCard, false);
    engine::setShown(showBuid, false);
    engine::setShown(selBuid, true);
}

void WarConfig::showFixedHand() {
    const std::vector<int>& hand = fixedHand(sington->sceneNum, sington->roundNum);
    // Stops at the shorter of the two lists. With a hand of 3 and 5 slots, slots 3 and 4 keep the
    // pictures they had.
    for (std::size_t i = 0; i < hand.size() && i < lsCardWton.size(); ++i)
        engine::setPicture(lsCardWton[i], CommonSet::getCardLogo(hand[i]));
}

// Expects sceneNum, roundNum and roundMod to be set in the singleton beforehand; they alone decide
// what the panel shows. Scene 9 and scenes 1 and 2 have their own branches, and another scene gets
// just the common labels.
void WarConfig::comBtnRd() {
    using M = GameData::RoundMod;
    if (sington == nullptr) sington = SingtonData::getInstance();
    SingtonData& s = *sington;
    // Brings the panel back from kParkedPos, where chaWc leaves it; it is moved, not deactivated.
    transform()->setLocalPosition({0, 0, 0});
    engine::setShown(btnKp, false);  // only with the recruit lesson
    s.reInitGameData(s.sceneNum, s.roundNum, s.roundMod);
    engine::setLabel(guoguanText, CommonSet::getTxtMod(s.roundMod));
    engine::setLabel(guoguanTitle, CommonSet::getTitleMod(s.roundMod));

    const int r = s.roundNum;
    if (s.sceneNum == 9) {
        std::string name;
        // Rounds count from 1, the name list from 0. A round outside the list leaves the title
        // with its prefix alone.
        if (r >= 1 && r <= static_cast<int>(GameData::tzNames.size()))
            name = GameData::tzNames[static_cast<std::size_t>(r - 1)];
        engine::setLabel(dayRd, "挑战：" + name);
        initWCByRd();
        upHerShowLv();
        if (s.roundMod == M::fangxian) showBuidRow();
        else showCardRow();
        tabReset();
        s.degree = GameData::EasyLv::com;
        upSao(s.ifGameNew);
    } else if (s.sceneNum == 2 || s.sceneNum == 1) {
        const bool ch1 = s.sceneNum == 1;
        // Scene 1 with round 4 gives "远古神殿   第4天".
        engine::setLabel(dayRd, std::string(ch1 ? "远古神殿   第" : "熔岩神殿   第") + std::to_string(r) + "天");
        initWCByRd();
        upHerShowLv();
        if (s.roundMod == M::fangxian) {
            showBuidRow();
            if (ch1) {
                // The building picker is initialised after its row is shown, and in scene 1 alone;
                // a missing object or component skips the step.
                if (auto* go = selBuid.get())
                    if (auto* mgr = go->getComponent<SelBuidMgr>()) mgr->doInit();
                // The recruit lesson needs both its saved flag and round 4. The hint is then moved
                // onto btnKp, so the two must be shown and hidden together.
                const bool ne4 = s.mysaveData.ifTchNe4 && r == 4;
                engine::setShown(tchNe41, ne4);
                engine::setShown(btnKp, ne4);
                if (ne4)
                    if (tchNe41.get() && btnKp.get())
                        tchNe41->transform()->setPosition(btnKp->transform()->position());
                // Needs ifTchNe4 cleared while ne4 needs it set, so this branch never shows both
                // hints at once.
                engine::setShown(tchNe51, !s.mysaveData.ifTchNe4 && s.mysaveData.ifTchNe5);
            }
        } else {
            showCardRow();
            if (s.roundMod == M::kapai) {
                // Card mode plays a given hand. It is painted after showCardRow, so it replaces
                // any pictures that call put in the slots.
                unlockCdImg(ch1 ? 5 : 7);
                showFixedHand();
            }
        }
        tabReset();
        s.degree = GameData::EasyLv::com;
        upDropBylv();
        // One-time flag: it is cleared and saved on the first scene 1 opening with at least three
        // unlocked heroes. With two heroes it stays set for a later opening.
        if (ch1 && s.mysaveData.ifTchCfgHer3 && s.getUnlockHeroNum() > 2) {
            s.mysaveData.ifTchCfgHer3 = false;
            s.SaveMyData();
        }
    }
    engine::setShown(showGet, false);
}

// The degree is stored before upDropBylv, here and in the three difficulty handlers. That call
// takes no argument, so it can learn the chosen tab just from stored state; keep this order.
void WarConfig::tabReset() {
    sington->degree = GameData::EasyLv::com;
    upDropBylv();
    upLockDegre();
    clBtnMod();  // the mode page first
    showDegree(GameData::EasyLv::com);
}

// Each tab is a pair of buttons, plain and selected (the name ending in s), of which one is
// visible. Being silent, this can also serve tabReset on opening.
void WarConfig::clBtnMod() {
    engine::setShown(upMod, true);
    engine::setShown(upRewad, false);
    engine::setShown(btnMod, false);
    engine::setShown(btnMods, true);
    engine::setShown(btnRewd, true);
    engine::setShown(btnRewds, false);
}

void WarConfig::clBtnRewd() {
    engine::setShown(upMod, false);
    engine::setShown(upRewad, true);
    engine::setShown(btnMod, true);
    engine::setShown(btnMods, false);
    engine::setShown(btnRewd, false);
    engine::setShown(btnRewds, true);
    playSound(26);
}

// Switches the pictures only; callers store the degree themselves. For hard, btnNan hides and
// btnNans shows, while the other two tabs show their plain button.
void WarConfig::showDegree(GameData::EasyLv d) {
    using D = GameData::EasyLv;
    engine::setShown(btnCom, d != D::com);
    engine::setShown(btnComs, d == D::com);
    engine::setShown(btnNan, d != D::hard);
    engine::setShown(btnNans, d == D::hard);
    engine::setShown(btnDiyu, d != D::diyu);
    engine::setShown(btnDiyus, d == D::diyu);
}

void WarConfig::clDegCom() {
    showDegree(GameData::EasyLv::com);
    sington->degree = GameData::EasyLv::com;
    upDropBylv();
}

void WarConfig::clDegNan() {
    showDegree(GameData::EasyLv::hard);
    sington->degree = GameData::EasyLv::hard;
    upDropBylv();
    playSound(26);
}

void WarConfig::clDegDiyu() {
    showDegree(GameData::EasyLv::diyu);
    sington->degree = GameData::EasyLv::diyu;
    upDropBylv();
    playSound(26);
}

// True puts the cover on, false takes it off.
void WarConfig::setLockDegre(bool nanLocked, bool diyuLocked) {
    engine::setShown(lockNan, nanLocked);
    engine::setShown(lockDiyu, diyuLocked);
}

// Scenes 1 and 2 read unlock lists per level, while the other scenes read one progress number per
// round.
void WarConfig::upLockDegre() {
    const SaveData& sv = sington->mysaveData;
    const int r = sington->roundNum;
    if (sington->sceneNum == 1 || sington->sceneNum == 2) {
        const bool ch1 = sington->sceneNum == 1;
        const bool passed = ch1 ? sv.ifPassCom_1 : sv.ifPassCom_2;
        const int lv1 = ch1 ? sv.unlock_sc1_lv1 : sv.unlock_sc2_lv1;
        const std::vector<int>& hard = ch1 ? sv.unlock_sc1_lv2 : sv.unlock_sc2_lv2;
        const std::vector<int>& hell = ch1 ? sv.unlock_sc1_lv3 : sv.unlock_sc2_lv3;
        // A passed chapter opens hard on every level, but hell still depends on the level's own
        // entry below. If not passed and lv1 is 0, both are covered. Otherwise hard also needs its
        // entry: with hard = {1, 1, 0}, round 3 stays covered.
        if (passed) {
            engine::setShown(lockNan, false);
        } else if (lv1 == 0) {
            setLockDegre(true, true);
            return;
        } else {
            engine::setShown(lockNan, levelEntry(hard, r) <= 0);
        }
        engine::setShown(lockDiyu, levelEntry(hell, r) <= 0);
        return;
    }
    // There are four progress fields, so any other round returns early and leaves the covers as
    // they were.
    if (r < 1 || r > 4) return;
    const int degrees[4] = {sv.degreeTz1, sv.degreeTz2, sv.degreeTz3, sv.degreeTz4};
    const int d = degrees[r - 1];
    // Progress 0 covers both, 1 opens hard, 2 or more opens hell too.
    if (d <= 0) setLockDegre(true, true);
    else if (d == 1) setLockDegre(false, true);
    else setLockDegre(false, false);
}

void WarConfig::chaTipsKapai() { engine::setShown(tipKapai, false); }
void WarConfig::chaTipsCfgHero() { engine::setShown(tipCfgHero, false); }
void WarConfig::chaTipsCfgCard() { engine::setShown(tipCfgCard, false); }

// Hides the pop-ups first, then parks the panel, so that none of them is still open when comBtnRd
// brings it back.
void WarConfig::chaWc() {
    engine::setShown(showBing, false);
    engine::setShown(showHero_m3, false);
    engine::setShown(showHero, false);
    engine::setShown(tipKapai, false);
    engine::setShown(tipCfgCard, false);
    engine::setShown(tipCfgHero, false);
    playSound(26);
    transform()->setPosition(kParkedPos);
    // Scene 9 was entered from the challenge list, which is initialised again on return.
    if (sington->sceneNum == 9)
        if (auto* go = uiTiaozh.get())
            if (auto* tz = go->getComponent<tiaozhan>()) tz->doInit();
    sington->SaveMyData();
}
