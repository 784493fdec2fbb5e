// Counters of the save record's equipment and material stock, and the
// progress number of rewards.
#include <stdexcept>
#include <string>

#include "core/CommonSet.h"
#include "core/SingtonData.h"

namespace {

SaveData& save() {
    return SingtonData::getInstance()->mysaveData;
}

// Entry id - 1 of a stock list; an id without an entry is an error, never a stray read.
int& stockEntry(std::vector<int>& list, int id, const char* what) {
    if (id < 1 || static_cast<std::size_t>(id) > list.size())
        throw std::out_of_range(std::string(what) + " id " + std::to_string(id) + " outside 1.." +
                                std::to_string(list.size()));
    return list[static_cast<std::size_t>(id - 1)];
}

}  // namespace

int CommonSet::getEquipSata(int id) {
    return stockEntry(save().lsEquip, id, "equipment");
}

int CommonSet::getCaidSata(int id) {
    return stockEntry(save().lsDropCai, id, "material");
}

void CommonSet::setEquipSata(int id, int num) {
    stockEntry(save().lsEquip, id, "equipment") = num;
    SingtonData::getInstance()->SaveMyData();
}

void CommonSet::setCaidSata(int id, int data) {
    stockEntry(save().lsDropCai, id, "material") = data;
    SingtonData::getInstance()->SaveMyData();
}

void CommonSet::setEquipSataAdd(int id, int num) {
    stockEntry(save().lsEquip, id, "equipment") += num;
    SingtonData::getInstance()->SaveMyData();
}

int CommonSet::getNumByRd() {
    const SaveData& s = save();
    if (!s.ifPassCom_1) return s.unlock_sc1_lv1 + 10;
    if (!s.ifPassCom_2) return s.unlock_sc1_lv1 + s.unlock_sc2_lv1 + 10;
    if (!s.ifPassCom_3) return s.unlock_sc1_lv1 + s.unlock_sc2_lv1 + s.unlock_sc3_lv1 + 10;
    return 84;
}
