// The row of every card.
#include <array>

#include "core/CardKind.h"

namespace {

using C = GameData::CardType;
using HT = GameData::HeroType;
using T = GameData::TowerType;
using F = GameData::FashuType;

// Fields a row leaves out take the defaults of CardKind: type fashu, cd 8, soldierCd 9, price 50.
// Card 4 at level 3 costs 98 + 2 * 3 = 104 gold to make. The array size is explicit, so a new row
// needs the count raised too; a count without its row leaves an entry with id 0, which fails the
// order check below.
constexpr std::array<CardKind, 19> kCards{{
    // soldiers
    {.id = 1, .type = C::bing, .soldier = HT::Bing_jian, .cd = 5, .soldierCd = 5, .buildBase = 48, .buildStep = 2},
    {.id = 2, .type = C::bing, .soldier = HT::Bing_qiang, .cd = 12, .soldierCd = 6, .price = 80, .buildBase = 78,
     .buildStep = 2},
    {.id = 3, .type = C::bing, .soldier = HT::Bing_gong, .cd = 12, .soldierCd = 6, .buildBase = 98, .buildStep = 2},
    {.id = 4, .type = C::bing, .soldier = HT::Bing_mofa, .cd = 12, .buildBase = 98, .buildStep = 2},
    {.id = 5, .type = C::bing, .soldier = HT::Bing_yeman, .cd = 20, .soldierCd = 8, .buildBase = 146, .buildStep = 4},
    {.id = 6, .type = C::bing, .soldier = HT::Bing_juren, .cd = 20, .price = 80, .buildBase = 146, .buildStep = 4},
    // towers
    {.id = 7, .type = C::tower, .tower = T::jianta, .cd = 8, .buildBase = 296, .buildStep = 4},
    {.id = 8, .type = C::tower, .tower = T::liannu, .cd = 10, .buildBase = 296, .buildStep = 4},
    {.id = 9, .type = C::tower, .tower = T::mofata, .cd = 10, .buildBase = 296, .buildStep = 4},
    {.id = 10, .type = C::tower, .tower = T::tongtian, .cd = 10, .buildBase = 296, .buildStep = 4},
    // spells and traps
    {.id = 11, .spell = F::zhiliao, .cd = 10, .buildBase = 150, .buildStep = 50},
    {.id = 12, .spell = F::leibao, .buildBase = 195, .buildStep = 5},
    {.id = 13, .buildBase = 195, .buildStep = 5},
    {.id = 14, .buildBase = 195, .buildStep = 5},
    {.id = 15, .buildBase = 100, .buildStep = 100},
    {.id = 16, .buildBase = 195, .buildStep = 5},
    {.id = 17, .buildBase = 195, .buildStep = 5, .castable = false},
    {.id = 18, .buildBase = 195, .buildStep = 5},
    {.id = 19, .buildBase = 195, .buildStep = 5},
}};

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < kCards.size(); ++i)
        if (kCards[i].id != static_cast<int>(i) + 1) return false;
    return true;
}
// cardKind turns an id straight into an index. A row out of place would hand back another card's
// data, so the build stops instead.
static_assert(inIdOrder(), "the card table lists every id from 1 in order");

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const CardKind> cardKinds() { return kCards; }

const CardKind* cardKind(int id) {
    // Id 19 reads index 18; 0, negative ids and 20 give nullptr. The lower bound is tested before
    // the cast, which would turn a negative id into a huge index.
    return id >= 1 && id <= static_cast<int>(kCards.size()) ? &kCards[static_cast<std::size_t>(id) - 1] : nullptr;
}

const CardKind* soldierCard(GameData::HeroType ht) {
    // Tower and spell rows keep Nobody as their soldier, so without this test Nobody would match
    // card 7, the first tower.
    if (ht == HT::Nobody) return nullptr;
    for (const CardKind& k : kCards)
        if (k.soldier == ht) return &k;
    return nullptr;
}
