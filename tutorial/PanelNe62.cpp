// Placement lesson, step 2.
#include "tutorial/PanelNe62.h"

#include "core/TextsTutorial.h"
#include "engine/Engine.h"

void PanelNe62::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe13);
    step = 0;
}

void PanelNe62::frame(float dt) {
    if (step != 0 || !reveal(dt, 0.1f, texShowFs.get())) return;
    canClickNext = true;
    engine().time().setTimeScale(1);
    step = 2;
}

void PanelNe62::clQuan2() {
    // Closed before its text was out, the battle would stay paused behind it.
    if (engine().time().timeScale() == 0) engine().time().setTimeScale(1);
    close();
}
