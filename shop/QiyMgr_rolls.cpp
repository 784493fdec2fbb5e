// The item and lucky tables, grants, the result panel and the lucky-coin exchange.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "shop/QiyMgr.h"
#include "shop/ZhiyMgr.h"
#include "shop/qyGood.h"

namespace {

SaveData& save() { return SingtonData::getInstance()->mysaveData; }

goodData good(int kind, int sec, int count) {
    goodData gd;
    gd.setInsBox(kind, sec, count);
    return gd;
}

// Sets the resting scale first, so a repeated punch starts from `scale` and not from the size a
// running tween left behind.
void punch(engine::Transform* t, float scale) {
    t->setLocalScale({scale, scale, scale});
    engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

}  // namespace

// The kind stored is row + 7, one of the numbers getGood() treats as equipment. Tier 9 takes row 2
// and gives kind 9 with id 7, 8, 38 or 55. A tier outside 7 to 11 moves to the nearest end. The
// column must stay within 0 to 3, so this relies on getRandInt() leaving out its upper bound.
goodData QiyMgr::rollEquip(int tier) {
    static constexpr int kTiers[5][4] = {
        {1, 2, 35, 52}, {3, 4, 36, 53}, {7, 8, 38, 55}, {11, 12, 40, 57}, {17, 18, 43, 60}};
    const int row = std::clamp(tier, 7, 11) - 7;
    return good(row + 7, kTiers[row][CommonSet::getRandInt(0, 4)], 1);
}

goodData QiyMgr::rollItem() {
    // One draw meets rising limits, so each share is the gap to the limit before it: 20, 20, 15,
    // 25 and 20 in 100. A draw of 60 fails the first three tests and gives kind 15. Moving one
    // limit also changes the share of the line after it.
    const int r = CommonSet::getRandInt(0, 100);
    if (r < 20) return good(1, 0, CommonSet::getNumByRd() * 120);
    if (r < 40) return good(3, 0, CommonSet::getRandInt(1, 4));
    if (r < 55) return good(4, 0, CommonSet::getRandInt(1, 4));
    if (r < 80) return good(15, CommonSet::getRandInt(1, 15), 1);
    return rollEquip(7);
}

goodData QiyMgr::rollLuck(int coins) {
    struct Row {
        int gold, zuan;         // amounts
        int goldTo, zuanTo;     // r below goldTo: gold; below zuanTo: diamonds
        int tierA, tierB, bTo;  // else equipment: tier A while r is below bTo, else tier B
    };
    static constexpr Row kRows[5] = {{10000, 1000, 33, 66, 8, 8, 100},
                                     {20000, 2000, 25, 50, 8, 9, 75},
                                     {30000, 3000, 25, 50, 9, 10, 75},
                                     {40000, 4000, 33, 66, 10, 10, 100},
                                     {50000, 5000, 25, 50, 10, 11, 75}};
    // With 2 coins the second row applies: r = 10 gives 20000 gold, 30 gives 2000 diamonds, 60
    // tier 8 and 80 tier 9. The clamp keeps the index inside the five rows.
    const Row& row = kRows[std::clamp(coins, 1, 5) - 1];
    const int r = CommonSet::getRandInt(0, 100);
    if (r < row.goldTo) return good(1, 0, row.gold);
    if (r < row.zuanTo) return good(2, 0, row.zuan);
    return rollEquip(r < row.bTo ? row.tierA : row.tierB);
}

void QiyMgr::getGood(const goodData& gd) {
    switch (gd.goodId) {
        case 1:
        case 2:
        case 3:
        case 4:
            // These kinds return at once and skip the SaveMyData() below; clYesCfm() saves by
            // itself after the grant.
            ZhiyMgr::getGood(gd);
            return;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            CommonSet::setEquipSataAdd(gd.secId, gd.count);
            break;
        case 15:
            CommonSet::setCaidSata(gd.secId, CommonSet::getCaidSata(gd.secId) + gd.count);
            break;
        default:
            break;
    }
    SingtonData::getInstance()->SaveMyData();
}

void QiyMgr::showUIGet() {
    if (!showGet) return;
    showGet->setActive(true);
    punch(showGet->transform(), 1);
    for (auto& c : lsShow)
        if (qyGood* g = c.get()) g->gameObject()->setActive(false);
    // Row n - 1 lists the cells for n goods: two goods use lsShow[2] and lsShow[4]. Beyond five
    // goods only the first five are shown.
    static const std::vector<std::vector<int>> kCells = {{1}, {2, 4}, {3, 1, 5}, {6, 2, 4, 8}, {7, 3, 1, 5, 9}};
    // On an empty list size() - 1 below would wrap round to a huge index.
    if (lsGoods.empty()) return;
    const auto& cells = kCells[std::min<std::size_t>(lsGoods.size(), 5) - 1];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto at = static_cast<std::size_t>(cells[i]);
        qyGood* cell = at < lsShow.size() ? lsShow[at].get() : nullptr;
        if (cell == nullptr) continue;
        cell->initByData(lsGoods[i]);
        startRoutine(showCell(cell, 0.2f + 0.2f * static_cast<float>(i)));
    }
}

// The cell may be destroyed during the wait, so it is held by a Ref and looked up again
// afterwards; the raw pointer must not be used past the co_await.
engine::Routine QiyMgr::showCell(qyGood* cell, float delay) {
    engine::Ref<qyGood> ref(cell);
    co_await engine::wait::seconds(delay);
    if (qyGood* c = ref.get()) {
        c->gameObject()->setActive(true);
        punch(c->transform(), 0.7f);
    }
}

void QiyMgr::hideGet() { engine::setShown(showGet, false); }
void QiyMgr::hideCirform() { engine::setShown(cirform, false); }
void QiyMgr::audYes() { playSound(26); }

void QiyMgr::clToubi() {
    playSound(26);
    playSound(26);
    // The choice starts at the whole balance; addNum() and delNum() then keep it between 0 and the
    // coins owned.
    luckNum = save().luckGold;
    if (txtLcuk) txtLcuk->setText(std::to_string(luckNum));
    if (txtLcukShow) txtLcukShow->setText(std::to_string(save().luckGold));
    engine::setShown(cirform, true);
}

void QiyMgr::addNum() {
    playSound(26);
    if (luckNum < save().luckGold) ++luckNum;
    if (txtLcuk) txtLcuk->setText(std::to_string(luckNum));
}

void QiyMgr::delNum() {
    playSound(26);
    if (luckNum > 0) --luckNum;
    if (txtLcuk) txtLcuk->setText(std::to_string(luckNum));
}

void QiyMgr::clYesCfm() {
    hideCirform();
    playSound(26);
    lsGoods.clear();
    SaveData& s = save();
    luckNum = std::min(luckNum, s.luckGold);  // never more coins than are owned
    if (luckNum <= 0) return;
    playSound(71);
    SingtonData::getInstance()->upJobFishData(13);
    // The coins are taken before getGood(), which already saves for equipment, so that save holds
    // the payment too.
    s.luckGold -= luckNum;
    lsGoods.push_back(rollLuck(luckNum));
    getGood(lsGoods.back());
    SingtonData::getInstance()->SaveMyData();
    showUIGet();
}
