// Every equipment piece, hero skill and perk has a look of its own in
// "assets/looks.csv": a line for its exact picture (a family's '*' line does not
// count, so a new id shows up here), and no two of one kind look the same.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "battle/soBean.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "engine/LookTable.h"
#include "engine/Resources.h"
#include "tests/content/ContentTables.h"
#include "tests/support/GameTest.h"

namespace {

using Key = std::tuple<std::string, std::string, std::string, std::string>;  // glyph, tint, ink, shape

class IdLooks : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        table = engine::LookTable::parse(engine().resources().requireText(engine::LookTable::kPath, "IdLooks"),
                                         engine::LookTable::kPath);
        tables = ContentTables::loadShipped();
    }
    static std::string hex(const engine::Color& c) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                      int(c.b * 255 + 0.5f), int(c.a * 255 + 0.5f));
        return buf;
    }
    // The look of the path when a line names it exactly; null otherwise (reported).
    const engine::LookTable::Look* own(const std::string& path) {
        const engine::LookTable::Look* l = table.find(path);
        if (!l || l->path != path) {
            missing += "  " + path + "\n";
            return nullptr;
        }
        return l;
    }
    // Records the look under its kind; a second id with the same look is reported.
    void distinct(const std::string& kind, const std::string& id, const engine::LookTable::Look* l) {
        if (!l) return;
        const Key k{l->glyph, hex(l->tint), l->hasInk ? hex(l->ink) : "", engine::LookTable::shapeName(l->shape)};
        auto [at, fresh] = seen[kind].emplace(k, id);
        if (!fresh) same += "  " + kind + ": " + at->second + " and " + id + " (" + l->glyph + ")\n";
    }

    engine::LookTable table;
    ContentTables tables;
    std::string missing, same;
    std::map<std::string, std::map<Key, std::string>> seen;
};

TEST_F(IdLooks, EveryPieceSkillAndPerkHasItsOwnLook) {
    const ExcelTable& equips = tables.table("EquipsData");
    ASSERT_GT(equips.rowIds().size(), 60u);
    for (const std::string& id : equips.rowIds()) {
        if (id == "0") continue;  // no piece
        distinct("equipment " + equips.cell(id, "type"), equips.cell(id, "equip_name"),
                 own(CommonSet::getEquipLogo(std::stoi(id))));
    }
    using HT = GameData::HeroType;
    for (HT ht : {HT::Qishi, HT::Tianlong, HT::Dilong, HT::Zhongjian, HT::Cike, HT::Guiwu, HT::Tiejuren, HT::Yuangu,
                  HT::Fashi, HT::Jujishou})
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string open = CommonSet::getSkLogo(ht, slot, true);
            distinct("skill", open, own(open));
            own(CommonSet::getSkLogo(ht, slot, false));
        }
    const ExcelTable& perks = tables.table("sanOneData");
    ASSERT_GT(perks.rowIds().size(), 30u);
    for (const std::string& id : perks.rowIds()) {
        if (id == "0") continue;  // no perk
        const std::string name = perks.cell(id, "name");
        const std::string family = name.substr(0, name.find(' '));  // a skill's levels share its look
        const engine::LookTable::Look* l = own(soBean::picture(std::stoi(id)));
        if (family == name) distinct("perk", name, l);
    }
    EXPECT_TRUE(missing.empty()) << "ids without a look of their own:\n" << missing;
    EXPECT_TRUE(same.empty()) << "ids that look the same:\n" << same;
}

// A hero's move marker stays where the hero was sent: it must not read as the
// lessons' pointing hand, which says "tap here".
TEST_F(IdLooks, TheMoveMarkerIsNoPointingHand) {
    const engine::LookTable::Look* marker = own("effects/zhizhen");
    ASSERT_TRUE(marker) << missing;
    for (const char* hand : {"👆", "👇", "👈", "👉", "☝️", "🖐️", "✋"})
        EXPECT_NE(marker->glyph, hand) << "the move marker looks like the lessons' hand";
}

}  // namespace
