/*
 * Tests how resource names are turned into files below a content folder, and how that folder is
 * chosen. The ResourcesTest fixture builds a small tree with Text and assets folders for each test
 * and silences the log while the test runs. Lookups that may fail return an empty result, whereas
 * requireText throws a ResourceError carrying the path, the asker and whether the file was
 * missing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/engine_data/TestDir.h"

using engine::ResourceError;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

// Goes through char8_t so that the path reads the bytes as UTF-8, whatever the platform's narrow
// encoding is.
fs::path u8(std::string_view s) { return fs::path(std::u8string(s.begin(), s.end())); }

void writeFile(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    // Binary mode keeps the bytes as given, and the temporary stream closes here, so the file is
    // complete when the function returns.
    std::ofstream(p, std::ios::binary) << text;
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = tmp.path();
        writeFile(root / "Text" / "heroData.csv", "\xEF\xBB\xBFID,name\nint,string\n0,\n1,骑士\n");
        writeFile(root / "Text" / "heroData.txt", "should lose to .csv");
        writeFile(root / "Text" / "notes.txt", "notes");
        writeFile(root / "Text" / "raw.json", "{}");
        writeFile(root / "assets" / u8("图片/英雄/骑士.png"), "png");
        writeFile(root / "assets" / u8("图片/英雄/弓手.jpg"), "jpg");
        // A directory with a picture's name, so that a lookup testing mere existence would wrongly
        // find it.
        fs::create_directories(root / "assets" / u8("图片/英雄/folder.png"));
        engine::log::setSink([](engine::log::Level, std::string_view) {});
    }
    void TearDown() override { engine::log::setSink({}); }

    TestDir tmp;
    fs::path root;
};

}  // namespace

TEST_F(ResourcesTest, LoadsTextByResourcePath) {
    const Resources res(root);
    EXPECT_EQ(res.contentDir(), root);
    EXPECT_EQ(res.loadText("Text/heroData"), "ID,name\nint,string\n0,\n1,骑士\n");  // BOM removed, .csv first
    EXPECT_EQ(res.loadText("Text/notes"), "notes");
    EXPECT_EQ(res.loadText("Text/raw.json"), "{}");
    // A name that already has its extension is taken as it stands, which is how the .txt file
    // hidden behind heroData.csv can be reached.
    EXPECT_EQ(res.loadText("Text/heroData.txt"), "should lose to .csv");
    EXPECT_FALSE(res.loadText("Text/missing"));
    // Text exists but is a directory, so there is no text to return.
    EXPECT_FALSE(res.loadText("Text"));
}

TEST_F(ResourcesTest, RequireTextNamesPathAndAsker) {
    const Resources res(root);
    EXPECT_EQ(res.requireText("Text/notes", "ExcelData"), "notes");
    try {
        res.requireText("Text/roundCfg", "ExcelData");
        FAIL() << "no exception";
    } catch (const ResourceError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Text/roundCfg"), std::string::npos) << what;
        EXPECT_NE(what.find("ExcelData"), std::string::npos) << what;
        EXPECT_EQ(e.path(), "Text/roundCfg");
        EXPECT_EQ(e.askedBy(), "ExcelData");
        EXPECT_TRUE(e.missing());
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with these words.
        EXPECT_EQ(what.rfind("missing resource", 0), 0u) << what;
    }
}

TEST_F(ResourcesTest, UnreadableFileIsNotCalledMissing) {
    // Root ignores permission bits, so the file would be readable and no exception would come.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const fs::path locked = root / "Text" / "locked.csv";
    writeFile(locked, "a,b\n");
    fs::permissions(locked, fs::perms::none);
    const Resources res(root);
    try {
        res.requireText("Text/locked", "ExcelData");
        FAIL() << "no exception";
    } catch (const ResourceError& e) {
        const std::string what = e.what();
        EXPECT_FALSE(e.missing()) << what;
        EXPECT_NE(what.find("could not be read"), std::string::npos) << what;
        // The first letter is left out so that both "Permission" and "permission" match.
        EXPECT_NE(what.find("ermission"), std::string::npos) << what;
    }
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(ResourcesTest, FindsPicturesByChinesePath) {
    const Resources res(root);
    EXPECT_EQ(res.findFile("图片/英雄/骑士", {".png", ".jpg"}), root / "assets" / u8("图片/英雄/骑士.png"));
    // Only a .jpg exists for this name, so the search must go on after .png fails.
    EXPECT_EQ(res.findFile("图片/英雄/弓手", {".png", ".jpg"}), root / "assets" / u8("图片/英雄/弓手.jpg"));
    EXPECT_EQ(res.findFile("图片/英雄/骑士.png", {}), root / "assets" / u8("图片/英雄/骑士.png"));
    EXPECT_FALSE(res.findFile("图片/英雄/法师", {".png"}));
    EXPECT_FALSE(res.findFile("图片/英雄/folder", {".png"}));
    // Found directly under the content folder and not under assets, so findFile has to look in
    // both places.
    EXPECT_EQ(res.findFile("Text/notes", {".txt"}), root / "Text" / "notes.txt");
}

TEST_F(ResourcesTest, RefusesUnsafePaths) {
    writeFile(tmp.path() / "outside.csv", "secret");
    // The content folder is Text, one level below outside.csv. "../outside" plus .csv therefore
    // names a real file, as does "./heroData", and both must be refused for their form and not
    // because nothing is there.
    const Resources res(root / "Text");
    const std::string nul("Text/a\0b", 8);
    const std::string bad[] = {"", "/etc/passwd", "../outside", "Text/../../x", "./heroData", "heroData/",
                               "a//b", "..", "a\\b", nul};
    for (const std::string& p : bad) {
        EXPECT_FALSE(Resources::isSafePath(p)) << p;
        EXPECT_FALSE(res.loadText(p)) << p;
        EXPECT_FALSE(res.findFile(p, {".csv"})) << p;
    }
    EXPECT_TRUE(Resources::isSafePath("图片/英雄/骑士"));
    // Two dots inside a longer segment are ordinary characters; only a segment that is exactly
    // ".." climbs.
    EXPECT_TRUE(Resources::isSafePath("a..b/c"));
}

TEST_F(ResourcesTest, LocateContentDir) {
    {
        ScopedEnv env("CL_CONTENT_DIR", "/from/env");
        // The explicit setting wins over the environment variable, which counts only when the
        // setting is empty. Neither folder has to exist.
        EXPECT_EQ(Resources::locateContentDir("/from/setting"), fs::path("/from/setting"));
        EXPECT_EQ(Resources::locateContentDir(""), fs::path("/from/env"));
    }
    {
        // An empty variable must act like an unset one, or the result would be an empty path.
        ScopedEnv env("CL_CONTENT_DIR", "");
        const fs::path found = Resources::locateContentDir("");
        // Without setting or environment: a folder holding Text/, or the current folder.
        EXPECT_TRUE(fs::is_directory(found / "Text") || found == fs::current_path()) << found;
    }
}
