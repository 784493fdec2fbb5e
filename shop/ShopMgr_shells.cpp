// The three treasure shells: paying, rolling with pity counters, the opening
// presentation, the more-items video and collecting.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "shop/ShopClock.h"
#include "shop/ShopMgr.h"
#include "shop/boxGoodBean.h"

namespace {

int between(int lo, int hi) { return CommonSet::getRandInt(lo, hi + 1); }

goodData item(int kind, int sec, int count) {
    goodData g;
    g.setInsBox(kind, sec, count);
    return g;
}

// Uses the tier as the good's kind as well, which is how getGood recognises equipment from 7 to
// 11.
goodData piece(int tier) { return item(tier, ShopMgr::equipOfTier(tier), 1); }

// Regular rolls and pity counter of one shell colour.
void fill(std::vector<goodData>& list, int& counter, int limit, int count, goodData (*roll)(), goodData pity) {
    // The counter holds the regular openings since the last guaranteed item. With limit 8, the
    // counts 0 to 7 roll normally and the ninth opening puts the pity item first, then starts
    // again at 0. First place matters: it is among the items shown without the extra video.
    list.clear();
    if (counter < limit) {
        for (int i = 0; i < count; ++i) list.push_back(roll());
        counter += 1;
    } else {
        list.push_back(pity);
        for (int i = 1; i < count; ++i) list.push_back(roll());
        counter = 0;
    }
    // Saves the counter; the rolled list itself is not part of the save.
    SingtonData::getInstance()->SaveMyData();
}

}  // namespace

goodData ShopMgr::rollBlue() {
    // Chances in percent: 30 for a tier 7 piece, 25 for gold, and 15 each for kinds 3, 4 and 6.
    const int r = between(0, 99);
    if (r < 30) return piece(7);
    if (r < 55) {
        static const int golds[] = {1000, 2000, 1500, 2500, 3000};
        return item(1, 0, golds[between(0, 4)]);
    }
    if (r < 70) return item(3, 0, between(1, 3));
    if (r < 85) return item(4, 0, between(1, 3));
    return item(6, between(1, 18), between(1, 3));
}

goodData ShopMgr::rollPink() {
    // Chances in percent: 30 for tier 7, 10 for tier 8, 25 for kind 3, 20 for kind 4 and 15 for
    // medals.
    const int r = between(0, 99);
    if (r < 30) return piece(7);
    if (r < 40) return piece(8);
    if (r < 65) return item(3, 0, between(2, 4));
    if (r < 85) return item(4, 0, between(2, 4));
    return item(5, between(1, 10), between(2, 4));
}

goodData ShopMgr::rollGold() {
    // Chances in percent: 40, 14 and 6 for tiers 7, 8 and 9, then 10 each for kinds 3, 4, 5 and 6.
    const int r = between(0, 99);
    if (r < 40) return piece(7);
    if (r < 54) return piece(8);
    if (r < 60) return piece(9);
    if (r < 70) return item(3, 0, between(3, 5));
    if (r < 80) return item(4, 0, between(3, 5));
    if (r < 90) return item(5, between(1, 10), between(3, 5));
    return item(6, between(1, 18), between(3, 5));
}

void ShopMgr::setLsBox1() {
    // Rolls five items, of which three are shown and two wait for the more-items video. The pity
    // item is built on each call, even when fill does not use it.
    fill(lsBox1, sington->mysaveData.boxLanTm, 8, 5, &rollBlue, item(6, between(1, 18), between(1, 3)));
}

void ShopMgr::setLsBox2() {
    fill(lsBox1, sington->mysaveData.boxZuanTm, 8, 5, &rollPink, item(5, between(1, 10), between(2, 4)));
}

// Seven items, five of them shown at first; the sixth opening after a reset begins with a tier 9
// piece.
void ShopMgr::setLsBox3() { fill(lsBox1, sington->mysaveData.boxShenTm, 5, 7, &rollGold, piece(9)); }

std::size_t ShopMgr::shownCount() const {
    if (ifOpenMore) return lsBox1.size();
    return std::min(lsBox1.size(), std::size_t(nowOpenBox == 3 ? 5 : 3));
}

void ShopMgr::openPaid(int which, int price) {
    playSoundOf(70);
    SaveData& sv = sington->mysaveData;
    if (sv.getZuan() < price) {
        showBuzu(2);
        return;
    }
    // The previous opening has to be granted before showBoxOpen rolls over the same list. It must
    // also come before nowOpenBox changes, since shownCount reads that: a gold shell's five items
    // would otherwise be cut to three.
    if (!lsBox1.empty()) collect();
    sington->upJobFishData(3);
    sington->upJobFishData(4);
    sv.setZuan(-price);
    sington->SaveMyData();
    nowOpenBox = which;
    showBoxOpen(which);
}

void ShopMgr::clBox300() { openPaid(1, 300); }
void ShopMgr::clBox500() { openPaid(2, 500); }

void ShopMgr::clBoxShen() {
    playSoundOf(26);
    SaveData& sv = sington->mysaveData;
    // A key is used ahead of a video and needs no network time, daily count or wait.
    if (sv.boxYaoshi >= 1) {
        if (!lsBox1.empty()) collect();
        sington->upJobFishData(3);
        sington->upJobFishData(4);
        sv.boxYaoshi -= 1;
        sington->SaveMyData();
        nowOpenBox = 3;
        showBoxOpen(3);
        return;
    }
    engine::DateTime start;
    if (!shopclock::dayStart(start)) {
        showTip(shopclock::kNoNetTime);
        return;
    }
    if (sv.boxJlLeft <= 0 || ifadtmgo) return;
    shopclock::askVideo(5);
}

void ShopMgr::rewarBoxShen() {
    playSoundOf(71);
    SaveData& sv = sington->mysaveData;
    sv.timeAdboxji = CommonSet::GetTimeStamp(engine::DateTime::now());
    // Has to run before the count goes down: on a new game day its redraw sets boxJlLeft to 48,
    // and the line below then makes it 47. It also collects an earlier shell while nowOpenBox
    // still describes that one.
    doInit();
    sington->upJobFishData(3);
    sington->upJobFishData(4);
    sv.boxJlLeft -= 1;
    nowOpenBox = 3;
    showBoxOpen(3);
    // Stamped again because the new-day branch of drawGoldShell may have replaced timeAdboxji.
    // timeBoxJili now marks the day as begun, so the next redraw keeps 47 instead of returning to
    // 48.
    sv.timeBoxJili = sv.timeAdboxji = CommonSet::GetTimeStamp(engine::DateTime::now());
    sington->SaveMyData();
    drawGoldShell();
}

void ShopMgr::showBoxOpen(int which) {
    // Reset before shownCount is asked below; left over from the last opening, it would reveal all
    // items at once.
    ifOpenMore = false;
    engine::setPicture(btnMoreVedio, GameData::btnPos_lan);
    for (const auto& c : lsGoods)
        if (boxGoodBean* cell = c.get()) {
            // Hidden cells go back to the common starting point, from where showCell lets them fly
            // out.
            cell->transform()->setLocalPosition(baseStart);
            cell->gameObject()->setActive(false);
        }
    if (which == 1) setLsBox1();
    else if (which == 2) setLsBox2();
    else if (which == 3) setLsBox3();
    else return;
    engine::setShown(panlShowBox, true);
    showBeike(which);
    const std::size_t shown = shownCount();
    // Cells appear one after another at 0.6, 0.8 and 1.0 seconds, and up to 1.4 for the fifth cell
    // of a gold shell.
    for (std::size_t i = 0; i < shown; ++i) drawCell(i, 0.6f + 0.2f * static_cast<float>(i));
}

void ShopMgr::drawCell(std::size_t i, float delay) {
    if (i >= lsGoods.size() || i >= lsBox1.size()) return;
    if (boxGoodBean* cell = lsGoods[i].get()) cell->initByData(lsBox1[i]);
    // Started without a name, so the cells' waits run side by side; a shared name would tie them
    // to one another.
    startRoutine(showCell(i, delay));
}

engine::Routine ShopMgr::showCell(std::size_t i, float delay) {
    co_await engine::wait::seconds(delay);
    if (i >= lsGoods.size() || i >= lsPos.size()) co_return;
    boxGoodBean* cell = lsGoods[i].get();
    // The shell may have been collected during the wait, and an empty list then leaves the cell
    // hidden.
    if (!cell || lsBox1.empty()) co_return;
    cell->gameObject()->setActive(true);
    engine::Transform* t = cell->transform();
    t->setLocalScale({1.2f, 1.2f, 1.2f});
    engine::tween::localMove(t, lsPos[i], 0.3f)->setEase(engine::Ease::OutBack);
}

void ShopMgr::showBeike(int which) {
    playSoundOf(17);
    for (const ObjRef* o : {&lanOpen, &lanIdle, &fenOpen, &fenIdle, &jinOpen, &jinIdle}) engine::setShown(*o, false);
    const ObjRef& open = which == 1 ? lanOpen : which == 2 ? fenOpen : jinOpen;
    const ObjRef& idle = which == 1 ? lanIdle : which == 2 ? fenIdle : jinIdle;
    engine::setShown(open, true);
    // Two openings in quick succession would otherwise leave an old wait running, which would
    // switch off the new opening picture early and show the wrong idle one.
    stopRoutine("beike");
    startRoutine("beike", showIdle(idle));
}

engine::Routine ShopMgr::showIdle(ObjRef idle) {
    co_await engine::wait::seconds(0.9);
    for (const ObjRef* o : {&lanOpen, &fenOpen, &jinOpen}) engine::setShown(*o, false);
    engine::setShown(idle, true);
}

void ShopMgr::clVedioMore() {
    playSoundOf(26);
    // No video is requested when the extra items are already out or nothing is open.
    if (ifOpenMore || lsBox1.empty()) return;
    shopclock::askVideo(6);
}

void ShopMgr::rewardMore() {
    if (ifOpenMore || lsBox1.empty()) return;  // collected meanwhile, or paid already
    // Read before ifOpenMore is set, because shownCount then returns the full size and the loop
    // below would draw nothing. It is 3 for a five-item shell, so cells 3 and 4 are added; for
    // gold it is 5, adding 5 and 6.
    const std::size_t before = shownCount();
    ifOpenMore = true;
    engine::setPicture(btnMoreVedio, GameData::btnPos_hui);
    const float second = nowOpenBox == 3 ? 0.9f : 0.8f;
    for (std::size_t i = before; i < lsBox1.size(); ++i) drawCell(i, i == before ? 0.7f : second);
    showBeike(nowOpenBox);
}

// Grants the items shown and forgets the opening.
void ShopMgr::collect() {
    // Just the shown items are granted. The two held back for the video are dropped with the list
    // if it was not watched.
    const std::size_t n = shownCount();
    for (std::size_t i = 0; i < n; ++i) getGood(lsBox1[i]);
    // An empty list is the sign that nothing is open, which keeps doInit and onDestroy from
    // granting the same items again.
    lsBox1.clear();
    SingtonData::getInstance()->SaveMyData();
}

void ShopMgr::getAll() {
    playSoundOf(26);
    engine::setShown(panlShowBox, false);
    collect();
    // Follows collect, so the redraw shows the new amounts and finds no shell left to grant.
    doInit();
}

// Closing keeps what was paid for: the items shown are collected.
void ShopMgr::shutBoxOp() { getAll(); }

void ShopMgr::onDestroy() {
    // Leaving with a shell still open would lose its items, since the list lives in this object;
    // they are granted here while it still exists.
    if (!lsBox1.empty()) collect();
}
