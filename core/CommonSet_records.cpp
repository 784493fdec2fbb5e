// Goods, idle-gold bands and the shared event records.
#include "core/CommonSet.h"

// Leaves perc at whatever goodData starts with; getDropPer builds on this and then sets it.
goodData CommonSet::getGood(int id, int scId, int count) {
    goodData g;
    g.goodId = id;
    g.secId = scId;
    g.count = count;
    return g;
}

goodData CommonSet::getDropPer(int id, int scId, int count, int per) {
    goodData g = getGood(id, scId, count);
    g.perc = per;
    return g;
}

int CommonSet::paoID(int gold) {
    if (gold < 3000) return 1;
    // Integer division makes bands of 2000 gold: 3000 to 4999 give 1, 5000 gives 2, 8999 gives 3.
    if (gold < 57000) return (gold - 3000) / 2000 + 1;
    return 29;
}

// Both filled lists add up to 5. From 5000 gold up the list is empty, so a caller has to test it
// before indexing.
std::vector<int> CommonSet::getPaoCfg(int gold) {
    if (gold < 3000) return {0, 0, 0, 0, 5};
    if (gold < 5000) return {0, 0, 0, 1, 4};
    return {};
}

std::shared_ptr<AttackEventArgs> CommonSet::getNowArgs(int skill_ID, GameData::HeroType hType, HeroData* heroData,
                                                       float skill_range, int skill_damage, engine::Vec3 skill_pos,
                                                       bool skill_ToRight, std::string message,
                                                       engine::GameObject* target) {
    // The record is shared and lives until its last holder lets go. The message came by value, so
    // it can be moved in without touching the caller's string.
    return std::make_shared<AttackEventArgs>(skill_ID, hType, heroData, skill_range, skill_damage, skill_pos,
                                             skill_ToRight, std::move(message), target);
}

std::shared_ptr<CardEventArgs> CommonSet::GetCardEvent(int id, int lv, int damag, float per, engine::Vec3 pos) {
    return std::make_shared<CardEventArgs>(id, lv, damag, per, pos);
}

void CommonSet::printExel(int) {}
