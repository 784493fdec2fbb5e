// Developer test handlers of the lobby: a card line-up, the currency masks and
// the knight's statistics. No lobby button calls them.
#include <algorithm>
#include <string>

#include "core/SingtonData.h"
#include "engine/Log.h"
#include "lobby/UISetting.h"

void UISetting::ATst() {
    SingtonData* s = SingtonData::getInstance();
    std::vector<int>& cards = s->mysaveData.lsHandCardCfg;
    // The size is tested once, before the loop: a line-up of 7 holding none of these four grows to
    // 11.
    if (cards.size() <= 7)
        for (int id : {1, 2, 3, 12})
            if (std::find(cards.begin(), cards.end(), id) == cards.end()) cards.push_back(id);
    s->SaveMyData();
    upHondHero();
    engine::log::debug("0");
}

void UISetting::ATst1() {
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    // The one-argument setters take a change, so 0 leaves both amounts as they are while still
    // storing them.
    sv.setZuan(0);
    sv.setGold(0);
    SingtonData::getInstance()->SaveMyData();
}

void UISetting::ATst2() {
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    // The two-argument form replaces the amount instead of adding to it.
    sv.setZuan(0, 0);
    sv.setGold(0, 0);
    SingtonData::getInstance()->SaveMyData();
}

void UISetting::testT1() {
    const HeroData& qs = SingtonData::getInstance()->heroData(GameData::HeroType::Qishi);
    engine::log::debug(std::to_string(qs.heroMsg.hp));
    engine::log::debug(std::to_string(qs.heroMsg.gong));
}
