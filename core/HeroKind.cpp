#include "core/HeroKind.h"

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
