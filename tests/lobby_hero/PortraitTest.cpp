// The looks on the hero page: the portrait buttons' pictures by state and the
// star row of world sprites.
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/PicsHeroHeads.h"
#include "core/PicsLevelMap.h"
#include "engine/Button.h"
#include "engine/SpriteRenderer.h"
#include "lobby/HerModShow.h"
#include "tests/lobby_hero/HeroFixture.h"

namespace {

using Transition = engine::Selectable::Transition;

// Both heroes are tapped on one open page. The knight's shown, pressed and highlighted pictures
// are all the same portrait, so no button state can bring back another one.
TEST_F(HeroPageTest, AClickedPortraitTakesItsPicturesByStateAndALockedOneStaysGrey) {
    openHeroPage();
    tapHero("Qishi");
    auto* knight = object("Canvas/hero/heroList/heroBtn_Qishi")->getComponent<engine::Button>();
    EXPECT_EQ(knight->transition(), Transition::SpriteSwap);
    EXPECT_EQ(knight->image()->sprite(), GameData::logoPosQishi);
    EXPECT_EQ(knight->spriteState().pressedSprite, GameData::logoPosQishi);
    EXPECT_EQ(knight->spriteState().highlightedSprite, GameData::logoPosQishi);

    // The grey half means something only while this hero is locked, so the test stops here if the
    // save says otherwise.
    ASSERT_FALSE(hero(HT::Dilong).unLock);
    tapHero("Dilong");
    auto* dragon = object("Canvas/hero/heroList/heroBtn_Dilong")->getComponent<engine::Button>();
    EXPECT_EQ(dragon->image()->sprite(), CommonSet::getHeroLogo(HT::Dilong, false)) << "still grey";
    EXPECT_NE(dragon->transition(), Transition::SpriteSwap) << "no state shows the colour portrait";
}

// Builds its own star objects instead of using those of the page, so the tests know the order and
// depth of each sprite.
class StarRow : public HeroPageTest {
protected:
    // A base sprite with six star sprites below it, the last two one level deeper.
    HerModShow* row() {
        engine::GameObject* base = engine().createObject("starBase");
        base->addComponent<engine::SpriteRenderer>()->setSprite(GameData::cry_xing_off);
        engine::GameObject* parent = base;
        for (int i = 0; i < 6; ++i) {
            // From i == 4 on, the parent is star3, so star4 and star5 are its children and a
            // search of direct children alone would miss them.
            if (i == 4) parent = stars.back();
            engine::GameObject* s = engine().createObject("star" + std::to_string(i), parent->transform());
            s->addComponent<engine::SpriteRenderer>()->setSprite(GameData::cry_xing_off);
            stars.push_back(s);
        }
        auto* show = engine().createObject("model")->addComponent<HerModShow>();
        show->starBase = base;
        // starBase has to be set before this frame runs, because the tests read the list that the
        // component has collected by then.
        stepFrames(1);
        this->base = base;
        return show;
    }
    int lit() const {
        int n = 0;
        for (engine::GameObject* s : stars)
            n += s->getComponent<engine::SpriteRenderer>()->sprite() == GameData::cry_xing_on;
        return n;
    }
    std::vector<engine::GameObject*> stars;
    engine::GameObject* base = nullptr;
};

TEST_F(StarRow, ShowHowLightsTheFirstStarsBelowTheBase) {
    HerModShow* show = row();
    // Seven entries are the base and the six stars; the base comes first and does not count as a
    // star.
    ASSERT_EQ(show->lsStar.size(), 7u);
    EXPECT_EQ(show->lsStar[0].get(), base);
    show->showHow(0);
    show->showHow(7);
    EXPECT_EQ(lit(), 0) << "only 1 to 6 stars are shown";
    show->showHow(5);
    EXPECT_EQ(lit(), 5);
    // The fifth lit star is star4, one level deeper than the first four. With lit() at 5, this
    // also proves that star5 stays off.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stars[static_cast<std::size_t>(i)]->getComponent<engine::SpriteRenderer>()->sprite(),
                  GameData::cry_xing_on)
            << i;
    EXPECT_EQ(base->getComponent<engine::SpriteRenderer>()->sprite(), GameData::cry_xing_off);
}

}  // namespace
