// Values of a loaded save that index the tables, brought into their ranges.
#include <algorithm>
#include <string>

#include "core/SingtonData.h"
#include "engine/Log.h"

namespace {

using H = GameData::HeroType;

// Clamps levels, ids and lists of a loaded record so that later table lookups stay on existing
// rows. Keeper applies the corrections and remembers whether one changed something, and only then
// is the record logged and marked for saving.
constexpr int kTopHeroLevel = 200;
constexpr int kTopSkillLevel = 7;
constexpr int kTopRelicLevel = 6;
constexpr int kCardCount = 19;
constexpr int kTopCardSlots = 8;

class Keeper {
public:
    void clamp(int& v, int lo, int hi) { set(v, std::clamp(v, lo, hi)); }
    template <class T> void set(T& v, T to) {
        if (v == to) return;
        v = to;
        changed = true;
    }
    template <class T, class Pred> void dropIf(std::vector<T>& list, Pred bad) {
        const auto size = list.size();
        std::erase_if(list, bad);
        changed = changed || list.size() != size;
    }
    bool changed = false;
};

bool heroWithRecord(const SaveData& d, H ht) { return ht != H::Nobody && d.heroMsg(ht) != nullptr; }

}  // namespace

void SingtonData::keepSavedValuesInRange() {
    SaveData& d = mysaveData;
    Keeper k;
    auto equipment = [&](int& id) {
        if (id != 0 && !EquipsDataDic.hasRow(id)) k.set(id, 0);
    };
    // Kinds are walked by number from 1; one without a saved record gives null and is skipped.
    for (int kind = 1; kind <= static_cast<int>(H::Molong); ++kind) {
        SavedHeroMsg* m = d.heroMsg(static_cast<H>(kind));
        if (!m) continue;
        k.clamp(m->hero_lv, 1, kTopHeroLevel);
        for (int* lv : {&m->skill_1_lv, &m->skill_2_lv, &m->skill_3_lv}) k.clamp(*lv, 1, kTopSkillLevel);
        k.clamp(m->sts_lv, 0, kTopRelicLevel);
        for (int* id : {&m->jian_id, &m->kai_id, &m->jie_id}) equipment(*id);
    }
    for (int id = 1; id <= kCardCount; ++id) {
        SavedCardMsg& c = *d.cardMsg(id);
        // The ceiling comes from a fresh card record, because the loaded MaxLv may itself be out
        // of range.
        const int top = SaveData::newCardMsg(id).MaxLv;
        k.clamp(c.MaxLv, 0, top);
        k.clamp(c.lv, 0, top);
    }
    const auto notACard = [](int id) { return id < 1 || id > kCardCount; };
    k.dropIf(d.lsHandCardCfg, notACard);
    k.dropIf(d.lsUnlockCard, notACard);
    k.clamp(d.numCardSlot, 0, kTopCardSlots);
    // A bad hero in the hand is replaced by Nobody so the other slots keep their positions; the
    // unlock list below has no fixed positions and simply drops such entries.
    for (H& ht : d.lsHandHeroCfg)
        if (ht != H::Nobody && !heroWithRecord(d, ht)) k.set(ht, H::Nobody);
    k.dropIf(d.lsUnlockHero, [&d](H ht) { return !heroWithRecord(d, ht); });
    if (!k.changed) return;
    engine::log::warning("save: values out of their tables' range were brought into it");
    SaveMyData();
}
