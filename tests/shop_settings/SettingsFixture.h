#pragma once
// The lobby with its settings screen: taps on the panel "Canvas/setting", the
// screen's component, the menu music's and the one-shots' audio commands, and
// a restart that reads the save file back into a fresh game state.
#include <string>
#include <string_view>

#include "core/AudioManager.h"
#include "engine/Backend.h"
#include "engine/null/NullAudio.h"
#include "shop/SetMgr.h"
#include "tests/lobby_shell/LobbyFixture.h"

class SettingsTest : public LobbyTest {
protected:
    using Action = engine::AudioCommand::Action;

    SetMgr* set() { return object("Canvas/setting")->getComponent<SetMgr>(); }

    void openSettings() {
        tapUi("Canvas/menu/btnSetting");
        stepFrames(1);
    }
    void tapSetting(std::string_view child) {
        tapUi("Canvas/setting/" + std::string(child));
        stepFrames(1);
    }

    // One-shots of sound number n of the first bank since the log was cleared.
    std::size_t sounds(int n) { return audio().count(Action::PlayOneShot, AudioManager::bank1Clip(n)); }
    std::size_t menuMusic(Action a) { return audio().count(a, "Sound/bgm_ui"); }

    // The game closed and started again: the save reaches the file, a new game
    // state reads it back and the lobby opens.
    void restart() {
        closeAndReload();
        openLobby();
    }
};
