// The lobby's menu music: it starts with the lobby while music is on, stays
// silent while it is off, and stops when the battle takes over with its own.
#include <cstdint>

#include "core/GameTags.h"
#include "lobby/WarConfig.h"
#include "tests/shop_settings/SettingsFixture.h"
#include "tests/support/BattleContent.h"
#include "tests/support/SkipTutorials.h"

namespace {

class MenuMusic : public SettingsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        skipTutorials(sd->mysaveData);
        registerBattleContent(engine());
    }

    // Chapter 1 round 2 from the map, started from the pre-battle panel.
    void enterBattle() {
        tapUi("Canvas/btnRound");
        tapUi("Canvas/jiemian/btnSc1");
        tapUi("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
        stepFrames(1);
        ui()->warCfg->getComponent<WarConfig>()->mainBattleClick();
        for (int i = 0; i < 10 && engine().scenes().activeSceneName() != "Battle2"; ++i) stepFrames(1);
        ASSERT_EQ(engine().scenes().activeSceneName(), "Battle2");
        stepFrames(2);
    }
};

TEST_P(MenuMusic, StartsWithTheLobbyOnlyWhileMusicIsOn) {
    const bool on = GetParam();
    sd->mysaveData.canPlayBGM = on;
    openLobby();
    EXPECT_EQ(menuMusic(Action::Play), on ? 1u : 0u);
    AudioManager* player = tagged<AudioManager>(GameData::tagAudio);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->effectmusic->isPlaying(), on);
    EXPECT_EQ(player->effectmusic->loop(), on);
}

TEST_P(MenuMusic, StopsWhenTheBattleStartsItsOwnMusic) {
    const bool on = GetParam();
    sd->mysaveData.canPlayBGM = on;
    openLobby();
    const std::uint64_t lobbyVoice = tagged<AudioManager>(GameData::tagAudio)->effectmusic->voice();
    const std::size_t before = audio().log().size();
    enterBattle();
    // The lobby's menu music ends with its scene; the battle never plays it.
    const auto& log = audio().log();
    const engine::AudioCommand* last = nullptr;
    for (const engine::AudioCommand& c : log)
        if (c.voice == lobbyVoice && c.clip == "Sound/bgm_ui") last = &c;
    if (on) {
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->action, Action::Stop);
    }
    std::size_t menuPlays = 0, battlePlays = 0;
    for (std::size_t k = before; k < log.size(); ++k) {
        if (log[k].action != Action::Play) continue;
        menuPlays += log[k].clip == "Sound/bgm_ui";
        battlePlays += log[k].clip == AudioManager::musicClip(0);
    }
    EXPECT_EQ(menuPlays, 0u);
    EXPECT_EQ(battlePlays, on ? 1u : 0u);
    EXPECT_EQ(menuMusic(Action::Play), on ? 1u : 0u) << "only the lobby's start played it";
}

INSTANTIATE_TEST_SUITE_P(Switch, MenuMusic, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "MusicOn" : "MusicOff"; });

}  // namespace
