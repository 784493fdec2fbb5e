// The developer check of the wave table on the settings screen: the shipped
// table passes, planted faulty rows are found, and a level that cannot be read
// is skipped while the check goes on and saves.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ExcelData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/shop_settings/SettingsFixture.h"

namespace {

class WaveCheck : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The developer tools are on: the check's button shows.
        std::ofstream(dataDir() / "settings.json") << R"({"debugPanel": true})";
        engine::log::setSink([this](engine::log::Level, std::string_view m) { logged.emplace_back(m); });
        engine::log::setDebugEnabled(true);
    }
    void TearDown() override {
        engine::log::setDebugEnabled(false);
        engine::log::setSink({});
        SettingsTest::TearDown();
    }

    // The shipped wave table with lines changed: each edit gives a row id and its new line
    // (an empty line takes the row out).
    void plantTable(const std::vector<std::pair<std::string, std::string>>& edits) {
        const std::string shipped = *engine().resources().loadText("Text/roundCfg");
        std::istringstream in(shipped);
        std::string line, out;
        while (std::getline(in, line)) {
            for (const auto& [id, repl] : edits)
                if (line.rfind(id + ",", 0) == 0) line = repl;
            if (!line.empty()) out += line + "\n";
        }
        sd->roundCfgDic = ExcelData::parse("roundCfg", out);
    }
    void runCheck() {
        openLobby();
        openSettings();
        tapSetting("btnTest");
    }
    bool loggedLine(const std::string& text) const {
        for (const auto& l : logged)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
};

TEST_F(WaveCheck, TheShippedTablePassesAndTheLastRunReplacesTheOldResult) {
    sd->mysaveData.lsEroCfg = {100703, 999};
    runCheck();
    EXPECT_TRUE(sd->mysaveData.lsEroCfg.empty());
    EXPECT_FALSE(loggedLine("errrrrrrr"));
    EXPECT_FALSE(loggedLine("skipped"));
    restart();
    EXPECT_TRUE(sd->mysaveData.lsEroCfg.empty()) << "saved";
}

TEST_F(WaveCheck, PlantedFaultyRowsAreFoundOnceEachInLevelOrder) {
    plantTable({{"200102", "200102,2,1,8,2,12\\29,5\\1,2,0"},     // one delay for two monsters
                {"100703", "100703,1,7,6,3,9\\2,3,1,0\\4"},       // one amount for two monsters
                {"100105", "100105,1,1,9,5,2,3,2,"}});           // empty delay, one monster: fine
    runCheck();
    EXPECT_EQ(sd->mysaveData.lsEroCfg, (std::vector<int>{100703, 200102}));
    EXPECT_TRUE(loggedLine("errrrrrrr 100703  "));
    EXPECT_TRUE(loggedLine("errrrrrrr 200102  "));
    // Running it again gives the same, not twice as many.
    tapSetting("btnTest");
    EXPECT_EQ(sd->mysaveData.lsEroCfg, (std::vector<int>{100703, 200102}));
    restart();
    EXPECT_EQ(sd->mysaveData.lsEroCfg, (std::vector<int>{100703, 200102}));
}

TEST_F(WaveCheck, AnUnreadableLevelIsLoggedAndSkippedAndTheCheckGoesOnAndSaves) {
    plantTable({{"100501", "100501,1,5,many,1,2,5,1,0"},   // wave count is no number
                {"100901", ""},                           // level 9 has no first row
                {"101202", ""},                           // a wave row of level 12 is missing
                {"101203", "101203,1,12,5,3,1\\2,3,1,0"},  // after the gap: not reached
                {"203501", "203501,2,35,12,1,7\\7\\10,4\\1,2,0\\3\\5"}});
    runCheck();
    EXPECT_EQ(sd->mysaveData.lsEroCfg, std::vector<int>{203501}) << "levels after the bad ones are checked";
    EXPECT_TRUE(loggedLine("100501 skipped"));
    EXPECT_TRUE(loggedLine("100901 skipped"));
    EXPECT_TRUE(loggedLine("101201 skipped"));
    restart();
    EXPECT_EQ(sd->mysaveData.lsEroCfg, std::vector<int>{203501}) << "the run saved";
}

TEST_F(SettingsTest, TheWaveCheckButtonIsADeveloperToolHiddenFromPlayers) {
    openLobby();
    openSettings();
    EXPECT_FALSE(object("Canvas/setting")->transform()->find("btnTest")->gameObject()->activeSelf());
}

}  // namespace
