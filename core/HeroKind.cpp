/*
 * Answers lookups by scanning the rows of heroKinds(), and builds ordered lists by filtering and
 * sorting on one number field. Each list is built at its first call and then kept, with pointers
 * straight into the table, so rows must not move or change afterwards.
 */
#include "core/HeroKind.h"

#include <algorithm>

namespace {

// The rows with a positive number in a field, ordered by it.
std::vector<const HeroKind*> rowsBy(int HeroKind::*place) {
    std::vector<const HeroKind*> rows;
    for (const HeroKind& k : heroKinds())
        if (k.*place > 0) rows.push_back(&k);
    // The sort is not stable: rows sharing a number come out in no fixed order.
    std::sort(rows.begin(), rows.end(),
              [place](const HeroKind* a, const HeroKind* b) { return a->*place < b->*place; });
    return rows;
}

std::vector<GameData::HeroType> kindsOf(const std::vector<const HeroKind*>& rows) {
    std::vector<GameData::HeroType> kinds;
    for (const HeroKind* k : rows) kinds.push_back(k->type);
    return kinds;
}

}  // namespace

const HeroKind* heroKind(GameData::HeroType ht) {
    for (const HeroKind& k : heroKinds())
        if (k.type == ht) return &k;
    return nullptr;
}

const HeroKind* heroKindOfTag(std::string_view tag) {
    // Reads the tag without a null check, so every row must set one.
    for (const HeroKind& k : heroKinds())
        if (*k.tag == tag) return &k;
    return nullptr;
}

const std::vector<GameData::HeroType>& heroesInCardOrder() {
    static const std::vector<GameData::HeroType> order = kindsOf(rowsBy(&HeroKind::cardNo));
    return order;
}

const std::vector<const HeroKind*>& heroesOnField() {
    static const std::vector<const HeroKind*> rows = rowsBy(&HeroKind::fieldTurn);
    return rows;
}

const std::vector<GameData::HeroType>& heroPool() {
    static const std::vector<GameData::HeroType> kinds = kindsOf(rowsBy(&HeroKind::poolPlace));
    return kinds;
}

const std::vector<const HeroKind*>& heroesInSaveOrder() {
    static const std::vector<const HeroKind*> rows = rowsBy(&HeroKind::savePlace);
    return rows;
}

// Works by pointer distance: k must be the table's own row, not a copy.
std::size_t heroRowIndex(const HeroKind& k) { return static_cast<std::size_t>(&k - heroKinds().data()); }
