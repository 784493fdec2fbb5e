/*
 * Tests a store of named files in a single folder, with the focus on what survives when a write is
 * interrupted. New text goes to a temporary file first and is then renamed over the target, so a
 * reader finds either the old contents or the new. The StorageTest fixture gives each test a fresh
 * folder and gathers error messages from the log, which lets tests tell a silent "not there" from
 * a reported failure. Fail points and a change hook expose the steps in the middle of a write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "tests/engine_data/TestDir.h"

using engine::Storage;
namespace fs = std::filesystem;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        // Keeps errors only, so messages of other levels do not count as failures. The lambda
        // holds this, so TearDown must remove it before the fixture is destroyed.
        engine::log::setSink([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override { engine::log::setSink({}); }

    std::string fileText(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Order matters: members are initialised as declared, so tmp must come before dir, which uses
    // its path, and dir before storage.
    TestDir tmp;
    // Two levels that do not exist yet, so the first write has to create the whole chain and not
    // just the last folder.
    fs::path dir = tmp.path() / "nested" / "crystal-lanes";
    Storage storage{dir};
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(StorageTest, WritesCreateTheFolderAndReadBack) {
    // Constructing a Storage must not touch the disk; the folder appears with the first write.
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_FALSE(storage.readText("saveDat1020.json"));
    EXPECT_TRUE(errors.empty()) << "a missing file is not an error";
    const std::string text = "{\"name\":\"骑士\",\"gold\":12}";
    ASSERT_TRUE(storage.writeTextAtomic("saveDat1020.json", text));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(storage.readText("saveDat1020.json"), text);
    EXPECT_TRUE(storage.exists("saveDat1020.json"));
    // The temporary file was renamed into place, so nothing may remain under its name.
    EXPECT_FALSE(fs::exists(dir / Storage::tempNameFor("saveDat1020.json")));
    EXPECT_EQ(storage.dir(), dir);
}

TEST_F(StorageTest, OverwriteAndEmptyText) {
    ASSERT_TRUE(storage.writeTextAtomic("a.json", "first, and longer"));
    ASSERT_TRUE(storage.writeTextAtomic("a.json", "second"));
    EXPECT_EQ(storage.readText("a.json"), "second");
    ASSERT_TRUE(storage.writeTextAtomic("a.json", ""));
    // An empty file gives an empty string, which differs from the empty optional returned for a
    // missing file.
    EXPECT_EQ(storage.readText("a.json"), "");
    // The length is explicit because of the NUL inside. The trailing \n and \r would reveal any
    // newline translation on the way to disk or back.
    const std::string binary("x\0y\n\r", 5);
    ASSERT_TRUE(storage.writeTextAtomic("a.json", binary));
    EXPECT_EQ(storage.readText("a.json"), binary);
}

TEST_F(StorageTest, RefusesNamesOutsideTheFolder) {
    // A real file is needed as the valid partner in rename and copy, so that those calls can fail
    // only because of the bad name.
    ASSERT_TRUE(storage.writeTextAtomic("keep.json", "kept"));
    const std::string nul("a\0b", 3);
    const std::string bad[] = {"", ".", "..", "../escape.json", "/etc/passwd", "sub/file.json",
                               "a\\b", nul, "../../x", "./keep.json"};
    for (const std::string& name : bad) {
        // Cleared for each name, so the check further down proves that this name was reported and
        // not an earlier one.
        errors.clear();
        EXPECT_FALSE(storage.readText(name)) << name;
        EXPECT_FALSE(storage.writeTextAtomic(name, "x")) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_FALSE(storage.remove(name)) << name;
        EXPECT_FALSE(storage.rename("keep.json", name)) << name;
        EXPECT_FALSE(storage.rename(name, "other.json")) << name;
        EXPECT_FALSE(storage.copy("keep.json", name)) << name;
        EXPECT_FALSE(storage.copy(name, "other.json")) << name;
        EXPECT_FALSE(errors.empty()) << name;
        EXPECT_FALSE(Storage::isPlainName(name)) << name;
    }
    // This is where "../escape.json" would land, since dir is nested/crystal-lanes.
    EXPECT_FALSE(fs::exists(tmp.path() / "nested" / "escape.json"));
    EXPECT_FALSE(fs::exists(dir / "other.json"));
    EXPECT_EQ(storage.readText("keep.json"), "kept");
    EXPECT_TRUE(Storage::isPlainName("saveDat1020.json"));
    // Leading dots are allowed; only the exact names "." and ".." are special.
    EXPECT_TRUE(Storage::isPlainName("..hidden"));
    EXPECT_TRUE(Storage::isPlainName("存档.json"));
}

TEST_F(StorageTest, InterruptedWriteKeepsTheOldFile) {
    struct Case {
        Storage::FailPoint point;
        const char* name;
    };
    const Case cases[] = {{Storage::FailPoint::DuringWrite, "during write"},
                          {Storage::FailPoint::BeforeRename, "before rename"}};
    for (const auto& c : cases) {
        // Also resets the file on the second pass, where it still holds "recovered" from the
        // first.
        ASSERT_TRUE(storage.writeTextAtomic("save.json", "old contents")) << c.name;
        storage.setFailPoint(c.point);
        // Cleared after the good write, so an error found below comes from the interrupted one.
        errors.clear();
        EXPECT_FALSE(storage.writeTextAtomic("save.json", "new contents that never land")) << c.name;
        EXPECT_FALSE(errors.empty()) << c.name;
        EXPECT_EQ(storage.readText("save.json"), "old contents") << c.name;
        const fs::path temp = dir / Storage::tempNameFor("save.json");
        EXPECT_TRUE(fs::exists(temp)) << c.name << ": the crash leaves the temporary file";

        // The fail point is used up; the next write succeeds and leaves no temporary file.
        ASSERT_TRUE(storage.writeTextAtomic("save.json", "recovered")) << c.name;
        EXPECT_EQ(storage.readText("save.json"), "recovered") << c.name;
        EXPECT_FALSE(fs::exists(temp)) << c.name;
    }
}

TEST_F(StorageTest, AWriteKeepingABackupNeverLeavesTheFileMissing) {
    // The file has to exist before the hook is set, because the hook expects it after every
    // change, including the first.
    ASSERT_TRUE(storage.writeTextAtomic("save.json", "one"));
    std::vector<std::string> steps;
    // The hook is called with the name of each file just changed, in the middle of the write.
    // Moving save.json away to make the backup would leave a gap that the check inside would
    // catch.
    storage.setChangeHook([&](std::string_view changed) {
        steps.emplace_back(changed);
        EXPECT_TRUE(fs::is_regular_file(dir / "save.json")) << "after a change of " << changed;
    });
    ASSERT_TRUE(storage.writeTextKeepingBackup("save.json", "save.json.bak", "two"));
    EXPECT_EQ(storage.readText("save.json"), "two");
    // The backup holds the text from just before the write. Writing "one", "two", "three" in turn
    // leaves "three" in the file and "two" in the backup.
    EXPECT_EQ(storage.readText("save.json.bak"), "one");
    // The new text is on disk before the backup is made, and replaces the file last.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), Storage::tempNameFor("save.json"));
    EXPECT_EQ(steps.back(), "save.json");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "save.json.bak"), steps.end());

    // The backup is a file of its own: the next write replaces the file, not the backup's text.
    ASSERT_TRUE(storage.writeTextKeepingBackup("save.json", "save.json.bak", "three"));
    EXPECT_EQ(storage.readText("save.json"), "three");
    EXPECT_EQ(storage.readText("save.json.bak"), "two");
    // An interrupted write leaves both as they were.
    storage.setFailPoint(Storage::FailPoint::BeforeRename);
    // Stopping before the rename must also spare the backup: it stays at "two" and does not move
    // on to "three", although "four" was never stored.
    EXPECT_FALSE(storage.writeTextKeepingBackup("save.json", "save.json.bak", "four"));
    EXPECT_EQ(storage.readText("save.json"), "three");
    EXPECT_EQ(storage.readText("save.json.bak"), "two");
    // Without a file there is nothing to keep.
    storage.setChangeHook({});
    ASSERT_TRUE(storage.writeTextKeepingBackup("fresh.json", "fresh.json.bak", "new"));
    EXPECT_EQ(storage.readText("fresh.json"), "new");
    // A first write has no earlier text, so it must succeed without making an empty backup.
    EXPECT_FALSE(storage.exists("fresh.json.bak"));
    for (const char* name : {"save.json.bak", "fresh.json.bak"})
        EXPECT_FALSE(fs::exists(dir / Storage::tempNameFor(name))) << name;
}

TEST_F(StorageTest, InterruptedFirstWriteLeavesNoFile) {
    // With no earlier file to fall back on, an interrupted write must leave the name absent and
    // not a partial file.
    storage.setFailPoint(Storage::FailPoint::BeforeRename);
    EXPECT_FALSE(storage.writeTextAtomic("new.json", "data"));
    EXPECT_FALSE(storage.exists("new.json"));
    EXPECT_FALSE(storage.readText("new.json"));
}

TEST_F(StorageTest, FailsWhenTheFolderCannotBeMade) {
    fs::create_directories(tmp.path());
    std::ofstream(tmp.path() / "plainfile") << "x";
    // The parent of this folder is a regular file, so creating the folder fails whatever the
    // user's permissions are, even for root.
    Storage blocked(tmp.path() / "plainfile" / "data");
    EXPECT_FALSE(blocked.writeTextAtomic("a.json", "x"));
    // A different Storage object, but its errors arrive here because the log sink is shared by the
    // whole process.
    EXPECT_FALSE(errors.empty());
}

TEST_F(StorageTest, RemoveRenameCopy) {
    EXPECT_FALSE(storage.remove("missing.json"));
    EXPECT_FALSE(storage.rename("missing.json", "b.json"));
    EXPECT_FALSE(storage.copy("missing.json", "b.json"));

    ASSERT_TRUE(storage.writeTextAtomic("a.json", "A"));
    ASSERT_TRUE(storage.writeTextAtomic("b.json", "B"));
    EXPECT_TRUE(storage.copy("a.json", "c.json"));
    EXPECT_EQ(storage.readText("c.json"), "A");
    EXPECT_EQ(storage.readText("a.json"), "A");

    // The target b.json already exists and is replaced: its "B" is gone and "A" takes its place.
    EXPECT_TRUE(storage.rename("a.json", "b.json"));
    EXPECT_FALSE(storage.exists("a.json"));
    EXPECT_EQ(storage.readText("b.json"), "A");

    EXPECT_TRUE(storage.remove("b.json"));
    EXPECT_FALSE(storage.exists("b.json"));
    // Removing a file that is already gone reports false, so true means that this call deleted
    // something.
    EXPECT_FALSE(storage.remove("b.json"));
}

TEST_F(StorageTest, DirectoriesAreNotFiles) {
    ASSERT_TRUE(storage.writeTextAtomic("a.json", "A"));
    fs::create_directory(dir / "folder");
    // exists answers for regular files only, so a folder with a valid plain name still counts as
    // absent.
    EXPECT_FALSE(storage.exists("folder"));
    EXPECT_FALSE(storage.readText("folder"));
}

TEST(StorageDefaults, DataDirFollowsXdg) {
    {
        // Each block limits its ScopedEnv objects to one case, so a setting does not carry over
        // into the next.
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(Storage::defaultDataDir(), fs::path("/srv/xdg/crystal-lanes"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        // HOME is fixed as well, so the expected fallback path does not depend on who runs the
        // test.
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Storage::defaultDataDir(), fs::path("/home/player/.local/share/crystal-lanes"));
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Storage::defaultDataDir(), fs::path("/home/player/.local/share/crystal-lanes"));
    }
}
