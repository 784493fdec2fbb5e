// The settings screen opened from the lobby menu: its sound switches gate the
// sound player and reach the save file, and the save reset redraws the lobby.
#include <string>

#include "core/GameTags.h"
#include "core/SaveData.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "tests/shop_settings/SettingsFixture.h"

namespace {

TEST_F(SettingsTest, TheMenuButtonOpensAWorkingScreenShowingTheSavedSwitches) {
    // The two switches start in opposite states, so a screen that mixed them up would fail.
    sd->mysaveData.canPlayBGM = false;
    sd->mysaveData.canPlayEffect = true;
    openLobby();
    openSettings();
    // Screens open and close by moving: an open one stands at onlinePos_hero, and closing puts it
    // at the far position checked at the end.
    EXPECT_EQ(ui()->setting->transform()->position(), ui()->onlinePos_hero);
    EXPECT_EQ(engine().find("Canvas/setting/notOpen"), nullptr);
    SetMgr* s = set();
    EXPECT_FALSE(active(s->musiOn));
    EXPECT_TRUE(active(s->musiOff));
    EXPECT_TRUE(active(s->effOn));
    EXPECT_FALSE(active(s->effOff));
    tapUi("Canvas/setting/btnClose");
    stepFrames(1);
    EXPECT_EQ(ui()->setting->transform()->position(), (engine::Vec3{-2100, 2100, 0}));
}

TEST_F(SettingsTest, TheEffectSwitchSilencesEverySoundUntilTurnedBackOn) {
    openLobby();
    openSettings();
    // Cleared after the screen is open, so sounds made on the way there are not counted.
    audio().clear();
    tapSetting("EffOn");
    EXPECT_FALSE(sd->mysaveData.canPlayEffect);
    EXPECT_TRUE(active(set()->effOff));
    EXPECT_FALSE(active(set()->effOn));
    EXPECT_EQ(sounds(26), 0u) << "turning effects off clicks after the switch: silent";
    // Other screens' sounds are gated too.
    tapSetting("btnClose");
    tapUi("Canvas/menu/btnShop");
    stepFrames(1);
    // With no clip given, the count covers one-shots of every sound, not just the click.
    EXPECT_EQ(audio().count(Action::PlayOneShot), 0u);
    tapUi("Canvas/shop/btnClose");
    stepFrames(1);

    openSettings();
    tapSetting("EffOff");
    EXPECT_TRUE(sd->mysaveData.canPlayEffect);
    // The log was last cleared before effects went off, so this one click is the only sound 26 in
    // the whole stretch: the switch turns on first, then clicks.
    EXPECT_EQ(sounds(26), 1u);
    EXPECT_TRUE(active(set()->effOn));
}

TEST_F(SettingsTest, TheMusicSwitchStartsAndStopsTheMenuMusicAndKeepsItOff) {
    openLobby();
    openSettings();
    // The objects are named for the state they show: "MusicOn" is visible while music plays, and
    // tapping it turns the music off.
    tapSetting("MusicOn");
    EXPECT_FALSE(sd->mysaveData.canPlayBGM);
    EXPECT_TRUE(active(set()->musiOff));
    // The sound player refuses the music while it is off.
    audio().clear();
    // Calls the player directly, so the refusal is shown to lie in the player and not just in the
    // switch.
    tagged<AudioManager>(GameData::tagAudio)->playUisBgm();
    EXPECT_EQ(menuMusic(Action::Play), 0u);

    tapSetting("MusicOff");
    EXPECT_TRUE(sd->mysaveData.canPlayBGM);
    // The refused call above left the count at 0, so this single Play comes from the tap.
    EXPECT_EQ(menuMusic(Action::Play), 1u);
    EXPECT_TRUE(active(set()->musiOn));
    tapSetting("MusicOn");
    EXPECT_EQ(menuMusic(Action::Stop), 1u);
    EXPECT_FALSE(sd->mysaveData.canPlayBGM);
}

TEST_F(SettingsTest, SwitchesSurviveARestart) {
    openLobby();
    openSettings();
    tapSetting("EffOn");
    tapSetting("MusicOn");
    restart();
    EXPECT_FALSE(sd->mysaveData.canPlayEffect);
    EXPECT_FALSE(sd->mysaveData.canPlayBGM);
    openSettings();
    EXPECT_TRUE(active(set()->effOff));
    EXPECT_TRUE(active(set()->musiOff));
    EXPECT_FALSE(active(set()->effOn));
    EXPECT_FALSE(active(set()->musiOn));

    // Only effects go back on. Music staying off after the second restart shows that the switches
    // are saved independently.
    tapSetting("EffOff");
    restart();
    EXPECT_TRUE(sd->mysaveData.canPlayEffect);
    EXPECT_FALSE(sd->mysaveData.canPlayBGM);
}

TEST_F(SettingsTest, ResetAsksFirstAndCancellingKeepsTheSave) {
    // Both values differ from a new player's zeros, so an unwanted reset would show up below.
    setGold(5000);
    sd->mysaveData.unlock_sc1_lv1 = 12;
    openLobby();
    openSettings();
    EXPECT_FALSE(active(set()->confirm));
    tapSetting("btnReset");
    EXPECT_TRUE(active(set()->confirm));
    tapSetting("confirm/btnNo");
    EXPECT_FALSE(active(set()->confirm));
    EXPECT_EQ(sd->mysaveData.getGold(), 5000);
    EXPECT_EQ(sd->mysaveData.unlock_sc1_lv1, 12);
}

TEST_F(SettingsTest, ConfirmedResetGivesANewPlayersSaveAndRedrawsTheLobby) {
    // A reference into the current game state, used only up to the restart; after it the checks go
    // through `sd` again.
    SaveData& sv = sd->mysaveData;
    setGold(5000);
    sv.setZuan(300);
    sv.unlock_sc1_lv1 = 12;
    sv.lsUnlockCard = {1, 2, 3};
    sv.ifTchNe1 = false;
    sv.lsEroCfg = {100703};
    sv.canPlayEffect = false;
    openLobby();
    // These must hold before the reset, or the locked buttons and changed text checked afterwards
    // would prove nothing.
    ASSERT_TRUE(interactable(ui()->btnKp));
    ASSERT_TRUE(interactable(ui()->btnDz));
    // The text is the cleared count plus one: 12 cleared levels show "13", and after the reset 0
    // cleared show "1".
    ASSERT_EQ(ui()->jindu1->text(), "13");
    openSettings();
    tapSetting("btnReset");
    tapSetting("confirm/btnYes");

    // Comparing with newPlayer() keeps these checks right if a new player's starting values
    // change.
    const SaveData fresh = SaveData::newPlayer();
    EXPECT_EQ(sv.getGold(), fresh.getGold());
    EXPECT_EQ(sv.getZuan(), fresh.getZuan());
    EXPECT_EQ(sv.unlock_sc1_lv1, fresh.unlock_sc1_lv1);
    EXPECT_EQ(sv.unlock_sc2_lv1, fresh.unlock_sc2_lv1);
    EXPECT_EQ(sv.lsUnlockCard, fresh.lsUnlockCard);
    EXPECT_EQ(sv.lsUnlockHero, fresh.lsUnlockHero);
    EXPECT_EQ(sv.ifTchNe1, fresh.ifTchNe1);
    // Effects were set to off above, so finding both switches on shows that the reset covers the
    // settings as well as the progress.
    EXPECT_TRUE(sv.canPlayEffect && sv.canPlayBGM);
    EXPECT_TRUE(active(set()->effOn)) << "the switch shows the reset save's state";
    EXPECT_FALSE(active(set()->effOff));
    // The one field set above that must outlive the reset.
    EXPECT_EQ(sv.lsEroCfg, std::vector<int>{100703}) << "the developer check's result is kept";

    // The lobby shows the new save: top bar, progress, menu locks.
    EXPECT_FALSE(active(set()->confirm));
    EXPECT_EQ(ui()->outGold->getComponentInChildren<engine::Text>(true)->text(), "0");
    EXPECT_EQ(ui()->jindu1->text(), "1");
    EXPECT_FALSE(interactable(ui()->btnKp));
    EXPECT_FALSE(interactable(ui()->btnDz));
    EXPECT_TRUE(lockShown(ui()->btnKp));
    EXPECT_TRUE(lockShown(ui()->btnDz));

    // A reset with the map open closes it.
    ui()->roundBtn1();
    set()->clYes();
    // clYes() is called directly here, without opening the settings or the confirm box; both map
    // objects must be inactive afterwards.
    EXPECT_FALSE(ui()->jiemian->activeSelf());
    EXPECT_FALSE(ui()->jiemBack->activeSelf());

    // The reset reached the file.
    restart();
    // Read back after a restart, so these values come from the file and not from the state the
    // reset changed in memory.
    EXPECT_EQ(sd->mysaveData.getGold(), 0);
    EXPECT_EQ(sd->mysaveData.unlock_sc1_lv1, 0);
    EXPECT_EQ(sd->mysaveData.lsUnlockCard, std::vector<int>{1});
}

}  // namespace
