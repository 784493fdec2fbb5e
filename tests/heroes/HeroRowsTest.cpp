// The battle and lobby numbers of the hero rows.
#include <set>

#include "core/HeroKind.h"
#include "heroes/HeroBase.h"
#include "tests/heroes/HeroFixture.h"

namespace {

class HeroRowsTest : public HeroTest {};

TEST_F(HeroRowsTest, EveryKindOnTheFieldNamesATemplateOfItsOwnController) {
    ASSERT_FALSE(heroesOnField().empty());
    for (const HeroKind* k : heroesOnField()) {
        ASSERT_NE(k->templateName, nullptr) << *k->tag;
        ASSERT_TRUE(engine().templates().has(k->templateName)) << k->templateName;
        engine::GameObject* go = engine().templates().instantiate(k->templateName, {-30, 0, 0});
        EXPECT_EQ(go->tag(), *k->tag) << k->templateName;
        ASSERT_NE(k->controllerOn, nullptr) << k->templateName;
        EXPECT_NE(k->controllerOn(go), nullptr) << k->templateName;
        engine().destroy(go);
    }
}

TEST_F(HeroRowsTest, TurnsOnTheFieldAndPoolPlacesAreEachHeldOnce) {
    std::set<int> turns, places;
    for (const HeroKind& k : heroKinds()) {
        if (k.fieldTurn > 0) {
            EXPECT_TRUE(turns.insert(k.fieldTurn).second) << *k.tag;
        }
        if (k.poolPlace > 0) {
            EXPECT_TRUE(places.insert(k.poolPlace).second) << *k.tag;
            // The pool picks a hero by its card number.
            EXPECT_GT(k.cardNo, 0) << *k.tag;
        }
    }
    EXPECT_EQ(turns.size(), heroesOnField().size());
    EXPECT_EQ(places.size(), heroPool().size());
}

}  // namespace
