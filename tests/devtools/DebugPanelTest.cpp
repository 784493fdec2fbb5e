// The battle's debug panel: hidden unless the developer switch is on, unlocked
// only by the access code, and its cheat buttons doing what their labels say.
#include <fstream>
#include <string>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/GameSettings.h"
#include "combat/GuaiBase.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTest.h"
#include "tutorial/devtools/AtstUIM.h"
#include "core/GameTags.h"

namespace {

// Collects log lines while driving the panel through taps and typed text, so tests can check both
// what is shown and what is logged.
class DebugPanel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be removed before the fixture goes away, or a
        // later log line would write into a dead object.
        engine::log::setSink({});
        GameTest::TearDown();
    }
    // Call this before battle(): the tests expect the switch to be in effect once the scene has
    // loaded.
    void settings(const std::string& json) { std::ofstream(dataDir() / "settings.json") << json; }
    // A card-mode battle: no perk pick pauses it.
    void battle() {
        sd->reInitGameData(1, 2, GameData::RoundMod::kapai);
        loadScene("Battle2");
        stepFrames(3);
    }
    AtstUIM* panel() { return object("Canvas/AtstUIM")->getComponent<AtstUIM>(); }
    bool fieldShown() { return panel()->passwor->activeSelf(); }
    bool buttonsShown() { return panel()->guaBtns->activeSelf(); }
    // Types into the code field, one character a frame.
    void type(const std::string& code) {
        // The tap gives the field the focus so that the injected text reaches it. Text typed by an
        // earlier call stays, so a code can be entered in two parts.
        tapUi("Canvas/AtstUIM/passwor/field");
        for (char c : code) {
            engine().service<engine::Input>().injectText(std::string(1, c));
            stepFrames(1);
        }
    }
    void unlock() {
        settings(R"({"debugPanel": true})");
        battle();
        type("471026");
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with the panel still locked.
        ASSERT_TRUE(buttonsShown());
    }
    std::vector<std::string> logged;
};

TEST_F(DebugPanel, StaysHiddenAndLockedWithoutTheDeveloperSwitch) {
    battle();
    EXPECT_FALSE(sd->canGua);
    EXPECT_FALSE(fieldShown());
    EXPECT_FALSE(buttonsShown());
    // Even the right code handed to it directly unlocks nothing.
    panel()->onEndpass("471026");
    // Calling the handlers directly bypasses the hidden field, which shows that the lock depends
    // on the switch and not just on the field being out of reach.
    panel()->clSurePs();
    EXPECT_FALSE(buttonsShown());
}

TEST_F(DebugPanel, TheRightCodeUnlocksOnItsLastKeystrokeAndHidesTheField) {
    settings(R"({"debugPanel": true})");
    battle();
    EXPECT_TRUE(sd->canGua);
    ASSERT_TRUE(fieldShown());
    // Five of the six characters must do nothing. The sixth unlocks without the confirm button
    // being pressed.
    type("47102");
    EXPECT_FALSE(buttonsShown());
    type("6");
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(fieldShown());
    for (const auto& l : logged) EXPECT_EQ(l.find("471026"), std::string::npos) << "the code is never logged";
}

TEST_F(DebugPanel, AWrongCodeLeavesTheButtonsHiddenEvenWhenConfirmed) {
    settings(R"({"debugPanel": true})");
    battle();
    type("123456");
    // Confirming runs the check again, and a wrong code leaves the field open for another try.
    tapUi("Canvas/AtstUIM/passwor/btnSure");
    stepFrames(1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(fieldShown());
}

TEST_F(DebugPanel, TheCodeIsASettingAndAMalformedOneKeepsTheDefault) {
    settings(R"({"debugPanel": true, "debugCode": "135790"})");
    battle();
    // Once the settings name another code, the default one no longer works.
    type("471026");
    EXPECT_FALSE(buttonsShown());
    panel()->onEndpass("135790");
    EXPECT_TRUE(buttonsShown());

    // A separate settings object reads the rewritten file, so the running battle keeps the values
    // it started with. The letters make the code malformed, and the default stays in place.
    GameSettings bad;
    settings(R"({"debugCode": "12ab"})");
    bad.load(engine().storage());
    EXPECT_EQ(bad.debugCode, "471026");
}

TEST_F(DebugPanel, TheConfirmButtonUnlocksWhatWasTyped) {
    settings(R"({"debugPanel": true})");
    battle();
    // Setting the string directly skips the check made on each keystroke, so only the confirm
    // button can do the unlocking here.
    panel()->passStr = "471026";
    tapUi("Canvas/AtstUIM/passwor/btnSure");
    stepFrames(1);
    EXPECT_TRUE(buttonsShown());
}

// One row per cheat button. The number pam completes the button's object name, so 3 stands for
// atst3.
struct CheatCase {
    std::string name;
    int pam;
    float speedAfter;  // < 0: unchanged
    bool coins999;
};

class Cheats : public DebugPanel, public ::testing::WithParamInterface<CheatCase> {};

TEST_P(Cheats, SetTheSpeedAndCoinsOfTheirRow) {
    const CheatCase& c = GetParam();
    unlock();
    // The starting values, 12 coins and speed 1.5, match no result in the table, so a button that
    // does nothing can't pass for one that sets a value. For the Coins row the negative speed
    // means 1.5 must survive.
    sd->zhaoGold = 12;
    engine().time().setTimeScale(1.5f);
    tapUi("Canvas/AtstUIM/guaBtns/atst" + std::to_string(c.pam));
    EXPECT_FLOAT_EQ(engine().time().timeScale(), c.speedAfter < 0 ? 1.5f : c.speedAfter);
    // Compares two truth values, so a row without coins fails if the button hands them out anyway.
    EXPECT_EQ(sd->zhaoGold == 999, c.coins999);
}

INSTANTIATE_TEST_SUITE_P(Buttons, Cheats,
                         ::testing::Values(CheatCase{"Slow", 3, 0.1f, false}, CheatCase{"Coins", 6, -1, true},
                                           CheatCase{"NextWave", 7, 1, false},
                                           CheatCase{"CoinsAndSpeed", 8, 1.2f, true},
                                           CheatCase{"TestWave", 5, 1, false}),
                         CaseName{});

TEST_F(DebugPanel, TheTestWaveOfAMissingLevelSpawnsNothingAndTheBattleGoesOn) {
    unlock();
    // Counted before the tap, because the battle may already have monsters of its own.
    const std::size_t before = tagged<SpawnManager>(GameData::tagSpwan)->guaiStructList.size();
    tapUi("Canvas/AtstUIM/guaBtns/atst5");
    stepFrames(2);
    EXPECT_EQ(tagged<SpawnManager>(GameData::tagSpwan)->guaiStructList.size(), before);
    bool warned = false;
    // The button does not fail silently: the missing wave has to leave a warning in the log.
    for (const auto& l : logged) warned = warned || l.find("no test wave") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(DebugPanel, FreezeGivesEveryLiveMonsterFiveSecondsOfIce) {
    unlock();
    SpawnManager* spm = tagged<SpawnManager>(GameData::tagSpwan);
    // Adds a monster by hand so that the test doesn't depend on when the first wave arrives.
    spm->testAddGuai(1, 1, 1);
    stepSeconds(1);
    // With an empty list the final comparison would be 0 == 0 and prove nothing.
    ASSERT_FALSE(spm->guaiStructList.empty());
    tapUi("Canvas/AtstUIM/guaBtns/atst1");
    int frozen = 0;
    for (const auto& g : spm->guaiStructList) {
        auto* m = g.obj->getComponent<GuaiBase>();
        bool ice = false;
        // All four conditions must hold for the same buff. A freeze that is no longer running, or
        // has another duration, doesn't count.
        for (const BuffBean& b : m->lsBuff)
            ice = ice || (b.id == 5 && b.ctrlType == GameData::CtrlType::bingdong && b.isGoing && b.goTime == 5);
        frozen += ice ? 1 : 0;
    }
    // Equal counts mean that no monster on the list was missed.
    EXPECT_EQ(frozen, static_cast<int>(spm->guaiStructList.size()));
}

// One row per button that ends the battle, with the outcome it should produce.
struct EndCase {
    std::string name;
    int pam;
    bool won;
};

class EndButtons : public DebugPanel, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndButtons, OpenTheResultScreen) {
    const EndCase& c = GetParam();
    unlock();
    tapUi("Canvas/AtstUIM/guaBtns/atst" + std::to_string(c.pam));
    // Losing must put the game speed back to 1. For a win the speed is not checked.
    if (!c.won) {
        EXPECT_FLOAT_EQ(engine().time().timeScale(), 1);
    }
    // Gives the result panel time to reach its resting place at height 0.
    stepFrames(400);
    UIManager* ui = tagged<UIManager>(GameData::tagUi);
    EXPECT_EQ(ui->uiSuccess->transform()->localPosition().y, 0);
    // Both outcomes use the same panel, and only fail_show tells a defeat from a victory.
    EXPECT_EQ(ui->fail_show->activeSelf(), !c.won);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EndButtons,
                         ::testing::Values(EndCase{"Win", 2, true}, EndCase{"Lose", 4, false}), CaseName{});

TEST_F(DebugPanel, CrystalSkillButtonsGrantEachCrystalSkillAtLevelFive) {
    unlock();
    ShuijingManager* c = tagged<ShuijingManager>(GameData::tagShuij);
    // Each of the six buttons grants one skill, so the pairs below cover them all: the skill is
    // switched on and its level is 5.
    for (int k = 1; k <= 6; ++k) tapUi("Canvas/AtstUIM/guaBtns/kaiguai" + std::to_string(k));
    EXPECT_TRUE(c->canDan);
    EXPECT_EQ(c->danLv, 5);
    EXPECT_TRUE(c->canBo);
    EXPECT_EQ(c->boLv, 5);
    EXPECT_TRUE(c->canLaser);
    EXPECT_EQ(c->laserLv, 5);
    EXPECT_TRUE(c->canHuo);
    EXPECT_EQ(c->huoLv, 5);
    EXPECT_TRUE(c->canFeng);
    EXPECT_EQ(c->fenglv, 5);
    EXPECT_TRUE(c->canHdian);
    EXPECT_EQ(c->huodianlv, 5);
    // There is no seventh button, and an index past the last maps to 0 instead of failing.
    EXPECT_EQ(AtstUIM::kaiguaiPerk(7), 0);
}

}  // namespace
