// Taps on the battle field's controls as a player makes them: the summon
// circles with their prices, refused summons, and controls that lie over the
// ground near a selected hero.
#include <string>

#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "core/UnitStates.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/UiBuilder.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroTemplates.h"
#include "tutorial/HerBaseNoSee.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;

class FieldTapsTest : public FlowTest {
protected:
    engine::Vec2 screenOf(engine::Vec3 world) {
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    void tapWorld(engine::Vec3 world) { tapAt(screenOf(world)); }
    void tapObject(const engine::Ref<engine::GameObject>& go) { tapWorld(go->transform()->position()); }
    static std::string priceOf(const engine::Ref<engine::GameObject>& circle) {
        engine::Transform* t = circle->transform()->find("price");
        if (!t || !t->gameObject()->activeInHierarchy()) return "";
        return t->gameObject()->getComponent<engine::Text>()->text();
    }
    std::string popupText() { return textOf(ui()->buzu.get()); }
    HeroBase* knightOnline() {
        for (HeroBase* h : engine().findObjectsOfType<HeroBase>())
            if (h->ht == GameData::HeroType::Qishi && h->isOnline) return h;
        return nullptr;
    }
    // The refusal pop-up stands inside the screen, under the top bar.
    bool popupOnScreen() {
        const engine::Rect r = engine::RectTransform::of(ui()->buzu.get())->screenRect();
        const float top = engine::RectTransform::of(engine().find("Canvas/PanelTop"))->screenRect().y;
        return r.y >= 0 && r.yMax() <= top && r.x >= 0 && r.xMax() <= static_cast<float>(kScreenWidth);
    }
};

TEST_F(FieldTapsTest, CirclesShowTheirPricesAndRefusalsSayWhy) {
    sd->mysaveData.lsHandHeroCfg = {GameData::HeroType::Qishi, GameData::HeroType::Fashi,
                                    GameData::HeroType::Jujishou};
    enter(Mod::basic, 1, 11);  // circles 3 and 4 open from level 11
    takeFirstPick();
    ShuijingManager* c = crystal();
    sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody};
    sd->lockZhen1 = false;
    sd->lockZhen2 = false;
    sd->lockZhen3 = true;
    c->upCirclePrices();
    EXPECT_EQ(priceOf(c->fazhen1), "40");
    EXPECT_EQ(priceOf(c->fazhen2), "");  // no hero waits in its slot
    EXPECT_EQ(priceOf(c->fazhen3), "");  // locked
    EXPECT_EQ(priceOf(c->fazhen4), "60");
    // The player reads them on tags over the circles.
    stepFrames(1);
    ASSERT_EQ(ui()->circlePrices.size(), 4u);
    engine::GameObject* tag1 = ui()->circlePrices[0].get();
    ASSERT_TRUE(tag1->activeInHierarchy());
    EXPECT_EQ(textOf(tag1), "40");
    EXPECT_FALSE(ui()->circlePrices[1]->activeSelf());
    EXPECT_FALSE(ui()->circlePrices[2]->activeSelf());
    EXPECT_EQ(textOf(ui()->circlePrices[3].get()), "60");
    const engine::Rect tagRect = engine::RectTransform::of(tag1)->screenRect();
    const engine::Vec2 below = screenOf(c->fazhen1->transform()->position() + engine::Vec3{0, -0.5f, 0});
    EXPECT_TRUE(tagRect.contains(below));

    // Too few coins: the summon is refused and the pop-up says so, on screen.
    sd->zhaoGold = 10;
    tapObject(c->fazhen1);
    ASSERT_TRUE(engine::isShown(c->youquan1));
    tapWorld(c->youquan1->transform()->find("hero_1")->position());
    EXPECT_EQ(sd->zhaoGold, 10);
    EXPECT_EQ(popupText(), "召唤币不足");
    stepSeconds(0.5);
    EXPECT_TRUE(popupOnScreen());
    stepSeconds(1);

    tapObject(c->fazhen3);
    EXPECT_FALSE(engine::isShown(c->youquan3));
    EXPECT_EQ(popupText(), "该法阵尚未解锁");
    stepSeconds(0.5);
    EXPECT_TRUE(popupOnScreen());
    stepSeconds(1);

    tapObject(c->fazhen2);
    EXPECT_EQ(popupText(), "该法阵没有可召唤的英雄");
    stepSeconds(1.6);

    // A summon raises the price the other hero circle shows.
    sd->zhaoGold = 500;
    tapObject(c->fazhen1);
    tapWorld(c->youquan1->transform()->find("hero_1")->position());
    EXPECT_EQ(sd->zhaoGold, 460);
    sd->ls_hero_WtOn[2] = GameData::HeroType::Jujishou;
    c->upCirclePrices();
    EXPECT_EQ(priceOf(c->fazhen2), "100");
}

TEST_F(FieldTapsTest, ControlsNearTheSelectedKnightTakeTheTapBeforeTheGroundAndTheKnight) {
    registerHeroTemplates(engine());
    sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Jujishou, GameData::HeroType::Nobody,
                        GameData::HeroType::Nobody};
    enter(Mod::basic, 1, 3);
    takeFirstPick();
    ShuijingManager* c = crystal();
    sd->lockZhen2 = false;
    engine::setShown(c->lockzhen2, false);
    stepSeconds(3);  // the knight has come out of its portal
    HeroBase* hero = knightOnline();
    ASSERT_NE(hero, nullptr);
    engine::Transform* knight = hero->gameObject()->transform();
    const engine::Vec3 circle = c->fazhen2->transform()->position();
    auto standAt = [&](engine::Vec3 d) {
        knight->setPosition({circle.x + d.x, circle.y + d.y, knight->position().z});
        hero->_state = GameData::QishiState::Idle;
        hero->TogoThere = {};
    };
    auto sent = [&] { return hero->_state == GameData::QishiState::SeletGo; };
    hero->selThis();
    stepFrames(2);
    ASSERT_TRUE(hero->Selected);

    // Taps on the circle's picture, with the knight beside it or over its edge.
    struct Case {
        engine::Vec3 knight, tap;
    };
    const Case cases[] = {
        {{0.3f, 0.6f, 0}, {0, 0, 0}},     {{0, -0.6f, 0}, {0, 0, 0}},       {{0, -0.6f, 0}, {-0.35f, 0.2f, 0}},
        {{-0.8f, 0, 0}, {-0.69f, 0, 0}},  {{0.8f, 0.2f, 0}, {0.69f, 0, 0}}, {{0.5f, 1.0f, 0}, {0, 0.38f, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.knight.x) + "," + std::to_string(k.knight.y) + " tap " +
                     std::to_string(k.tap.x) + "," + std::to_string(k.tap.y));
        standAt(k.knight);
        engine::setShown(c->youquan2, false);
        tapWorld(circle + k.tap);
        EXPECT_FALSE(sent());
        EXPECT_TRUE(engine::isShown(c->youquan2)) << "the circle took the tap";
    }

    // The open ring's picture beside its button swallows the tap.
    standAt({0.3f, 1.4f, 0});
    tapWorld(circle);
    ASSERT_TRUE(engine::isShown(c->youquan2));
    tapWorld(c->youquan2->transform()->position() + engine::Vec3{0.85f, 0.3f, 0});
    EXPECT_FALSE(sent());

    // The crystal's upgrade ring beside its button does the same.
    tapWorld(c->transform()->position());
    ASSERT_TRUE(engine::isShown(c->cry_quan));
    tapWorld(c->cry_quan->transform()->position() + engine::Vec3{0.9f, -0.9f, 0});
    EXPECT_FALSE(sent());

    // The ground beside them still sends the knight.
    tapWorld(circle + engine::Vec3{2.5f, 1.5f, 0});
    EXPECT_TRUE(sent());
}

// A lesson ring over the ground closes on its tap. When the press and the release
// fall in one frame, the ring is gone before the knight looks at the press: the
// press was the ring's all the same, and the knight stays where it is.
TEST_F(FieldTapsTest, APressTheInterfaceTookIsNotTheKnightsEvenIfItsElementIsGone) {
    registerHeroTemplates(engine());
    sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Nobody, GameData::HeroType::Nobody,
                        GameData::HeroType::Nobody};
    enter(Mod::basic, 1, 3);
    takeFirstPick();
    stepSeconds(3);  // the knight has come out of its portal
    HeroBase* hero = knightOnline();
    ASSERT_NE(hero, nullptr);
    hero->selThis();
    stepFrames(2);
    ASSERT_TRUE(hero->Selected);
    hero->_state = GameData::QishiState::Idle;

    const engine::Vec2 at = screenOf(crystal()->fazhen2->transform()->position() + engine::Vec3{2.5f, 1.5f, 0});
    const engine::UiBuilder b{engine()};
    int taps = 0;
    engine::GameObject* ring = b.button(engine().find("Canvas"), "ring", {0, 0}, {120, 120}, "", [&] {
        ++taps;
        ring->setActive(false);
    });
    ring->transform()->setPosition({at.x, at.y, 0});
    stepFrames(1);
    auto& input = engine().service<engine::Input>();
    input.injectPointerMove(at);
    input.injectPointerDown(at);
    input.injectPointerUp(at);
    stepFrames(1);
    ASSERT_EQ(taps, 1) << "the ring took the tap";
    EXPECT_NE(hero->_state, GameData::QishiState::SeletGo) << "the knight was sent too";

    // A tap on the bare ground there still sends it.
    tapAt(at);
    EXPECT_EQ(hero->_state, GameData::QishiState::SeletGo);

    // A lesson's catcher that steps aside on the press lets that press through to the field.
    hero->_state = GameData::QishiState::Idle;
    engine::GameObject* lesson = b.node(engine().find("Canvas"), "lesson", {0, 0}, {1280, 720});
    b.box(lesson, "catcher", {0, 0}, {4000, 2000}, {0, 0, 0, 0}, true)->addComponent<HerBaseNoSee>();
    stepFrames(1);
    tapAt(at);
    EXPECT_FALSE(lesson->activeSelf()) << "the catcher took the press";
    EXPECT_EQ(hero->_state, GameData::QishiState::SeletGo) << "the press did not reach the field";
}

// The knight's switch buttons show whom they call: the earth dragon on the left, the
// sky dragon on the right (the rotation the taps follow).
TEST_F(FieldTapsTest, TheSwitchButtonsShowTheHeroesTheyCall) {
    registerHeroTemplates(engine());
    sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Nobody, GameData::HeroType::Nobody,
                        GameData::HeroType::Nobody};
    enter(Mod::basic, 1, 3);
    takeFirstPick();
    stepSeconds(3);
    HeroBase* hero = knightOnline();
    ASSERT_NE(hero, nullptr);
    tapWorld(hero->transform()->position() + engine::Vec3{0, 0.6f, 0});
    ASSERT_TRUE(engine::isShown(hero->changeHero)) << "the tap on the knight shows its switch buttons";
    auto sprite = [](const engine::Ref<engine::GameObject>& b) {
        return b->getComponent<engine::SpriteRenderer>()->sprite();
    };
    EXPECT_EQ(sprite(hero->leftHero), CommonSet::getChHeroLogo(GameData::HeroType::Dilong));
    EXPECT_EQ(sprite(hero->rightHero), CommonSet::getChHeroLogo(GameData::HeroType::Tianlong));
}

}  // namespace
