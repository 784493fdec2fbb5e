// Rolling the daily goods from their three tables, equipment tiers, and
// granting one good of any kind.
#include <array>
#include <exception>

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GoodGrant.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"
#include "engine/Log.h"
#include "shop/ShopMgr.h"

namespace {

// Whole number in [lo, hi].
int between(int lo, int hi) { return CommonSet::getRandInt(lo, hi + 1); }

// Builds a daily good; its slot number ii is filled in later by rollDayGoods.
goodData good(int kind, int sec, int count, int zuan, int gold, bool video) {
    goodData g;
    g.setInsDaysAd(kind, sec, count, zuan, gold, video);
    return g;
}

}  // namespace

// Each row holds the four piece ids of one tier, starting with tier 7, and one of them is drawn.
// Tier 9 with a draw of 3 reads row 2, column 2, which is id 38.
int ShopMgr::equipOfTier(int tier) {
    static const std::array<std::array<int, 4>, 5> ids{{
        {1, 2, 35, 52}, {3, 4, 36, 53}, {7, 8, 38, 55}, {11, 12, 40, 57}, {17, 18, 43, 60}}};
    if (tier < 7 || tier > 11) return 0;
    return ids[static_cast<std::size_t>(tier - 7)][static_cast<std::size_t>(between(1, 4) - 1)];
}

// The index counts from 1, so 1 reads the first type in card order. Zero, negative and too large
// values fall back to Qishi instead of reading outside the list.
int ShopMgr::heroOfIndex(int index) {
    using HT = GameData::HeroType;
    const auto& types = heroesInCardOrder();
    if (index < 1 || index > static_cast<int>(types.size())) return static_cast<int>(HT::Qishi);
    return static_cast<int>(types[static_cast<std::size_t>(index - 1)]);
}

// One roll from 0 to 99 is compared with rising limits, so the gaps between them are the chances:
// 20, 25 and 25 percent for 10, 11 or 12 medals, and 30 percent for kind 6.
goodData ShopMgr::rollTableA() {
    const int r = between(0, 99);
    if (r < 20) return good(5, between(1, 8), 10, 100, 0, true);
    if (r < 45) return good(5, between(1, 8), 11, 200, 0, true);
    if (r < 70) return good(5, between(1, 8), 12, 300, 0, true);
    return good(6, between(1, 18), 10, 300, 0, true);
}

// The chances are 35 percent for a material (kind 15), then 10, 10 and 15 for the medal sizes and
// 30 for kind 6. Changing one limit also changes the share of the line after it.
goodData ShopMgr::rollTableB() {
    const int r = between(0, 99);
    if (r < 35) return good(15, between(1, 14), 1, 200, 0, true);
    if (r < 45) return good(5, between(1, 8), 10, 100, 0, true);
    if (r < 55) return good(5, between(1, 8), 11, 200, 0, true);
    if (r < 70) return good(5, between(1, 8), 12, 300, 0, true);
    return good(6, between(1, 18), 10, 300, 0, true);
}

// Picks one of nine entries, none of them marked for video; the default branch is the ninth.
// Medals here draw from hero indexes 1 to 10, against 1 to 8 in the other two tables.
goodData ShopMgr::rollTableC() {
    switch (between(1, 9)) {
        case 1: return good(3, 0, 2, 100, 0, false);
        case 2: return good(3, 0, 5, 200, 0, false);
        case 3: return good(4, 0, 5, 100, 0, false);
        case 4: return good(4, 0, 10, 200, 0, false);
        case 5: return good(5, between(1, 10), 2, 100, 0, false);
        case 6: return good(5, between(1, 10), 5, 200, 0, false);
        case 7: return good(6, between(1, 18), 5, 100, 0, false);
        case 8: return good(6, between(1, 18), 5, 200, 0, false);
        default: return good(7, equipOfTier(7), 1, 0, 1000, false);
    }
}

void ShopMgr::rollDayGoods() {
    std::vector<goodData>& goods = SingtonData::getInstance()->mysaveData.lsDayGoods;
    goods.clear();
    // The order fixes which cell shows which table: cell 0 from A, 1 and 2 from B, 3 to 5 from C.
    // The total has to match the six entries of goodBeans.
    goods.push_back(rollTableA());
    goods.push_back(rollTableB());
    goods.push_back(rollTableB());
    for (int i = 0; i < 3; ++i) goods.push_back(rollTableC());
    for (std::size_t i = 0; i < goods.size(); ++i) goods[i].ii = static_cast<int>(i);
    SingtonData::getInstance()->SaveMyData();
}

bool ShopMgr::getGood(const goodData& gd) {
    SingtonData* sd = SingtonData::getInstance();
    SaveData& sv = sd->mysaveData;
    bool granted = true;
    try {
        switch (gd.goodId) {
            case 5:  // the shop's hero numbering: outside 1 to 10 is the knight
                // A hero without a save entry makes the grant fail instead of creating one.
                if (SavedHeroMsg* h = sv.heroMsg(static_cast<GameData::HeroType>(heroOfIndex(gd.secId))))
                    h->card_num += gd.count;
                else granted = false;
                break;
            case 7:
            case 8:
            case 9:
            case 10:
            // For equipment the kind is the tier, but the piece is found by secId alone.
            case 11: CommonSet::setEquipSataAdd(gd.secId, gd.count); break;
            // setCaidSata is given the new total, so the present stock is read first: 3 held and 1
            // granted writes 4.
            case 15: CommonSet::setCaidSata(gd.secId, CommonSet::getCaidSata(gd.secId) + gd.count); break;
            default: granted = GoodGrant::payCommon(sv, gd) == GoodGrant::Paid::Granted; break;
        }
    } catch (const std::exception& ex) {
        // A good naming an id the stock does not have (a damaged save): nothing is granted.
        engine::log::warning(std::string("shop: good not granted: ") + ex.what());
        granted = false;
    }
    // Reached after a failed grant too, so callers get a result instead of an exception.
    sd->SaveMyData();
    return granted;
}
