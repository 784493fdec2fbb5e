/*
 * Draws the three skills of one hero from the save data and raises their levels, for stones or for
 * a watched video. resetUi picks the hero in `ht` and redraws everything; openSure stores the
 * chosen skill in `sktp` and opens the confirmation. clUpSure and rewardVideo then upgrade
 * whatever `ht` and `sktp` name at that moment. Levels are changed in place through levelRef and
 * written out by SaveMyData.
 */
#include "lobby/heroSkillMgr.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "core/PicsSkills.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "lobby/HondMgr.h"
#include "lobby/UISetting.h"
#include "lobby/UseOnceUi.h"
#include "lobby/skillShow.h"

namespace {

void put(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* x = t.get()) x->setText(s);
}

void showText(const engine::Ref<engine::Text>& t, bool on) {
    if (engine::Text* x = t.get()) x->gameObject()->setActive(on);
}

// The price of the next level: 30 stones at level 3. A level of 0 is priced like level 1, at 10.
int cost(int lv) { return std::max(lv, 1) * 10; }

}  // namespace

SingtonData* heroSkillMgr::sd() {
    // Fetched on demand, so resetUi and the click handlers work even before start() has run.
    if (!sington) sington = SingtonData::getInstance();
    return sington;
}

void heroSkillMgr::play(int n) {
    if (!audio)
        audio = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    if (AudioManager* a = audio.get()) a->playEffct(n);
}

void heroSkillMgr::start() {
    sington = SingtonData::getInstance();
    audio = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    if (!uim)
        if (engine::GameObject* c = engine().find("Canvas")) uim = c->getComponent<UISetting>();
    engine::setShown(showInfo, false);
    engine::setShown(showSure, false);
    for (const ObjRef* r : {&upQuan1, &upQuan2, &upQuan3}) engine::setShown(*r, false);
    SaveData& sv = sington->mysaveData;
    // The hint opens once: the flag is cleared here and the save below makes that last.
    if (sv.ifTchNe8) {
        engine::setShown(tchSkShow, true);
        sv.ifTchNe8 = false;
    }
    sington->SaveMyData();
}

int& heroSkillMgr::levelRef(int kind) {
    // The reference points into the saved hero record, so writing through it changes the save
    // data. `ht` must have a record, as the pointer is used unchecked; any kind other than 0 and 1
    // means the main skill.
    SavedHeroMsg& m = *sd()->s_dataObj(ht);
    return kind == 0 ? m.skill_1_lv : kind == 1 ? m.skill_2_lv : m.skill_3_lv;
}

int heroSkillMgr::skillLevel(int kind) { return levelRef(kind); }

void heroSkillMgr::resetUi(int h) {
    // A confirmation or info opened for another hero does not carry over.
    if (static_cast<GameData::HeroType>(h) != ht) {
        engine::setShown(showSure, false);
        engine::setShown(showInfo, false);
    }
    ht = static_cast<GameData::HeroType>(h);
    SavedHeroMsg& m = *sd()->s_dataObj(ht);
    // Unlocks first, so the badges read this redraw's state.
    if (ht == GameData::HeroType::Qishi) {
        // Qishi has both passives from the start, the others at hero levels 10 and 30: at level 12
        // the first is open and the second locked. The flags are worked out again on every redraw.
        m.canBd1 = m.canBd2 = true;
    } else {
        m.canBd1 = m.hero_lv >= 10;
        m.canBd2 = m.hero_lv >= 30;
    }
    if (UISetting* u = uim.get()) {
        if (HondMgr* hd = u->hdMgr ? u->hdMgr->getComponent<HondMgr>() : nullptr) hd->upAllSkStat();
        u->upHondHero();
    }
    // All pips go grey first because the loop below only lights them; without this, going from a
    // level 5 skill to a level 2 one would leave old pips lit.
    for (auto* row : {&lsQsk1, &lsQsk2, &lsQmsk})
        for (const ImageRef& pip : *row)
            if (engine::Image* i = pip.get()) i->setSprite(GameData::skQhui);

    struct Row {
        const ImageRef* logo;
        const ObjRef* btn;
        const TextRef *txNot, *txUp;
        std::array<ImageRef, 6>* pips;
        bool unlocked;
        int lv;
        const char* lockText;
        int slot;
    };
    const Row rows[] = {{&bd1_logo, &btn1, &btn1TxNot, &btn1TxUp, &lsQsk1, m.canBd1, m.skill_1_lv, "10级解锁", 1},
                        {&bd2_logo, &btn2, &btn2TxNot, &btn2TxUp, &lsQsk2, m.canBd2, m.skill_2_lv, "30级解锁", 2},
                        {&msk_logo, &btn3, &btn3TxNot, &btn3TxUp, &lsQmsk, true, m.skill_3_lv, "", 3}};
    for (const Row& r : rows) {
        if (engine::Image* logo = r.logo->get()) logo->setSprite(CommonSet::getSkLogo(ht, r.slot, r.unlocked));
        if (!r.unlocked) {
            engine::setPicture(*r.btn, GameData::btnPos_hui);
            showText(*r.txUp, false);
            showText(*r.txNot, true);
            put(*r.txNot, r.lockText);
            continue;
        }
        // Level 1 lights no pip and each further level one more: level 4 lights three, level 7 all
        // six.
        for (int i = 0; i < r.lv - 1 && i < 6; ++i)
            if (engine::Image* pip = (*r.pips)[static_cast<std::size_t>(i)].get()) pip->setSprite(GameData::skQlv1);
        const bool full = r.lv >= kMaxLevel;
        engine::setPicture(*r.btn, full ? GameData::btnPos_hui : GameData::btnPos_lan);
        showText(*r.txUp, !full);
        showText(*r.txNot, full);
        put(*r.txUp, "升级");
        put(*r.txNot, "满级");
    }
}

void heroSkillMgr::openSure(int kind, bool unlocked) {
    play(26);
    // A locked or full skill gets the click sound but no confirmation, and `sktp` keeps its old
    // value.
    if (!unlocked || skillLevel(kind) >= kMaxLevel) return;
    // Must be set before setUiSure, which reads it for the price.
    sktp = kind;
    engine::setShown(showSure, true);
    setUiSure();
}

bool heroSkillMgr::unlocked(int kind) {
    const SavedHeroMsg& m = *sd()->s_dataObj(ht);
    return kind == 0 ? m.canBd1 : kind == 1 ? m.canBd2 : true;
}

void heroSkillMgr::clUpbtn1() { openSure(0, unlocked(0)); }
void heroSkillMgr::clUpbtn2() { openSure(1, unlocked(1)); }
void heroSkillMgr::clUpbtn3() { openSure(2, true); }

void heroSkillMgr::setUiSure() {
    const int need = cost(skillLevel(sktp));
    const SaveData& sv = sd()->mysaveData;
    const int have = sv.getSkup();
    put(skStone, std::to_string(have));
    // Too few stones turn the number red and the button grey. This is only the look; clUpSure
    // makes its own check before it takes anything.
    if (engine::Text* t = skStone.get()) t->setColor(have < need ? engine::Color{1, 0, 0, 1} : engine::Color::white());
    put(needUp, std::to_string(need));
    engine::setPicture(btnSure, have < need ? GameData::btnPos_hui : GameData::btnPos_lan);
    engine::setLabel(btnVideo, "免费升级" + std::to_string(sv.perUpNum) + "/5");
    engine::setPicture(btnVideo, sv.perUpNum <= 0 ? GameData::btnPos_hui : GameData::btnPos_lan);
}

// `lv` is the level before the upgrade: at level 3 the ring goes to index 2, the third pip, which
// is the one level 4 lights. Callers therefore run it before they raise the level. For a level
// outside 1 to 6 the ring stays where it was, but its effect still restarts.
void heroSkillMgr::ring(int kind, int lv) {
    const ObjRef& r = kind == 0 ? upQuan1 : kind == 1 ? upQuan2 : upQuan3;
    engine::GameObject* go = r.get();
    if (!go) return;
    std::array<ImageRef, 6>& pips = kind == 0 ? lsQsk1 : kind == 1 ? lsQsk2 : lsQmsk;
    const int i = lv - 1;
    if (i >= 0 && i < 6)
        if (engine::Image* pip = pips[static_cast<std::size_t>(i)].get())
            go->transform()->setPosition(pip->transform()->position());
    if (auto* once = go->getComponent<UseOnceUi>()) once->reinit();
}

void heroSkillMgr::clUpSure() {
    play(26);
    int& lv = levelRef(sktp);
    const int need = cost(lv);
    SaveData& sv = sd()->mysaveData;
    // The state is checked again here because it may have changed since the confirmation opened.
    if (sv.getSkup() < need || lv >= kMaxLevel || !unlocked(sktp)) return;
    play(17);
    ring(sktp, lv);
    // `need` was worked out from the old level, so going from 3 to 4 costs 30; `lv` is a reference
    // and must not rise before that.
    sv.setSkup(-need);
    lv += 1;
    resetUi(ht);
    sd()->SaveMyData();
    // resetUi closes the confirmation only on a change of hero, so it is closed here after an
    // upgrade of the same one.
    engine::setShown(showSure, false);
}

void heroSkillMgr::clUpSVideo() {
    play(26);
    SaveData& sv = sd()->mysaveData;
    if (sv.perUpNum <= 0) return;
    gomore* g = engine::tagged<gomore>(engine(), GameData::tagGromo);
    // Without a loaded video the tap does nothing more. No level rises and no free upgrade is used
    // up here; both happen in rewardVideo.
    if (!g || !g->topen || !g->topen->rewardVideoAdLoadSuccess) return;
    g->showExVedio(8);
    sd()->SaveMyData();
}

void heroSkillMgr::rewardVideo() {
    int& lv = levelRef(sktp);
    // A full skill leaves before the count goes down, so no free upgrade is spent on it.
    if (lv >= kMaxLevel) return;
    play(17);
    ring(sktp, lv);
    lv += 1;
    SaveData& sv = sd()->mysaveData;
    sv.perUpNum -= 1;
    sd()->SaveMyData();
    engine::setShown(showSure, false);
    resetUi(ht);
}

void heroSkillMgr::showPip(int kind, int lv) {
    play(26);
    engine::setShown(showInfo, true);
    // The pop-up's own skillShow fills in the texts; `kind` counts from 0 as in `sktp`.
    if (engine::GameObject* p = showInfo.get())
        if (auto* s = p->getComponent<skillShow>()) s->setByPam(static_cast<int>(ht), kind, lv);
}

void heroSkillMgr::clQuan1(int lv) { showPip(0, lv); }
void heroSkillMgr::clQuan2(int lv) { showPip(1, lv); }
void heroSkillMgr::clQuan3(int lv) { showPip(2, lv); }

void heroSkillMgr::clCloseSure() {
    play(26);
    engine::setShown(showSure, false);
}
