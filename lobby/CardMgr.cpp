// Card screen: selection, the info panel, the refresh that resumes queues.
#include "lobby/CardMgr.h"

#include <iterator>
#include <string>

#include "core/AudioManager.h"
#include "core/CardDatObj.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/PicsHeroIcons.h"
#include "core/SingtonData.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "lobby/CardBean.h"
#include "lobby/HondMgr.h"
#include "lobby/UISetting.h"

namespace {

// A number of tenths as "1", "1.1", "2.5".
std::string tenths(int n) {
    std::string s = std::to_string(n / 10);
    if (n % 10 != 0) s += "." + std::to_string(n % 10);
    return s;
}

}  // namespace

SingtonData* CardMgr::sd() const { return SingtonData::getInstance(); }

void CardMgr::playSound(int n) {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}

// Ids start at 1 and the list at 0, so card 1 is entry 0. Id 0, which stands for no selection, and
// ids past the end give null, so callers test the result.
CardBean* CardMgr::bean(int id) const {
    if (id < 1 || id > static_cast<int>(lsCardBeans.size())) return nullptr;
    return lsCardBeans[static_cast<std::size_t>(id - 1)].get();
}

void CardMgr::start() {
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    if (engine::GameObject* go = engine().find("uiTools")) uit = go->getComponent<UiTools>();
    sel_cdID = 0;
    last_sel_cdID = 0;
    cardType = 0;
    // The dialogs are hidden and the selection is cleared before doInit refreshes the cards.
    engine::setShown(buidNow, false);
    engine::setShown(buidCfm, false);
    doInit();
}

// Handles three cases. The first selection only draws the panel; a change from card 3 to card 5
// first puts card 3 back with backToBeagin and then draws card 5; a second click on the same card
// redraws nothing.
void CardMgr::clCard(int id) {
    last_sel_cdID = sel_cdID;
    sel_cdID = id;
    if (last_sel_cdID != 0 && last_sel_cdID != id) {
        if (CardBean* b = bean(last_sel_cdID)) b->backToBeagin();
        updateShow(id);
    } else if (last_sel_cdID == 0) {
        // The first selection draws the panel too.
        updateShow(id);
    }
}

void CardMgr::updateShow(int id) {
    SingtonData& s = *sd();
    const int saved = s.sCardObj(id)->lv;
    // A locked card has level 0 and is described with its level 1 values.
    const int L = saved > 0 ? saved : 1;
    engine::setLabel(cdname, s.getCardData(id, 1, 2));
    engine::setLabel(lvBig, std::to_string(L));
    // All models are hidden first, so that the one shown next stands alone. An id without an entry
    // in the list leaves them all hidden.
    HideAllModel();
    if (id >= 1 && id <= static_cast<int>(lsCardModels.size()))
        engine::setShown(lsCardModels[static_cast<std::size_t>(id - 1)], true);
    // The id alone picks the panel: 1 to 6 soldiers, 7 to 10 towers, the others skills. Exactly
    // one of the three is shown.
    const bool soldier = id <= 6;
    const bool tower = id >= 7 && id <= 10;
    engine::setShown(insBing, soldier);
    engine::setShown(insTa, tower);
    engine::setShown(insSkill, !soldier && !tower);
    const CardDatObj& c = *s.card_Obj(id);
    // Reads a column of the card's table at level L and puts a plus sign before it, for the gains
    // shown beside the values.
    auto plus = [&](int column) { return "+" + s.getCardData(id, L, column); };
    const std::string atkName = c.isMagic ? "魔法伤害" : "物理伤害";
    const std::string& atkLogo = c.isMagic ? GameData::uiPos_ins_IMG_mg : GameData::uiPos_ins_IMG_wg;
    if (soldier || tower) {
        // The two unit panels differ in their names and in the soldiers' speed.
        const ObjRef* cells[] = {soldier ? &insB_cost : &insTCost,   soldier ? &insB_hp : &insT_hp,
                                 soldier ? &insB_gong : &insT_gong,  soldier ? &insB_wf : &insT_wf,
                                 soldier ? &insB_mf : &insT_mf,      soldier ? &insB_gsu : &insT_gsu,
                                 soldier ? &insB_tar : &insT_tar,    soldier ? &insB_hp_ad : &insT_hp_ad,
                                 soldier ? &insB_gong_ad : &insT_gong_ad, soldier ? &insB_wf_ad : &insT_wf_ad,
                                 soldier ? &insB_mf_ad : &insT_mf_ad, soldier ? &insB_atkName : &insT_atkName};
        // Runs parallel to cells: text k goes to label k. A statistic added to or moved in one
        // array needs the same change in the other, or values land under the wrong caption.
        const std::string texts[] = {std::to_string(c.cost), std::to_string(c.hp), std::to_string(c.atk),
                                     std::to_string(c.wf),   std::to_string(c.mf), c.atkSped + "秒",
                                     c.target,               plus(13),             plus(14),
                                     plus(16),               plus(17),             atkName};
        for (std::size_t k = 0; k < std::size(texts); ++k) engine::setLabel(*cells[k], texts[k]);
        engine::setPicture(soldier ? insB_atkLogo : insT_atkLogo, atkLogo);
        if (soldier) engine::setLabel(insB_spe, std::to_string(c.speed));
    } else {
        // The factor grows by a tenth per level: level 1 gives "1", level 6 gives 15 tenths, so
        // "1.5". The panel shows it beside the damage as "*1.5" and does not multiply the two.
        const std::string per = tenths(10 + (L - 1));
        engine::setLabel(insSk_Cost, std::to_string(c.cost));
        // Common values are written first and then replaced for certain ids. The logo has to be
        // shown again here because cards 11 and 15 hide it, and it would stay hidden for the next
        // skill.
        engine::setShown(insSk_atkLogo, true);
        engine::setLabel(insSk_info, s.getCardData(id, L, 3));
        engine::setLabel(insSk_damage, "200");
        engine::setLabel(insSk_infoUp, "每次升级增加10%的伤害");
        engine::setLabel(insSk_per, "*" + per);
        if (id == 11) {
            engine::setShown(insSk_atkLogo, false);
            engine::setLabel(insSk_info, "指定区域生成圆形治疗光环，每秒恢复" + per + " %，持续10秒。");
            engine::setLabel(insSk_infoUp, "每次升级增加1%的治疗效果");
        } else if (id == 15) {
            engine::setShown(insSk_atkLogo, false);
            // Level 1 lasts 5 seconds and level 3 lasts 7.
            engine::setLabel(insSk_info, "在指定位置生成魔法屏障抵挡远程子弹，持续" + std::to_string(L + 4) + "秒。");
            engine::setLabel(insSk_infoUp, "每次升级延长时间1秒");
        } else if (id == 16) {
            engine::setLabel(insSk_damage, "30");
        } else if (id == 18 || id == 19) {
            engine::setLabel(insSk_damage, "100");
        }
    }
}

void CardMgr::doByUp(int id) {
    playSound(17);
    SingtonData& s = *sd();
    // setCardIns gets the saved level before updateShow reads the statistics from card_Obj.
    s.setCardIns(id, s.sCardObj(id)->lv);
    updateShow(id);
    if (UiTools* t = uit.get())
        if (engine::GameObject* fx = t->getEffct(4); fx && upEffObj) {
            // The position is zeroed after the parent is set, since it is measured from that
            // parent.
            fx->transform()->setParent(upEffObj->transform(), false);
            fx->transform()->setLocalPosition({0, 0, 0});
        }
}

void CardMgr::doInit() {
    SingtonData& s = *sd();
    for (const auto& r : lsCardBeans)
        if (CardBean* b = r.get()) b->startShow();
    // ifUpCdTM asks once for the queue timers to be rebuilt. It is cleared afterwards, so later
    // calls leave running timers alone until it is set again.
    if (s.ifUpCdTM) {
        for (const auto& r : lsCardBeans)
            if (CardBean* b = r.get()) b->startUptm();
        s.ifUpCdTM = false;
    }
    // One card with ifHong set is enough to turn on the mark of button 4; with none, the same call
    // turns it off.
    bool any = false;
    for (const auto& r : lsCardBeans)
        if (CardBean* b = r.get()) any = any || b->ifHong;
    if (engine::GameObject* canvas = engine().find("Canvas"))
        if (auto* ui = canvas->getComponent<UISetting>(); ui && ui->hdMgr)
            if (auto* hd = ui->hdMgr->getComponent<HondMgr>()) hd->setBtnTan(4, any);
}

// Unlike doInit, rebuilds the timers without asking ifUpCdTM, and leaves the button mark as it is.
void CardMgr::resetDatShow() {
    for (const auto& r : lsCardBeans)
        if (CardBean* b = r.get()) {
            b->startShow();
            b->startUptm();
        }
}

void CardMgr::HideAllModel() {
    for (const ObjRef& m : lsCardModels) engine::setShown(m, false);
}

void CardMgr::dobyKapaiBtn() {
    if (!lsCardModels.empty()) engine::setShown(lsCardModels[0], true);
    if (CardBean* b = bean(1)) b->dobyClick();
}
