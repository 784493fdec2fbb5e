// The lobby's player-group button: it opens the group link of the settings
// file (the game's own address when the file has none), and only a plain web
// address, as one argument to the launcher.
#include <chrono>
#include <optional>
#include <string>

#include "core/TextsLinks.h"
#include "tests/shop_settings/LinkOpener.h"
#include "tests/support/CaseName.h"

namespace {

using namespace std::chrono_literals;

struct GroupLinkCase {
    std::string name;
    std::optional<std::string> configured;  // none: no settings file
    std::string opened;                     // empty: nothing opened
};

class GroupLink : public LinkOpenerTest, public ::testing::WithParamInterface<GroupLinkCase> {};

TEST_P(GroupLink, TheButtonOpensTheConfiguredPlainWebAddressOnly) {
    const GroupLinkCase& c = GetParam();
    if (c.configured) configureLink("urlQun", *c.configured);
    if (c.opened.empty()) engine::log::setSink([](engine::log::Level, std::string_view) {});
    openLobby();
    tapUi("Canvas/top/btnQun");
    stepFrames(1);
    if (c.opened.empty()) EXPECT_EQ(opened(300ms).first, "");
    else EXPECT_EQ(opened(5s), (std::pair<std::string, std::string>{"1", c.opened}));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GroupLink,
    ::testing::Values(GroupLinkCase{"Configured", "https://qun.example.org/join?k=7&from=game",
                                    "https://qun.example.org/join?k=7&from=game"},
                      GroupLinkCase{"NoSettingsFile", std::nullopt, GameData::urlQun},
                      GroupLinkCase{"ScriptLink", "javascript:alert(1)", ""},
                      GroupLinkCase{"FileLink", "file:///etc/passwd", ""},
                      GroupLinkCase{"ShellWords", "https://qun.example.org/;touch${IFS}x |id", ""}),
    CaseName{});

}  // namespace
