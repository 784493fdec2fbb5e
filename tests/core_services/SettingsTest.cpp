/*
 * Checks how settings are created, read and validated, and that account values stay out of the
 * log. Several tests put text into settings.json and load it into a local GameSettings, so the
 * results don't depend on the engine's own service object. The first test goes the other way: it
 * lets the engine service create the file and then parses what was written. The last one takes the
 * video bridge through loading, showing, closing and failures while a log sink collects the
 * messages.
 */
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameSettings.h"
#include "core/RewardVideoSdk.h"
#include "core/TextsLinks.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "tests/core_services/ServicesFixture.h"

class SettingsTest : public ServicesTest {
protected:
    void write(const std::string& text) {
        // An ofstream does not create missing directories, so without this step the write would
        // fail silently on a fresh data directory.
        std::filesystem::create_directories(dataDir());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the caller's next load.
        std::ofstream(dataDir() / "settings.json") << text;
    }
};

TEST_F(SettingsTest, TheFirstStartWritesTheDefaults) {
    ASSERT_FALSE(dataFile("settings.json"));
    // Asking for the service is the only step between the two file checks, so the defaults must be
    // written by its creation, not by a later save.
    const GameSettings& s = engine().service<GameSettings>();
    const auto text = dataFile("settings.json");
    ASSERT_TRUE(text);
    const auto j = nlohmann::json::parse(*text);
    for (const char* key : {"timeServerUrl", "adAppId", "adAppKey", "adPlacementId", "urlGood", "urlQun",
                            "debugPanel", "debugCode", "adFillDelay", "adVideoSeconds"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j.at("timeServerUrl"), s.timeServerUrl);
    EXPECT_EQ(s.urlGood, GameData::urlGood);
    EXPECT_EQ(s.urlQun, GameData::urlQun);
    EXPECT_TRUE(s.adAppKey.empty());  // no account key is built in
    EXPECT_FALSE(s.debugPanel);       // the debug panel stays hidden
    EXPECT_EQ(s.debugCode, "471026");
    EXPECT_FALSE(s.adAccountLooksValid());
}

TEST_F(SettingsTest, ValuesAreReadFromTheFile) {
    write(R"({"timeServerUrl": "http://127.0.0.1:9/", "adAppId": "a1b2c3d4e5f607", "adFillDelay": 0.5,
              "urlQun": "https://example.org/q", "extra": 1})");
    GameSettings s;
    EXPECT_TRUE(s.load(engine().storage()));
    EXPECT_EQ(s.timeServerUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(s.adAppId, "a1b2c3d4e5f607");
    EXPECT_DOUBLE_EQ(s.adFillDelay, 0.5);
    EXPECT_EQ(s.urlQun, "https://example.org/q");
    EXPECT_EQ(s.urlGood, GameData::urlGood);  // absent: default
    // The service object polls the configured page.
    gomore* g = gomore::create(engine());
    // The local s is never handed to create, so the URL has to arrive through the engine, which
    // must therefore read the file after write has run.
    EXPECT_EQ(g->timeUL, "http://127.0.0.1:9/");
}

TEST_F(SettingsTest, ABrokenFileIsLeftAloneAndWrongTypesKeepTheirDefaults) {
    // 100,000 nested brackets would threaten the stack of any code that recurses once per level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        std::string text;
        bool keptAsIs;
    } cases[] = {
        {"{ not json", true},
        {"[1, 2]", true},
        {R"({"timeServerUrl": 7, "adVideoSeconds": "long", "adFillDelay": -3})", true},
        {R"({"timeServerUrl": "http://127.0.0.1:9/", "adVideoSeconds": 1e400})", true},
        {"{\"zz\": " + deep + ", \"timeServerUrl\": \"http://127.0.0.1:9/\"}", true},
        {"{\"timeServerUrl\": " + deep + "}", true},
        {deep, true},
    };
    for (const auto& c : cases) {
        // The deep cases run to 200,000 characters or more, so the trace shows just the start.
        SCOPED_TRACE(c.text.substr(0, 80));
        write(c.text);
        GameSettings s;
        s.load(engine().storage());
        const GameSettings defaults;
        // A usable URL next to a bad value is not taken either: 1e400 does not fit a double, so
        // the parser rejects the whole text and the URL beside it keeps its default.
        EXPECT_EQ(s.timeServerUrl, defaults.timeServerUrl);
        EXPECT_DOUBLE_EQ(s.adVideoSeconds, defaults.adVideoSeconds);
        // The third case asks for -3. The rule tested is a delay that is not negative, whatever
        // value replaces it.
        EXPECT_GE(s.adFillDelay, 0);
        // Loading must not overwrite a file it could not use, or a small typing error would cost
        // the owner the other entries.
        EXPECT_EQ(dataFile("settings.json"), c.text);
    }
}

TEST_F(SettingsTest, TheDebugSwitchMustBeTrueOrFalseAndTheCodeSixDigits) {
    const struct {
        const char* text;
        bool panel;
        const char* code;
    } cases[] = {
        {R"({"debugPanel": true, "debugCode": "000123"})", true, "000123"},
        {R"({"debugPanel": "yes", "debugCode": "12345"})", false, "471026"},
        {R"({"debugPanel": 1, "debugCode": "1234567"})", false, "471026"},
        {R"({"debugCode": "12a456"})", false, "471026"},
        {R"({"debugCode": ""})", false, "471026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        // A new object for each case keeps the code accepted in the first one from showing up in
        // later ones.
        GameSettings s;
        s.load(engine().storage());
        EXPECT_EQ(s.debugPanel, c.panel);
        EXPECT_EQ(s.debugCode, c.code);
    }
}

TEST_F(SettingsTest, AccountValuesAreCheckedForTheirForm) {
    GameSettings s;
    s.adAppId = "0123456789abcd";
    s.adAppKey = "0123456789abcdef0123456789abcdef";
    s.adPlacementId = "fedcba98765432";
    EXPECT_TRUE(s.adAccountLooksValid());
    // Only the letter case of some digits differs from the accepted key, so capital hex digits are
    // refused.
    s.adAppKey = "0123456789ABCDEF0123456789abcdef";
    EXPECT_FALSE(s.adAccountLooksValid());
    // Thirteen characters fail on length; the next line has fourteen but ends in a letter outside
    // the hex range.
    EXPECT_FALSE(GameSettings::isHexId("0123456789abc", 14));
    EXPECT_FALSE(GameSettings::isHexId("0123456789abcg", 14));
}

TEST_F(SettingsTest, IdsAndKeysNeverReachTheLog) {
    const std::string id = "0a1b2c3d4e5f60", key = "9f8e7d6c5b4a39281706f5e4d3c2b1a0", placement = "77aa88bb99cc00";
    write(R"({"timeServerUrl": "", "adAppId": ")" + id + R"(", "adAppKey": ")" + key + R"(", "adPlacementId": ")" +
          placement + R"(", "adFillDelay": 0.2, "adVideoSeconds": 0.5})");
    std::mutex mu;
    std::vector<std::string> lines;
    engine::log::setSink([&](engine::log::Level, std::string_view m) {
        // Messages may arrive from another thread, hence the lock around the vector.
        std::lock_guard lock(mu);
        lines.emplace_back(m);
    });
    SingtonData::getInstance();
    gomore* g = gomore::create(engine());
    g->reachable = [] { return true; };
    auto* z = g->getComponent<ZarvoScript>();
    EXPECT_EQ(ZarvoScript::appKey, key);
    RewardVideoSdk& sdk = engine().service<RewardVideoSdk>();
    g->loadExVedioHeng1();
    stepSeconds(0.3);
    ASSERT_TRUE(z->rewardVideoAdLoadSuccess);
    g->showExVedio(3);
    stepSeconds(0.7);
    sdk.closeNow();
    stepSeconds(1);
    sdk.config().failLoad = true;
    stepSeconds(7);
    sdk.config().failLoad = false;
    stepSeconds(7);
    sdk.config().failPlay = true;
    g->showExVedio(3);
    stepSeconds(1);
    // The sink refers to local variables, so it is removed before they go out of scope and before
    // the lines are read without the lock.
    engine::log::setSink({});
    // Without a minimum count, an empty capture would let the loop below pass with nothing
    // examined.
    EXPECT_GE(lines.size(), 8u);
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find(id), std::string::npos) << l;
        EXPECT_EQ(l.find(key), std::string::npos) << l;
        EXPECT_EQ(l.find(placement), std::string::npos) << l;
    }
}
