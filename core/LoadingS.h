#pragma once
// The loading screen: creates the game state, holds the player at the user
// agreement, loads the first scene in the background with its activation
// held, shows the bar for at least 3 s and opens the scene on the start
// button once the network (and network time) is there.
#include <memory>
#include <string>

#include "engine/AsyncLoad.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Slider;
}
class AudioManager;
class SingtonData;

class LoadingS : public engine::Behaviour {
public:
    std::string scenceName;
    std::string scenceName2;
    SingtonData* sington = nullptr;
    std::shared_ptr<engine::AsyncLoad> async;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<engine::GameObject> slid;
    engine::Ref<engine::Slider> m_pProgress;
    float timerStart = 0;
    bool ifStart = false;
    int progress = 0;
    float time = 3;
    float startTime = 0;
    bool iffish = false;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::GameObject> bgShow, bgShow2, bgShow3;
    engine::Ref<engine::GameObject> tmShot;
    engine::Ref<engine::GameObject> logoshan;
    engine::Ref<engine::GameObject> nonet;
    engine::Ref<engine::GameObject> uiAgree;
    engine::Ref<engine::GameObject> agreeTxt, yinsiTxt;
    bool ifAgree = false;
    float timerAgr = 0;

    // ---- Controls ----
    void clStar();
    void clAgree();
    void clNoAgree();
    void openTxtAgree();
    void chaTxtAgree();
    void openTxtYinsi();
    void chaTxtYinsi();
    void chaNonet();
    // The no-network message: where the time server is set and its default.
    std::string noNetText();
    void tst();
    void atst() {}

    // Begins the background load; later calls do nothing.
    void starLoad();
    void showAgree();
    engine::Routine LoadScenes();

    // Displayed per cent of the bar.
    int shownPercent() const { return shown_; }
    bool loadBegun() const { return loadBegun_; }

protected:
    void start() override;
    void update() override;

private:
    bool loadBegun_ = false;
    int shown_ = 0;
};
