// Lower floors include nothing above them: the engine knows no game folder,
// and core/ knows none of the game's subsystems.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Walks the source files of a folder line by line and collects every include whose first path part
// names a forbidden folder. A Floor pairs the folder to scan with the names forbidden to it. The
// parameterized test runs includesAbove on the real tree once per Floor and expects an empty list,
// while the last test runs the same function on a small temporary tree where exactly one include
// must be found.
struct Floor {
    const char* name;
    const char* folder;
    std::set<std::string> above;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Floor.
void PrintTo(const Floor& f, std::ostream* os) { *os << f.folder; }

const std::set<std::string> kGame = {"battle", "combat", "heroes", "lobby", "shop", "tutorial"};

// The set comes in by value, so kGame itself stays unchanged.
std::set<std::string> with(std::set<std::string> s, std::initializer_list<const char*> more) {
    for (const char* m : more) s.insert(m);
    return s;
}

// The tree the program was built from.
fs::path sourceRoot() { return fs::path(CL_SOURCE_DIR); }

// "file:line: include" for every include of a folder in `above`.
std::vector<std::string> includesAbove(const fs::path& root, const Floor& floor) {
    // Captures the first folder of the path: "battle/UIManager.h" gives "battle", while <vector>
    // has no slash and does not match.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([A-Za-z_]+)/)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / floor.folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (std::regex_search(line, m, include) && floor.above.count(m[1].str()))
                found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    return found;
}

class IncludeRule : public ::testing::TestWithParam<Floor> {};

TEST_P(IncludeRule, NoFileIncludesAFolderAboveIt) {
    const fs::path root = sourceRoot();
    // Must come before the scan, because recursive_directory_iterator throws on a missing folder.
    ASSERT_TRUE(fs::is_directory(root / GetParam().folder)) << root / GetParam().folder;
    const std::vector<std::string> found = includesAbove(root, GetParam());
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " includes from above:" << list;
}

// Core's set leaves out "engine", so core may include the engine but not the reverse.
INSTANTIATE_TEST_SUITE_P(Floors, IncludeRule,
                         ::testing::Values(Floor{"Engine", "engine", with(kGame, {"core", "apps"})},
                                           Floor{"Core", "core", with(kGame, {"apps"})}),
                         CaseName{});

// The rule's reader itself: a file of a floor that includes a folder above it is found.
TEST(IncludeRuleReader, FindsAnIncludeFromAbove) {
    TempDir dir("include-rule");
    const fs::path root = dir.path();
    fs::create_directories(root / "core" / "deep");
    std::ofstream(root / "core" / "deep" / "A.cpp") << "#include \"core/B.h\"\n  #  include \"battle/UIManager.h\"\n";
    std::ofstream(root / "core" / "B.h") << "#include <vector>\n#include \"engine/Engine.h\"\n";
    const std::vector<std::string> found = includesAbove(root, Floor{"Core", "core", kGame});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("core/deep/A.cpp:2:"), std::string::npos) << found[0];
}

}  // namespace
