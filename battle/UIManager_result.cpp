// Result flow: the victory and defeat panels, the progress a victory writes,
// leaving the battle, and the three video offers with their rewards.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/BattleRewardHook.h"
#include "core/GameTags.h"
#include "core/PicsResult.h"
#include "core/SingtonData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"

namespace {

// Accepts a null object or one without a button, so the reward methods can pass unset references
// straight in.
void setInteractable(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->getComponent<engine::Button>()) b->setInteractable(on);
}

// A per-level state of the save record; a level beyond the list reads and
// writes `spare`, which the caller owns and drops.
int& levelState(std::vector<int>& list, int level, int& spare) {
    // Levels count from 1: level 3 lives at index 2, while level 0 and a level past the end both
    // go to the spare.
    if (level < 1 || level > static_cast<int>(list.size())) {
        // Cleared on each use, so a level without an entry reads as shut.
        spare = 0;
        return spare;
    }
    return list[static_cast<std::size_t>(level - 1)];
}

}  // namespace

void UIManager::showSuccess(bool sucess, bool ifshow) {
    // Runs before both checks below, so a preparing call or an ignored second victory resets the
    // wave too.
    if (sucess) sington->nowWave = 1;
    if (!ifshow) {
        if (engine::GameObject* panel = uiSuccess.get()) {
            panel->setActive(true);
            // The panel is made active but parked 3000 units up, and resultShown_ is not touched.
            // A later call with ifshow true therefore still opens the result, and openResultPanel
            // moves the panel back to the centre.
            panel->transform()->setLocalPosition({0, 3000, 0});
        }
        return;
    }
    // One result per battle: a second ending (a late defeat after the victory,
    // or the delayed victory after a defeat) is ignored.
    if (resultShown_) {
        engine::log::info("result already shown");
        return;
    }
    // Set before either panel is built, so a further ending raised meanwhile is turned away. Only
    // RewardFuhuo clears it again.
    resultShown_ = true;
    if (sucess) showVictory();
    else showDefeat();
}

void UIManager::openResultPanel() {
    if (engine::GameObject* panel = uiSuccess.get()) {
        panel->setActive(true);
        panel->transform()->setLocalPosition({0, 0, 0});
    }
}

// Builds the victory screen. The progress is written by handSuccessData before succedShow runs, so
// the panel is filled after stars and unlocks have changed. The winning flag is set first because
// the reward methods decide by it.
void UIManager::showVictory() {
    const bool chapter2 = sington->sceneNum == 2;
    const bool firstLevel = sington->sceneNum == 1 && sington->roundNum == 1;
    resultWin_ = true;
    if (SpawnManager* s = spm.get()) s->OnSuc();
    openResultPanel();
    engine::setShown(suc_show2, chapter2);
    engine::setShown(sucBg2, chapter2);
    // Each scene other than chapter 2 uses the first set of pictures, including challenge scene 9.
    engine::setShown(suc_show1, !chapter2);
    engine::setShown(sucBg1, !chapter2);
    engine::setShown(fail_show, false);
    stopAllMusic();
    playSound(14);
    handSuccessData();
    succedShow(1);
    engine::setShown(btnsFail, false);
    engine::setShown(btnsSuc, true);
    if (firstLevel) {
        firstLevelVictory();
        // Leaving here keeps the automatic video below from playing over the first level's
        // tutorial.
        return;
    }
    if (sington->endVedio && engine().findWithTag(GameData::tagGromo) && videoReady()) {
        showVideo(0);
        sington->SaveMyData();
    }
}

// Two save flags steer this. ifTchNe1 guards the one-time gift of the sniper, and ifTchNe2 decides
// whether the victory buttons give way to the next tutorial panel.
void UIManager::firstLevelVictory() {
    SaveData& sv = sington->mysaveData;
    if (sv.ifTchNe1) {
        // The tutorial's first victory brings the sniper into the line-up.
        sv.ifTchNe1 = false;
        const auto sniper = GameData::HeroType::Jujishou;
        // A sniper that is already unlocked is left alone, so its level is not put back to 1.
        if (SavedHeroMsg* m = sington->s_dataObj(sniper); m && !m->unLock) {
            m->unLock = true;
            m->hero_lv = 1;
            sington->setHeroIns(1, sniper);
        }
        // The search keeps the list free of duplicates when the sniper is already there.
        if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), sniper) == sv.lsUnlockHero.end())
            sv.lsUnlockHero.push_back(sniper);
        // The sniper joins only a line-up of at most two heroes: two entries become three, while
        // three stay as the player chose them.
        if (sv.lsHandHeroCfg.size() <= 2 &&
            std::find(sv.lsHandHeroCfg.begin(), sv.lsHandHeroCfg.end(), sniper) == sv.lsHandHeroCfg.end())
            sv.lsHandHeroCfg.push_back(sniper);
        sington->SaveMyData();
    }
    if (sv.ifTchNe2) {
        // The buttons are hidden so the player cannot leave before the tutorial panel, which
        // follows after 2 seconds.
        engine::setShown(btnsSuc, false);
        delayshowNe2();
    } else {
        engine::setShown(btnsSuc, true);
    }
}

void UIManager::showDefeat() {
    SaveData& sv = sington->mysaveData;
    const bool chapter2 = sington->sceneNum == 2;
    const bool firstLevel = sington->sceneNum == 1 && sington->roundNum == 1;
    resultWin_ = false;
    // The first defeat ever shows an extra hint. The flag is saved at once, so leaving the game on
    // this screen does not bring the hint back.
    if (!sv.ifHaveFail) {
        sv.ifHaveFail = true;
        sington->SaveMyData();
        engine::setShown(showTchFail, true);
    }
    openResultPanel();
    engine::setShown(suc_show1, false);
    engine::setShown(suc_show2, false);
    if (engine::GameObject* f = fail_show.get()) {
        f->setActive(true);
        if (auto* img = f->getComponent<engine::Image>())
            img->setSprite(chapter2 ? GameData::posFailSc2 : GameData::posFailSc1);
    }
    engine::setShown(sucBg2, chapter2);
    engine::setShown(sucBg1, !chapter2);
    stopAllMusic();
    playSound(15);
    if (SpawnManager* s = spm.get()) s->OffAllHero();
    succedShow(0);
    engine::setShown(btnsFail, true);
    engine::setShown(btnsSuc, false);
    showDefeatOffers(firstLevel);
}

// Chooses which buttons a defeat offers. The single revive is used up when it is offered, not when
// it is taken: the first normal defeat shows home and revive, the next one home and retry.
// Tutorial defeats offer no revive and do not use it up, and kapai mode never offers one.
void UIManager::showDefeatOffers(bool firstLevel) {
    // Children of the defeat row: home, retry, revive, reward again.
    engine::GameObject* group = btnsFail.get();
    const bool tutorial = sington->mysaveData.ifTchNe1;
    if (tutorial && firstLevel) {
        setChildrenShown(group, false, false, false, true);
    } else if (tutorial) {
        setChildrenShown(group, true, true, false, false);
    } else if (sington->canReborn && sington->roundMod != GameData::RoundMod::kapai) {
        setChildrenShown(group, true, false, true, false);
        sington->canReborn = false;
    } else {
        setChildrenShown(group, true, true, false, false);
        sington->canReborn = false;
    }
    // Runs last so that the challenge scene overrides whatever the branches above have set.
    if (sington->sceneNum == 9) setChildrenShown(group, true, false, false, true);
}

void UIManager::setChildrenShown(engine::GameObject* group, bool c0, bool c1, bool c2, bool c3) {
    if (!group) return;
    const bool on[] = {c0, c1, c2, c3};
    engine::Transform* t = group->transform();
    // A row with fewer than four children is filled as far as it goes, and children past the
    // fourth keep their state.
    for (int i = 0; i < 4 && i < t->childCount(); ++i) t->getChild(i)->gameObject()->setActive(on[i]);
}

void UIManager::delyShowSc(int ifSuc) { startRoutine(delayResult(ifSuc)); }

// showSuccess checks for an earlier result only after the 3 seconds, so an ending shown during the
// wait wins and this one is dropped.
engine::Routine UIManager::delayResult(int ifSuc) {
    co_await engine::wait::seconds(3);
    showSuccess(ifSuc != 0, true);
}

void UIManager::handSuccessData() {
    // The progress of one victory is written once.
    if (victoryPaid_) return;
    switch (sington->sceneNum) {
        case 9: handChallenge(); break;
        case 1: handChapter1(); break;
        case 2: handChapter2(); break;
        // Leaves before the flag is set, so a scene outside these three writes nothing and saves
        // nothing.
        default: return;
    }
    // RewardFuhuo does not clear this flag, unlike resultShown_.
    victoryPaid_ = true;
    sington->SaveMyData();
}

void UIManager::handChallenge() {
    SaveData& sv = sington->mysaveData;
    sington->upJobFishData(11);
    // The save record has separate fields for each challenge, so these tables let the round number
    // pick them: round 2 uses stateTz2 and degreeTz2.
    int* states[] = {&sv.stateTz1, &sv.stateTz2, &sv.stateTz3, &sv.stateTz4};
    int* degrees[] = {&sv.degreeTz1, &sv.degreeTz2, &sv.degreeTz3, &sv.degreeTz4};
    const int k = sington->roundNum;
    // Checked before the tables are indexed, since any other round would read past them.
    if (k < 1 || k > 4) return;
    int& st = *states[k - 1];
    // Only states 1 and 3 move on, to 2 and 4. Any other state stays, so repeating a won challenge
    // changes nothing.
    if (st == 1) st = 2;
    else if (st == 3) st = 4;
    const int d = static_cast<int>(sington->degree);
    int& dg = *degrees[k - 1];
    // The saved difficulty rises only when it is the one just beaten. With 1 saved, a win at 1
    // gives 2, and a win at 0 leaves 1.
    if (dg == d) dg = d + 1;
}

namespace {

// One chapter's levels in the save record, and where chapter 1 differs.
struct ChapterLevels {
    // The reference members point straight into the save record, so winLevel's changes land there
    // without copying back. The struct is built for one call and must not outlive that record.
    int& unlocked;            // normal levels won so far
    std::vector<int>& hard;   // per level: 0 shut, 1 open, 2 won
    std::vector<int>& hell;
    bool& passed;             // every normal level won
    int lastLevel;
    int* nextChapter;         // opened when the chapter is passed, when there is one
    bool replaysOpen;         // a replayed normal win opens hard, a replayed hard win opens hell
};

// The stars and unlocks that a victory on this level of the chapter earns.
void winLevel(SingtonData& s, const ChapterLevels& ch) {
    SaveData& sv = s.mysaveData;
    // A level beyond the lists keeps its states here for this win only.
    int spareHard = 0;
    int spareHell = 0;
    int& hard = levelState(ch.hard, s.roundNum, spareHard);
    int& hell = levelState(ch.hell, s.roundNum, spareHell);
    switch (s.degree) {
        case GameData::EasyLv::com:
            // In a passed chapter a normal win brings no star and does not move the level counter.
            // At most it opens the hard level.
            if (ch.passed) {
                if (ch.replaysOpen && hard == 0) hard = 1;
                break;
            }
            // A first win earns the star and counts the level. A replay earns neither and opens
            // hard only from 0, so a hard level already won keeps its 2.
            if (s.ifGameNew) {
                sv.xingNum += 1;
                ch.unlocked += 1;
                s.ifShowXianEff = true;
                hard = 1;
            } else {
                s.ifShowXianEff = false;
                if (hard == 0) hard = 1;
            }
            // In chapter 1, winning with 24 levels counted gives 25 and passes the chapter.
            if (ch.unlocked == ch.lastLevel) {
                ch.passed = true;
                // Zero levels won marks the next chapter as open. The passed check above keeps
                // later wins from getting here, so progress made in that chapter is not set back
                // to 0.
                if (ch.nextChapter) *ch.nextChapter = 0;
            }
            break;
        case GameData::EasyLv::hard:
            // Only the step from open to won pays: state 1 becomes 2 with one star and opens hell.
            // A second win finds 2 and earns no star.
            if (hard == 1) {
                sv.xingNum += 1;
                hard = 2;
                hell = 1;
            } else if (ch.replaysOpen) {
                hard = 2;
                // Opened only from 0, so a hell level already won does not fall back to 1.
                if (hell == 0) hell = 1;
            }
            break;
        case GameData::EasyLv::diyu:
            // Pays one star on the first win; a shut or already won level is left as it is.
            if (hell == 1) {
                hell = 2;
                sv.xingNum += 1;
            }
            break;
    }
}

}  // namespace

void UIManager::handChapter1() {
    SaveData& sv = sington->mysaveData;
    if (sington->roundNum == 2) sv.ifTeach12 = false;
    // Chapter 1 has 25 levels, and passing it opens chapter 2 through that chapter's own level
    // counter.
    winLevel(*sington, {sv.unlock_sc1_lv1, sv.unlock_sc1_lv2, sv.unlock_sc1_lv3, sv.ifPassCom_1, 25,
                        &sv.unlock_sc2_lv1, true});
}

void UIManager::handChapter2() {
    SaveData& sv = sington->mysaveData;
    // Chapter 2 has 35 levels, no chapter after it, and replays that open nothing extra for hard
    // and hell.
    winLevel(*sington, {sv.unlock_sc2_lv1, sv.unlock_sc2_lv2, sv.unlock_sc2_lv3, sv.ifPassCom_2, 35, nullptr,
                        false});
}

void UIManager::reGame(bool ifsucees) {
    engine::setShown(uiSuccess, false);
    engine().time().setTimeScale(1);
    // After a victory the next round counts as a replay, so a normal win there gives no second
    // star.
    if (ifsucees) sington->ifGameNew = false;
    // The data is reset before the scene loads, so the new battle starts from the fresh values.
    sington->reInitGameData(sington->sceneNum, sington->roundNum, sington->roundMod);
    engine().scenes().loadScene("Battle2");
}

void UIManager::backMainScene() {
    engine().time().setTimeScale(1);
    sington->backToRoundAfter();
    engine().scenes().loadScene("0508");
}

// Shared by the three offers. Without a loaded video only the click sound plays and the button
// stays usable. Otherwise the button is disabled before the video starts, so it cannot be pressed
// twice. No reward is paid here; that happens in rewardTiao, rewardFail and RewardFuhuo.
void UIManager::videoButton(int videoType, engine::GameObject* button) {
    playSound(26);
    if (!engine().findWithTag(GameData::tagGromo) || !videoReady()) return;
    setInteractable(button, false);
    showVideo(videoType);
    sington->SaveMyData();
}

void UIManager::clGetDoubl() { videoButton(videoReward::kDoubleVictory, btnVedio.get()); }
void UIManager::clDoubleFail() { videoButton(videoReward::kDefeatReward, btnFailReward.get()); }
void UIManager::clRebornGm() { videoButton(videoReward::kRevive, btnFailReborn.get()); }

void UIManager::rewardTiao() {
    // The doubled victory reward is paid once, and only after a victory.
    if (tiaoPaid_ || !resultShown_ || !resultWin_) return;
    // Set before paying, so a repeated call stops at the check above.
    tiaoPaid_ = true;
    playSound(71);
    setInteractable(btnVedio.get(), false);
    succedRewardTiao();
}

// Pays only on a shown defeat and only once. A revive does not clear failPaid_, so a second defeat
// on the same screen pays nothing more.
void UIManager::rewardFail() {
    if (failPaid_ || !resultShown_ || resultWin_) return;
    failPaid_ = true;
    playSound(71);
    setInteractable(btnFailReward.get(), false);
    succedRewardFail();
}

// Puts a lost battle back in motion: time, heroes, crystal, the spawner's victory check and the
// music. The panel is parked out of view rather than switched off, ready for the next ending.
void UIManager::RewardFuhuo() {
    // A revive only leaves a defeat on screen.
    if (!resultShown_ || resultWin_) return;
    playSound(71);
    setInteractable(btnFailReborn.get(), false);
    engine().time().setTimeScale(sington->timescal);
    if (engine::GameObject* panel = uiSuccess.get()) panel->transform()->setLocalPosition({0, 3000, 0});
    if (sington->roundMod != GameData::RoundMod::kapai)
        if (SpawnManager* s = spm.get()) s->onLineCfgHero();
    crystalReborn();
    // Only fangxian mode has its build panel restored.
    if (sington->roundMod == GameData::RoundMod::fangxian) rebornBuild();
    if (SpawnManager* s = spm.get()) s->reArmVictory();
    // showDefeat stopped all music, so the battle track is resumed here, provided the saved
    // setting allows music.
    if (sington->mysaveData.canPlayBGM) resumeBgm(battleTrack(false));
    // Allows the next ending to be shown. It also makes a repeated revive call return at the first
    // check.
    resultShown_ = false;
}
