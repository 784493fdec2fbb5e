#include "core/HeroKind.h"

#include <algorithm>

const HeroKind* heroKind(GameData::HeroType ht) {
    for (const HeroKind& k : heroKinds())
        if (k.type == ht) return &k;
    return nullptr;
}

const HeroKind* heroKindOfTag(std::string_view tag) {
    for (const HeroKind& k : heroKinds())
        if (*k.tag == tag) return &k;
    return nullptr;
}

const std::vector<GameData::HeroType>& heroesInCardOrder() {
    static const std::vector<GameData::HeroType> order = [] {
        std::vector<const HeroKind*> rows;
        for (const HeroKind& k : heroKinds())
            if (k.cardNo > 0) rows.push_back(&k);
        std::sort(rows.begin(), rows.end(),
                  [](const HeroKind* a, const HeroKind* b) { return a->cardNo < b->cardNo; });
        std::vector<GameData::HeroType> kinds;
        for (const HeroKind* k : rows) kinds.push_back(k->type);
        return kinds;
    }();
    return order;
}
