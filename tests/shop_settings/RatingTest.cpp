// The store-rating prompt of the settings screen: when it appears, that either
// answer hides it for good, and that only a plain web address is opened.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "tests/support/CaseName.h"
#include "tests/shop_settings/SettingsFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// CaseName reads the `name` member to label each case; it must stay non-empty ASCII, or the case
// is listed as "case" plus its index.
struct PromptCase {
    std::string name;
    int cleared;
    bool rated, declined;
    bool shown;
};

class RatingPrompt : public SettingsTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(RatingPrompt, AppearsAfterTwentyFourLevelsUntilAnswered) {
    const PromptCase& c = GetParam();
    // The three save fields are written before the lobby opens, so the screen meets them as an
    // existing save.
    sd->mysaveData.unlock_sc1_lv1 = c.cleared;
    sd->mysaveData.sayGood = c.rated;
    sd->mysaveData.sayNx25 = c.declined;
    openLobby();
    openSettings();
    EXPECT_EQ(active(set()->saygood), c.shown);
    if (c.shown) {
        stepFrames(30);  // the punch is over
        // The scale is read only for cases that show the prompt, once 30 frames have let its
        // opening animation settle.
        EXPECT_FLOAT_EQ(set()->saygood->transform()->localScale().x, 2.2f);
    }
}

// 23 and 24 sit on either side of the threshold. The two answered cases also use 24, so only their
// flag can be what hides the prompt.
INSTANTIATE_TEST_SUITE_P(Saves, RatingPrompt,
                         ::testing::Values(PromptCase{"NewPlayer", 0, false, false, false},
                                           PromptCase{"TwentyThree", 23, false, false, false},
                                           PromptCase{"TwentyFour", 24, false, false, true},
                                           PromptCase{"ChapterDone", 25, false, false, true},
                                           PromptCase{"Rated", 24, true, false, false},
                                           PromptCase{"Declined", 24, false, true, false}),
                         CaseName{});

// A stand-in for the system's link opener on PATH: it writes its arguments to a file.
class RatingLink : public SettingsTest {
protected:
    // The base set-up comes first because the script is placed under dataDir() and the level count
    // goes into the save behind `sd`.
    void SetUp() override {
        SettingsTest::SetUp();
        bin = dataDir() / "bin";
        fs::create_directories(bin);
        const fs::path opener = bin / "xdg-open";
        // The script writes to a ".part" file and then renames it, so opened(), which waits for
        // the final name, can't read a half-written result. The temporary stream closes at the end
        // of this statement, leaving the script complete before it can be run.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out().string() << ".part'\nmv '"
                              << out().string() << ".part' '" << out().string() << "'\n";
        // A file made by ofstream has no execute permission, and the script can't be started by
        // name without it.
        fs::permissions(opener, fs::perms::owner_all);
        // getenv gives null when PATH is unset, which must not reach std::string. The value is
        // copied because the setenv below may invalidate the pointer.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // The script's folder goes in front, so a lookup of xdg-open finds it before an installed
        // one.
        setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
        sd->mysaveData.unlock_sc1_lv1 = 24;
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a changed PATH would carry over into
        // later tests.
        setenv("PATH", oldPath.c_str(), 1);
        engine::log::setSink({});
        SettingsTest::TearDown();
    }
    fs::path out() const { return dataDir() / "opened"; }
    // The url goes into the JSON text unescaped, so it must hold no quotes or backslashes. Tests
    // call this before openLobby().
    void configureLink(const std::string& url) {
        std::ofstream(dataDir() / "settings.json") << "{\"urlGood\": \"" << url << "\"}";
    }
    // The opener's arguments: count, then the first one; empty when it did not run.
    std::pair<std::string, std::string> opened(std::chrono::milliseconds wait) const {
        // Looks every 10 ms and returns as soon as the file exists. If it never appears, the full
        // wait passes, the stream fails to open and both strings stay empty.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!fs::exists(out()) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        std::ifstream in(out());
        std::string count, arg;
        std::getline(in, count);
        std::getline(in, arg);
        return {count, arg};
    }

    fs::path bin;
    std::string oldPath;
};

TEST_F(RatingLink, RatingOpensTheConfiguredPageAndHidesThePromptForGood) {
    configureLink("https://store.example.org/app?id=42&from=game");
    openLobby();
    openSettings();
    ASSERT_TRUE(active(set()->saygood));
    // Drops the sounds of opening the screens, so the counts below cover the tap alone.
    audio().clear();
    tapSetting("saygood/btnGo");
    EXPECT_FALSE(active(set()->saygood));
    EXPECT_TRUE(sd->mysaveData.sayGood);
    EXPECT_EQ(sounds(26), 1u);
    EXPECT_EQ(sounds(71), 1u);
    // A count of "1" shows that the address, with its ? and &, arrived as a single argument.
    EXPECT_EQ(opened(5s), (std::pair<std::string, std::string>{"1", "https://store.example.org/app?id=42&from=game"}));
    restart();
    openSettings();
    EXPECT_FALSE(active(set()->saygood));
}

TEST_F(RatingLink, ALinkThatIsNoPlainWebAddressIsNotOpenedButTheAnswerCounts) {
    // Discards log lines for this test; TearDown puts the empty sink back.
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    configureLink("javascript:alert(1)");
    openLobby();
    openSettings();
    tapSetting("saygood/btnGo");
    EXPECT_FALSE(active(set()->saygood));
    EXPECT_TRUE(sd->mysaveData.sayGood);
    // Nothing is expected to appear, so this waits the full 300 ms; an empty count means the
    // script did not run.
    EXPECT_EQ(opened(300ms).first, "");
}

TEST_F(RatingLink, DecliningHidesThePromptForGoodAndOpensNothing) {
    openLobby();
    openSettings();
    tapSetting("saygood/btnNext");
    EXPECT_FALSE(active(set()->saygood));
    // Declining has its own flag, and sayGood must stay false: the two answers are saved apart,
    // though either one hides the prompt.
    EXPECT_TRUE(sd->mysaveData.sayNx25);
    EXPECT_FALSE(sd->mysaveData.sayGood);
    restart();
    openSettings();
    EXPECT_FALSE(active(set()->saygood));
    EXPECT_EQ(opened(100ms).first, "");
}

}  // namespace
