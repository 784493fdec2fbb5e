// Every picture path the scenes, the templates and the id look-ups use has a
// look in "assets/looks.csv": a path without one would be drawn as a blank box.
#include <gtest/gtest.h>

#include <string>

#include "core/GameEnums.h"
#include "core/LoadingScene.h"
#include "engine/Engine.h"
#include "engine/LookTable.h"
#include "engine/ResourceError.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "lobby/LobbyScene.h"
#include "tests/support/BattleDriver.h"
#include "tests/support/GameTest.h"
#include "tests/support/PicturePaths.h"

namespace {

using Mod = GameData::RoundMod;

// Gathers every picture path met in scenes, battles and templates into one PicturePaths, each with
// the place it was seen, so that a single test can compare them all with the look table.
class DrawnPictures : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The cards and the two heroes are chosen before a scene loads; the last two hero places
        // stay Nobody.
        sd->mysaveData.lsHandCardCfg = {1, 2, 3};
        sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody,
                            GameData::HeroType::Nobody};
    }

    void visitScene(std::string_view name) {
        loadScene(name);
        // Thirty frames pass before the sweep, so pictures set during the first updates count as
        // well. The scene's objects and the last frame are both swept.
        stepFrames(30);
        paths.addObjects(engine(), "scene " + std::string(name));
        paths.addFrame(lastFrame(), "scene " + std::string(name));
    }

    // A battle of the mode played to its end, every frame's pictures kept.
    void playBattle(Mod mode, int round) {
        const std::string where = "battle mode " + std::to_string(static_cast<int>(mode));
        sd->sceneNum = 1;
        sd->roundNum = round;
        sd->roundMod = mode;
        // The round is set up before "Battle2" loads, so the scene starts with this mode's data.
        sd->reInitGameData(1, round, mode);
        loadScene("Battle2");
        paths.addObjects(engine(), where);
        // The driver moves time on through this callback, so each frame it steps is recorded
        // before it goes on.
        BattleDriver driver(engine(), [&] {
            stepFrames(1);
            paths.addFrame(lastFrame(), where);
        });
        driver.playToVictory(400);
        paths.addObjects(engine(), where + " end");
    }

    PicturePaths paths;
};

TEST_F(DrawnPictures, EveryPathTheGameDrawsHasALook) {
    const std::string text = engine().resources().requireText(engine::LookTable::kPath, "LooksTest");
    const engine::LookTable table = engine::LookTable::parse(text, engine::LookTable::kPath);

    paths.addLookups();
    visitScene(kLoadingSceneName);
    visitScene(kLobbySceneName);
    playBattle(Mod::basic, 2);
    playBattle(Mod::kapai, 1);
    playBattle(Mod::fangxian, 2);
    // Every template, built once in the battle scene (not run: some need a battle around them).
    for (const std::string& name : engine().templates().names()) {
        // The templates are built in the scene that the last playBattle call left loaded. A
        // template that throws is reported by name and the loop goes on.
        EXPECT_NO_THROW(engine().templates().instantiate(name, {0, 0, 0})) << name;
        paths.addObjects(engine(), "template " + name);
    }
    // Without this floor a sweep that found nothing would leave "missing" empty and the test would
    // pass.
    ASSERT_GT(paths.paths().size(), 50u) << "the sweep found too few pictures to be real";

    std::string missing;
    for (const auto& [path, where] : paths.paths())
        if (!table.find(path)) missing += "  " + path + "  (" + where + ")\n";
    EXPECT_TRUE(missing.empty()) << "pictures without a look in assets/looks.csv:\n" << missing;
}

}  // namespace

namespace {

// A row ending in "*" covers the paths that begin with the text before the star. "图标/新装备/9" fits
// both starred rows and takes the longer one, with size 0.7, while "图标/新装备/3" has a row of its own
// and takes that.
TEST(LookTableParse, ExactPathsBeatTheLongestStart) {
    const auto t = engine::LookTable::parse(
        "path,glyph,tint,shape,size,caption,ink\n"
        "# note\n"
        "图标/*,❓,#102030,tile\n"
        "图标/新装备/*,🛡️,#405060,tile,0.7\n"
        "图标/新装备/3,⚔️,#ff000080,button,,升级,#808080\n",
        "t");
    ASSERT_EQ(t.looks().size(), 3u);
    EXPECT_EQ(t.find("图标/新装备/3")->glyph, "⚔️");
    EXPECT_EQ(t.find("图标/新装备/3")->caption, "升级");
    EXPECT_TRUE(t.find("图标/新装备/3")->hasInk);
    // An eight-digit colour ends in its alpha: hex 80 is 128, so 128/255 or about 0.5.
    EXPECT_FLOAT_EQ(t.find("图标/新装备/3")->tint.a, 128.0f / 255.0f);
    EXPECT_EQ(t.find("图标/新装备/9")->glyph, "🛡️");
    EXPECT_FLOAT_EQ(t.find("图标/新装备/9")->size, 0.7f);
    EXPECT_EQ(t.find("图标/别的")->glyph, "❓");
    EXPECT_EQ(t.find("图标"), nullptr) << "a start covers only longer paths";
    EXPECT_EQ(t.find("界面/x"), nullptr);
    EXPECT_EQ(t.find(""), nullptr);
}

// One fault per text, in order: a five-digit tint, an unknown shape, a size of 9, a path given
// twice, no heading line, a star with no text before it, and an ink that is not hexadecimal.
TEST(LookTableParse, RefusesBadLines) {
    const char* bad[] = {"path,glyph\nx,,#12345\n", "path,glyph\nx,,,blob\n", "path,glyph\nx,,,,9\n",
                         "path,glyph\nx\nx\n", "x,,,\n", "path,glyph\n*\n", "path,glyph\nx,,,,,,#zz0000\n"};
    for (const char* text : bad) EXPECT_THROW(engine::LookTable::parse(text, "t"), engine::ResourceError) << text;
}

}  // namespace
