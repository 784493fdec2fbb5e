// The battle and lobby numbers of the hero rows.
#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/HeroKind.h"
#include "core/SaveData.h"
#include "heroes/HeroBase.h"
#include "tests/heroes/HeroFixture.h"

namespace {

// Checks the hero rows against what depends on them: the engine's templates, the field and pool
// lists, and the save format. The field tests run on the hero fixture and the save tests are plain
// ones, working on rows and JSON text alone. Uniqueness is tested by inserting into sets and then
// comparing sizes with the matching lists. The last test carries a fixed JSON text through load,
// write and reload, comparing both values and key order.
class HeroRowsTest : public HeroTest {};

TEST_F(HeroRowsTest, EveryKindOnTheFieldNamesATemplateOfItsOwnController) {
    ASSERT_FALSE(heroesOnField().empty());
    for (const HeroKind* k : heroesOnField()) {
        // These checks stop the test, because the name and then the function pointer are used
        // right after them.
        ASSERT_NE(k->templateName, nullptr) << *k->tag;
        ASSERT_TRUE(engine().templates().has(k->templateName)) << k->templateName;
        engine::GameObject* go = engine().templates().instantiate(k->templateName, {-30, 0, 0});
        EXPECT_EQ(go->tag(), *k->tag) << k->templateName;
        ASSERT_NE(k->controllerOn, nullptr) << k->templateName;
        // A null answer would mean that the row's lookup and its template do not belong to the
        // same controller class.
        EXPECT_NE(k->controllerOn(go), nullptr) << k->templateName;
        engine().destroy(go);
    }
}

TEST_F(HeroRowsTest, TurnsOnTheFieldAndPoolPlacesAreEachHeldOnce) {
    std::set<int> turns, places;
    for (const HeroKind& k : heroKinds()) {
        if (k.fieldTurn > 0) {
            // insert().second is false for a number already taken, so the second holder of a turn
            // is the row named in the failure.
            EXPECT_TRUE(turns.insert(k.fieldTurn).second) << *k.tag;
        }
        if (k.poolPlace > 0) {
            EXPECT_TRUE(places.insert(k.poolPlace).second) << *k.tag;
            // The pool picks a hero by its card number.
            EXPECT_GT(k.cardNo, 0) << *k.tag;
        }
    }
    // Rows with 0 were skipped, so the sizes agree only if the numbers are distinct and cover the
    // list: two heroes sharing turn 3 would leave the set one short.
    EXPECT_EQ(turns.size(), heroesOnField().size());
    EXPECT_EQ(places.size(), heroPool().size());
}

TEST(HeroRowsSave, EveryRowHasARecordOfItsOwnInTheSaveFile) {
    std::set<std::string> keys;
    std::set<int> places;
    for (const HeroKind& k : heroKinds()) {
        ASSERT_NE(k.saveKey, nullptr) << *k.tag;
        // The key goes into the set as a std::string, so equal texts clash even when the pointers
        // differ.
        EXPECT_TRUE(keys.insert(k.saveKey).second) << k.saveKey;
        // Unlike field turns and pool places, a save place may not be left at 0.
        EXPECT_GT(k.savePlace, 0) << k.saveKey;
        EXPECT_TRUE(places.insert(k.savePlace).second) << k.saveKey;
    }
    EXPECT_EQ(heroesInSaveOrder().size(), heroKinds().size());
}

// A save of an earlier build: the knight's and the mage's records, each under its own key.
constexpr const char* kOldSave = R"({
  "crystlNum": 3,
  "lsQian": [1, 0, 1],
  "qishiMsg": {"unLock": true, "hero_lv": 12, "jian_id": 7, "kai_id": 40, "jie_id": 0, "jian_AbtId": 2,
               "kai_AbtId": 0, "jie_AbtId": 0, "skill_1_lv": 3, "skill_2_lv": 2, "skill_3_lv": 1,
               "sts_lv": 4, "card_num": 9, "canBd1": true, "canBd2": false},
  "fashiMsg": {"unLock": true, "hero_lv": 34, "jian_id": 0, "kai_id": 0, "jie_id": 63, "jian_AbtId": 0,
               "kai_AbtId": 0, "jie_AbtId": 5, "skill_1_lv": 1, "skill_2_lv": 6, "skill_3_lv": 7,
               "sts_lv": 0, "card_num": 21, "canBd1": false, "canBd2": true},
  "scardMsg1": {"lv": 1}
})";

TEST(HeroRowsSave, AnOldSaveLoadsIntoItsHeroesAndIsWrittenBackUnderTheSameKeys) {
    using Json = nlohmann::ordered_json;
    using H = GameData::HeroType;
    // ordered_json keeps keys in the order of the text; the default json type sorts them, which
    // would make the position checks below meaningless.
    const Json old = Json::parse(kOldSave);
    const SaveData d = SaveData::fromJson(kOldSave);

    const SavedHeroMsg& knight = d.hero(H::Qishi);
    EXPECT_TRUE(knight.unLock);
    EXPECT_EQ(knight.hero_lv, 12);
    EXPECT_EQ(knight.jian_id, 7);
    EXPECT_EQ(knight.kai_id, 40);
    EXPECT_EQ(knight.sts_lv, 4);
    EXPECT_EQ(knight.card_num, 9);
    const SavedHeroMsg& mage = d.hero(H::Fashi);
    EXPECT_EQ(mage.hero_lv, 34);
    EXPECT_EQ(mage.jie_id, 63);
    EXPECT_EQ(mage.skill_3_lv, 7);
    EXPECT_TRUE(mage.canBd2);
    // The heroes the file leaves out start as a new player's.
    EXPECT_EQ(d.hero(H::Tianlong), SaveData::newHeroMsg(H::Tianlong));
    EXPECT_EQ(d.hero(H::Molong), SaveData::newHeroMsg(H::Molong));

    // Written back: the records under the same keys, in the same places.
    const Json back = Json::parse(d.toJson());
    // Objects of ordered_json compare member by member in sequence, so the field order inside the
    // record counts too.
    EXPECT_EQ(back.at("qishiMsg"), old.at("qishiMsg"));
    EXPECT_EQ(back.at("fashiMsg"), old.at("fashiMsg"));
    std::vector<std::string> keys;
    for (const auto& [k, v] : back.items()) keys.push_back(k);
    // A missing key gives keys.size(), one past the last real position.
    const auto at = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    const std::vector<std::string> heroKeys = {"qishiMsg", "tianlongMsg", "dilongMsg", "cikeMsg",
                                               "tiejurenMsg", "guiwuMsg", "zhongjianMsg", "fashiMsg",
                                               "yuanguMsg", "jujishouMsg", "molongMsg"};
    // Rules out that past-the-end answer for the anchor key, from which the hero positions are
    // counted.
    ASSERT_LT(at("lsQian"), static_cast<std::ptrdiff_t>(keys.size()));
    // The heroes follow lsQian without a gap: qishiMsg at +1 up to molongMsg at +11, although the
    // old text held only two of them.
    for (std::size_t i = 0; i < heroKeys.size(); ++i)
        EXPECT_EQ(at(heroKeys[i]), at("lsQian") + 1 + static_cast<std::ptrdiff_t>(i)) << heroKeys[i];
    // In the old text scardMsg1 came right after fashiMsg; the added hero records push it to
    // lsQian + 12.
    EXPECT_EQ(at("scardMsg1"), at("molongMsg") + 1);
    // Read again, the record is the same.
    EXPECT_EQ(SaveData::fromJson(d.toJson()), d);
}

}  // namespace
