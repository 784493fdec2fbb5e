// The hero page: the hero list, the middle column with the model, stars and
// the one action button (unlock, level up, star up), the three tabs, the
// statistics block and the relic tab.
#include <algorithm>
#include <array>
#include <string>

#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/PicsButtons.h"
#include "core/PicsCoins.h"
#include "core/PicsHeroIcons.h"
#include "core/PicsLevelMap.h"
#include "core/PicsSkills.h"
#include "core/SingtonData.h"
#include "core/UiPaths.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/HondMgr.h"
#include "lobby/UISetting.h"
#include "lobby/UseOnceUi.h"
#include "lobby/heroSkillMgr.h"

namespace {

using HT = GameData::HeroType;
using Tab = GameData::Btn_now_show;

// True on the last level before a star threshold, such as 29 before 30 or 179 before 180. On these
// levels the action button costs medals instead of gold, and the statistics block shows the
// star-up gains. The match is exact, so 28 and 30 both give false.
bool starLevel(int lv) {
    static constexpr std::array<int, 6> levels{29, 59, 89, 119, 149, 179};
    return std::find(levels.begin(), levels.end(), lv) != levels.end();
}

// The next star threshold: 30, 60, ..., and 180 from 150 on.
int nextThreshold(int lv) { return std::min(180, (lv / 30 + 1) * 30); }

// Returns a reference, either into the kind's row or to the knight-card constant, which stands in
// when the kind has no row or no medal picture.
const std::string& medalPicture(HT ht) {
    const HeroKind* k = heroKind(ht);
    return k && k->medal ? *k->medal : GameData::uiPos_card_qs;
}

// The row that gives the kind's relic picture and first relic row; a kind
// without relics of its own reads the knight's.
const HeroKind& relicKind(HT ht) {
    // The whole row is swapped, not just the picture, so relicOffset comes from the same row as
    // the relic. The knight's row must exist and carry a relic: the fallback is dereferenced
    // without a test, and resetSts dereferences relic too.
    const HeroKind* k = heroKind(ht);
    return k && k->relic ? *k : *heroKind(HT::Qishi);
}

void setPic(const engine::Ref<engine::Image>& i, const std::string& s) {
    if (engine::Image* x = i.get()) x->setSprite(s);
}

void showLabel(const engine::Ref<engine::Text>& t, bool on) {
    if (engine::Text* x = t.get()) x->gameObject()->setActive(on);
}

// Panels are hidden by moving them to an off-screen place, not by deactivating them, so their
// objects stay active and can be filled while out of view.
void placeLocal(const engine::Ref<engine::GameObject>& o, engine::Vec3 p) {
    if (o) o->transform()->setLocalPosition(p);
}

// The position in heroOrder is also the index into lsModel and lslogoNorm, so those lists must be
// kept in the same order. A hero missing from the order gives -1, which callers must test before
// indexing.
int listIndex(HT ht) {
    const auto& order = HondMgr::heroOrder();
    const auto it = std::find(order.begin(), order.end(), ht);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace

bool UISetting::magicHero(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k && k->magic;
}

// Remembers the home places that doBySelect and reRangeBtn later put things back to. It has to run
// before either of them, since a panel already moved to offlinePos_hero would have that recorded
// as its home. An object that is not set records a default vector.
void UISetting::recordHeroPlaces() {
    auto local = [](const ObjRef& o) { return o ? o->transform()->localPosition() : engine::Vec3{}; };
    posIns = local(heroIns);
    posEquips = local(heroEquips);
    posSkills = local(heroSkills);
    posSTs = local(heroSTs);
    eqInsPos1 = local(eqIns1);
    eqInsPos2 = local(eqIns2);
    posZb = local(zb);
    posSk = local(sk);
    posSts = local(sts);
    posEqInfo = local(eq_info);
}

void UISetting::doByHero() { doByHero(selheroType); }

void UISetting::doByHero(GameData::HeroType ht) {
    doByHero_mid(ht);
    doBySelect(btn_now, ht);
}

void UISetting::reRangeBtn() { reRangeBtn(btn_now); }

// Each tab button exists as a normal and a selected object sharing one home place. For the chosen
// tab the selected one stands there and the normal one goes off screen; for the other two it is
// the reverse.
void UISetting::reRangeBtn(GameData::Btn_now_show tab) {
    const struct {
        const ObjRef* normal;
        const ObjRef* selected;
        engine::Vec3 pos;
        Tab which;
    } tabs[] = {{&zb, &zb_s, posZb, Tab::zhuangbei}, {&sk, &sk_s, posSk, Tab::jineng}, {&sts, &sts_s, posSts, Tab::shengwu}};
    for (const auto& t : tabs) {
        const bool chosen = t.which == tab;
        placeLocal(*t.normal, chosen ? offlinePos_hero : t.pos);
        placeLocal(*t.selected, chosen ? t.pos : offlinePos_hero);
    }
}

// Puts the chosen tab's panels at their recorded places, sends the others off screen and refills
// what is now visible. The statistics block belongs to both the equipment and the skill tab, so
// those two call resetIns; the relic tab moves it away and leaves its numbers as they are.
void UISetting::doBySelect(GameData::Btn_now_show tab, GameData::HeroType ht) {
    const engine::Vec3 off = offlinePos_hero;
    switch (tab) {
        case Tab::zhuangbei:
            placeLocal(heroIns, posIns);
            placeLocal(heroEquips, posEquips);
            placeLocal(heroSkills, off);
            placeLocal(heroSTs, off);
            resetIns(ht);
            resetEquips(ht);
            break;
        case Tab::jineng:
            placeLocal(heroIns, posIns);
            placeLocal(heroSkills, posSkills);
            placeLocal(heroEquips, off);
            placeLocal(heroSTs, off);
            resetIns(ht);
            if (heroSkillMgr* m = skillMgr.get()) m->resetUi(ht);
            break;
        case Tab::shengwu:
            placeLocal(heroSTs, posSTs);
            placeLocal(heroIns, off);
            placeLocal(heroEquips, off);
            placeLocal(heroSkills, off);
            resetSts(ht);
            break;
    }
}

void UISetting::hideAllHero() {
    for (const ObjRef& m : lsModel) engine::setShown(m, false);
}

// Shows a model without hiding the previous one, so a change of hero needs hideAllHero first, as
// in doByHero_mid. selectTab can skip that because the hero stays the same.
void UISetting::showThisHero(GameData::HeroType ht) {
    showHow(sington->getHeroStar(ht));
    const int i = listIndex(ht);
    if (i >= 0 && i < static_cast<int>(lsModel.size())) engine::setShown(lsModel[static_cast<std::size_t>(i)], true);
}

void UISetting::showHow(int stars) {
    for (std::size_t i = 0; i < lsStar.size(); ++i) {
        // A count of 3 lights indexes 0, 1 and 2. A count outside 1 to 6 lights none, so 7 gives a
        // dark row, not a full one.
        const bool lit = stars >= 1 && stars <= 6 && static_cast<int>(i) < stars;
        setPic(lsStar[i], lit ? GameData::cry_xing_on : GameData::cry_xing_off);
        // Unlit stars are dimmed, so the row reads at a glance.
        if (engine::Image* s = lsStar[i].get()) s->setColor(lit ? engine::Color::white() : engine::Color{0.3f, 0.3f, 0.35f, 1});
    }
}

// Redraws the middle column from the saved progress (level, medals, unlocked) and the hero's
// calculated numbers. It changes no saved data, so it can be called again after any change;
// up_btn_hero calls it once the new level is stored.
void UISetting::doByHero_mid(GameData::HeroType ht) {
    hideAllHero();
    showThisHero(ht);
    const SavedHeroMsg& m = *sington->s_dataObj(ht);
    const HeroData::HeroMsg& d = sington->dataObj(ht)->heroMsg;
    const int lv = m.hero_lv;
    engine::setLabel(mid_level, std::to_string(lv));
    engine::setLabel(mid_name, sington->getData(lv, ht, GameData::zd_name));
    setPic(mid_card_logo, medalPicture(ht));

    // These defaults describe a gold level-up. The branches below replace what differs for a
    // star-up or a locked hero, and the full level overrides the caption last.
    std::string action = "升    级";
    std::string priceIcon = GameData::uiPos_coin_gold;
    std::string price = std::to_string(d.upGold);
    int have = m.card_num;
    int need = 1;
    if (m.unLock) {
        // A star-up asks for the medals of the level it leads to, so 29 reads getJinNum(30).
        // up_btn_hero charges by the same expression; change both together or the price shown will
        // differ from the price paid.
        if (starLevel(lv)) {
            need = CommonSet::getJinNum(lv + 1);
            action = "进    阶";
            priceIcon = medalPicture(ht);
            price = "  " + std::to_string(need);
        } else {
            // On an ordinary level the button costs gold, but the medal bar already counts towards
            // the next star-up: level 45 shows the need for 60.
            need = CommonSet::getJinNum(nextThreshold(lv));
        }
    } else {
        need = d.getCard;
        const HeroKind* row = heroKind(ht);
        action = row && row->comingSoon ? "敬请期待" : "获得英雄";
        priceIcon = medalPicture(ht);
        price = std::to_string(d.getCard);
    }
    engine::setLabel(mid_card_t1, std::to_string(have) + " /");
    engine::setLabel(mid_card_t2, std::to_string(need));
    // The bar is held between 0 and 1: 30 of 40 medals fill 0.75 and 50 of 40 fill it completely.
    // A need of 0 or less gives a full bar and avoids the division.
    if (engine::Image* fill = mid_card_per.get())
        fill->setFillAmount(need > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f);

    // At 200 the price is hidden and the caption moves from y -12 to 0, taking the room the price
    // leaves. The height is set outright rather than added, so repeated redraws do not shift it.
    const bool full = lv >= 200;
    if (full) action = "满 级";
    engine::setLabel(mid_btn_text, action);
    if (engine::Text* t = mid_btn_text.get()) {
        engine::Vec3 p = t->transform()->localPosition();
        p.y = full ? 0.0f : -12.0f;
        t->transform()->setLocalPosition(p);
    }
    engine::setShown(mid_btn_price, !full);
    engine::setPicture(mid_btn_price, priceIcon);
    engine::setLabel(mid_btn_price, price);
}

void UISetting::heroBtnClick(GameData::HeroType ht) {
    playSound(25);
    // Stored before the redraw because the tab buttons, the action button and the relic dialog
    // take their hero from selheroType, not from a parameter.
    selheroType = ht;
    closeEquipPopups();
    doByHero_mid(ht);
    doBySelect(btn_now, ht);
    hideLocal(eq_info);
}

// What was open for a hero belongs to that hero's slots.
void UISetting::closeEquipPopups() {
    if (eqPool) eqPool->setActive(false);
    hideLocal(eqIns1);
    hideLocal(eqIns2);
}

void UISetting::herBtn_zhuangbClick() { selectTab(Tab::zhuangbei); }

void UISetting::herBtn_skillClick() {
    selectTab(Tab::jineng);
    hideLocal(eq_info);
}

void UISetting::herBtn_stsClick() {
    selectTab(Tab::shengwu);
    hideLocal(eq_info);
    playSound(26);
}

void UISetting::selectTab(GameData::Btn_now_show tab) {
    // btn_now has to change first: heroBtnClick and up_btn_hero redraw through it later, so the
    // tab stays open when the hero or the level changes.
    btn_now = tab;
    reRangeBtn(btn_now);
    doBySelect(btn_now, selheroType);
    showThisHero(selheroType);
    playSound(26);
}

void UISetting::upLogo(GameData::HeroType ht) {
    const int i = listIndex(ht);
    // Covers both a hero outside the order (-1) and a logo list shorter than the order.
    if (i < 0 || i >= static_cast<int>(lslogoNorm.size())) return;
    setPic(lslogoNorm[static_cast<std::size_t>(i)], CommonSet::getHeroLogo(ht, sington->s_dataObj(ht)->unLock));
}

void UISetting::upAllLogo() {
    // The knight is left out, so this pass never touches its logo.
    for (HT ht : HondMgr::heroOrder())
        if (ht != HT::Qishi) upLogo(ht);
}

// One button with three outcomes: unlock a locked hero for medals, star up on a star level for
// medals, or level up for gold. Each path checks the cost before changing anything, then stores
// the new level, recalculates through resetIns, saves and redraws. At level 200 it does nothing.
void UISetting::up_btn_hero() {
    const HT ht = selheroType;
    SavedHeroMsg& m = *sington->s_dataObj(ht);
    HeroData::HeroMsg& d = sington->dataObj(ht)->heroMsg;
    SaveData& sv = sington->mysaveData;
    if (m.hero_lv >= 200) return;
    if (!m.unLock) {
        // A kind whose row does not allow unlocking on this page gets just the click sound, with
        // no medals spent. A hero without a row passes this test and goes on to the medal check.
        if (const HeroKind* row = heroKind(ht); row && !row->pageUnlock) {
            playSound(26);
            return;
        }
        if (m.card_num < d.getCard) {
            showNotice(buzu_card);
            return;
        }
        // Level and unlock flag are set before resetIns, which recalculates and shows the
        // statistics from the saved state.
        m.card_num -= d.getCard;
        m.hero_lv = 1;
        m.unLock = true;
        resetIns(ht);
        sington->SaveMyData();
        // The search keeps the hero from being listed twice.
        if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), ht) == sv.lsUnlockHero.end())
            sv.lsUnlockHero.push_back(ht);
        // Every empty entry of the line-up takes the new hero.
        if (std::find(sv.lsHandHeroCfg.begin(), sv.lsHandHeroCfg.end(), ht) == sv.lsHandHeroCfg.end())
            for (HT& entry : sv.lsHandHeroCfg)
                if (entry == HT::Nobody) entry = ht;
        // The list of unlocked heroes and the line-up changed after the save above, so they need
        // this second one to be stored.
        sington->SaveMyData();
        doByHero_mid(ht);
        doBySelect(btn_now, ht);
        showUpEff();
        upLogo(ht);
        playSound(17);
        return;
    }
    if (starLevel(m.hero_lv)) {
        const int need = CommonSet::getJinNum(m.hero_lv + 1);
        if (m.card_num < need) {
            showNotice(buzu_card);
            return;
        }
        // Copies the old numbers now because d is a reference into the live data and resetIns
        // overwrites it. The order is level, life, attack, physical defence, magic defence;
        // lsInsAfter below uses the same order, since showUpJie pairs the values with labels by
        // index.
        lsInsBef = {m.hero_lv, d.hp, d.gong, d.wuFang, d.moFang};
        sington->upJobFishData(9);
        m.card_num -= need;
        m.hero_lv += 1;
        resetIns(ht);
        sington->SaveMyData();
        lsInsAfter = {m.hero_lv, d.hp, d.gong, d.wuFang, d.moFang};
        doByHero_mid(ht);
        doBySelect(btn_now, ht);
        showUpEff();
        playSound(17);
        showUpJie();
        return;
    }
    if (sv.getGold() < d.upGold) {
        showNotice(buzu_gold);
        return;
    }
    // setGold takes a signed change, not a new total, so spending passes a negative amount.
    // updateTitle follows below so that the top bar shows the reduced gold.
    sv.setGold(-d.upGold);
    sington->upJobFishData(9);
    updateTitle();
    m.hero_lv += 1;
    resetIns(ht);
    sington->SaveMyData();
    doByHero_mid(ht);
    doBySelect(btn_now, ht);
    showUpEff();
    playSound(17);
}

void UISetting::showNotice(const ObjRef& notice) {
    playSound(26);
    engine::GameObject* n = notice.get();
    if (!n) return;
    engine::Transform* t = n->transform();
    // A second tap may come while the notice is still moving. The old tweens are stopped and place
    // and scale reset, because the new tweens are relative: they run from scale 1 to 1.15 and from
    // y 0 to 60, and would otherwise add to wherever the last run had stopped.
    engine::tween::killTweensOf(t);
    n->setActive(true);
    t->setLocalPosition({0, 0, 0});
    t->setLocalScale({1, 1, 1});
    engine::tween::scale(t, {0.15f, 0.15f, 0}, 0.2f)->setRelative();
    // The callback holds the reference, not the raw pointer, so a notice destroyed within that
    // second is simply skipped.
    engine::tween::localMove(t, {0, 60, 0}, 1)->setRelative().onComplete([ref = notice] {
        if (engine::GameObject* g = ref.get()) g->setActive(false);
    });
}

void UISetting::showUpEff() {
    UiTools* tools = uit.get();
    engine::GameObject* holder = upEffObj.get();
    if (!tools || !holder) return;
    if (engine::GameObject* eff = tools->getEffct(2)) {
        eff->transform()->setParent(holder->transform(), false);
        eff->transform()->setLocalPosition({0, 0, 0});
    }
}

// Shows the values before and after a star-up. lsInsBef and lsInsAfter must be filled first, as
// up_btn_hero does. Both loops stop at the shorter of labels and values, so a missing label is
// harmless.
void UISetting::showUpJie() {
    engine::GameObject* p = upJieShow.get();
    if (!p) return;
    p->setActive(true);
    p->transform()->setLocalScale({1, 1, 1});
    engine::tween::punchScale(p->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    engine::setLabel(gongTxt, magicHero(selheroType) ? "魔法攻击：" : "物理攻击：");
    for (std::size_t i = 0; i < lsInsObef.size() && i < lsInsBef.size(); ++i)
        engine::setLabel(lsInsObef[i], std::to_string(lsInsBef[i]));
    for (std::size_t i = 0; i < lsInsOAft.size() && i < lsInsAfter.size(); ++i)
        engine::setLabel(lsInsOAft[i], std::to_string(lsInsAfter[i]));
}

void UISetting::resetIns(GameData::HeroType ht) {
    // The statistics first: the badges read the new level's prices.
    sington->hesuanHero(ht);
    if (HondMgr* hd = badges()) {
        hd->setLanHd(static_cast<int>(ht));
        hd->upLanSkStat(static_cast<int>(ht));
    }
    upHdEqLan();
    upHdSkLan();
    upHdUpLock();
    upAllLogoHd();

    const SavedHeroMsg& m = *sington->s_dataObj(ht);
    const HeroData::HeroMsg& d = sington->dataObj(ht)->heroMsg;
    const HeroKind* row = heroKind(ht);
    engine::setLabel(baoji_Tx, std::to_string(row ? row->targets : 1) + "个");
    engine::setLabel(life_Tx, std::to_string(d.hp));
    engine::setLabel(wufang_Tx, std::to_string(d.wuFang));
    engine::setLabel(mofang_Tx, std::to_string(d.moFang));
    engine::setLabel(gong_Tx, std::to_string(d.gong));
    engine::setLabel(shanbi_Tx, d.atkspeed + "秒");
    // On a star level the next step is a star-up, so the plus values come from the stUp_ fields;
    // otherwise they are the ordinary gains per level.
    const bool star = starLevel(m.hero_lv);
    engine::setLabel(hpAdd_Tx, "+" + std::to_string(star ? d.stUp_hp : d.hp_add));
    engine::setLabel(gongAdd_Tx, "+" + std::to_string(star ? d.stUp_gong : d.gong_add));
    engine::setLabel(wfAdd_Tx, "+" + std::to_string(star ? d.stUp_wf : d.wf_add));
    engine::setLabel(mfAdd_Tx, "+" + std::to_string(star ? d.stUp_mf : d.mf_add));
    engine::setLabel(gong_type, d.ifWugong ? "物理攻击" : "魔法攻击");
    if (engine::GameObject* icon = engine().find(GameData::uiPo_hero_ins_gLogo))
        if (auto* img = icon->getComponent<engine::Image>())
            img->setSprite(d.ifWugong ? GameData::uiPos_ins_IMG_wg : GameData::uiPos_ins_IMG_mg);
}

void UISetting::resetSts(GameData::HeroType ht) {
    const HeroKind& r = relicKind(ht);
    const SavedHeroMsg& m = *sington->s_dataObj(ht);
    setPic(sts_logo, *r.relic);
    // Relic rows of different kinds share one table: the kind's offset plus the relic level picks
    // the row. With an offset of 12, for example, level 2 reads row 14.
    const int row = m.sts_lv + r.relicOffset;
    // Kept as a member because clUpSts shows this price and clUpSure charges it. resetSts must
    // therefore have run for the selected hero before either of them.
    upPriceSts = CommonSet::strToInt(sington->getStsData(row, GameData::sts_zd_pric));
    engine::setLabel(sts_show, sington->getStsData(row, GameData::sts_zd_show));
    for (std::size_t i = 0; i < lsStsQuan.size(); ++i)
        setPic(lsStsQuan[i], static_cast<int>(i) < m.sts_lv ? GameData::skQlv1 : GameData::skQhui);
    // The hero level is tested first, so below 30 the lock text wins whatever the relic level.
    // From 30 on, relic levels 0 to 5 show a price and 6 shows the full text.
    if (m.hero_lv < 30) {
        engine::setPicture(sts_BtnUp, GameData::btnPos_hui);
        engine::setShown(stsCom, false);
        showLabel(stsLock, true);
        engine::setLabel(stsLock, "30级解锁");
    } else if (m.sts_lv < 6) {
        engine::setPicture(sts_BtnUp, GameData::btnPos_lan);
        engine::setShown(stsCom, true);
        engine::setLabel(sts_price, std::to_string(upPriceSts));
        showLabel(stsLock, false);
    } else {
        engine::setPicture(sts_BtnUp, GameData::btnPos_hui);
        engine::setShown(stsCom, false);
        showLabel(stsLock, true);
        engine::setLabel(stsLock, "满级");
    }
}

// Opens the confirmation even when crystals are short: the number turns red and the button grey,
// while clUpSure does the actual refusing.
void UISetting::clUpSts() {
    playSound(26);
    const SavedHeroMsg& m = *sington->s_dataObj(selheroType);
    if (m.hero_lv < 30 || m.sts_lv >= 6) return;
    engine::setShown(stsSure, true);
    const int have = sington->mysaveData.crystlNum;
    const bool enough = have >= upPriceSts;
    engine::setLabel(stsAll, std::to_string(have));
    if (engine::Text* t = stsAll.get()) t->setColor(enough ? engine::Color::white() : engine::Color{1, 0, 0, 1});
    engine::setLabel(stsNeed, std::to_string(upPriceSts));
    engine::setPicture(btnSure, enough ? GameData::btnPos_lan : GameData::btnPos_hui);
}

void UISetting::clUpSure() {
    playSound(26);
    SavedHeroMsg& m = *sington->s_dataObj(selheroType);
    SaveData& sv = sington->mysaveData;
    // Everything is tested again at the moment of payment, because the dialog opens without enough
    // crystals too.
    if (sv.crystlNum < upPriceSts || m.sts_lv > 5 || m.hero_lv < 30) return;
    playSound(17);
    if (engine::GameObject* ring = upQuan1.get()) {
        // Read before the level rises, sts_lv is the index of the ring about to light: going from
        // 2 to 3 puts the effect on index 2, the third ring.
        if (m.sts_lv < static_cast<int>(lsStsQuan.size()))
            if (engine::Image* at = lsStsQuan[static_cast<std::size_t>(m.sts_lv)].get())
                ring->transform()->setPosition(at->transform()->position());
        if (auto* once = ring->getComponent<UseOnceUi>()) once->reinit();
    }
    sv.crystlNum -= upPriceSts;
    m.sts_lv += 1;
    sington->SaveMyData();
    engine::setShown(stsSure, false);
    // Redraws the rings and loads the price of the next level into upPriceSts; without it the next
    // purchase would charge the old price.
    resetSts(selheroType);
}

// The relic's video upgrade is not offered: its button only answers with a sound.
void UISetting::clUpSVideo() { playSound(26); }
