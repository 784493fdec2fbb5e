// The intro dialogue.
#include "tutorial/PanelNew1.h"

#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "core/TextsTutorial.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tagged.h"

namespace {

engine::Routine logStart() {
    co_await engine::wait::seconds(0.5f);
    engine::log::info("开始游戏            、、");
}

}  // namespace

void PanelNew1::start() {
    takeSington();
    // A reference that is already set is kept; the lookup by tag only fills an empty one.
    if (!uim)
        uim = engine::tagged<UIManager>(engine(), GameData::tagUi);
    lsLag1 = chunks(GameData::techNe1);
    setShown(logFs, true);
    setShown(logQs, false);
    biao = 0;
    // Steps 1 to 4 reveal the four texts in turn; 11, 21, 31 and 5 are the pauses that follow
    // them. frame() leads from a text to its pause, test() from a pause to the next text or to the
    // end.
    step = 1;
    cl_step = 0;
}

void PanelNew1::speaker(bool mage) {
    setShown(logFs, mage);
    setShown(logQs, !mage);
}

void PanelNew1::frame(float dt) {
    switch (step) {
        case 1:
            if (reveal(dt, 0.1f, texShowFs.get())) {
                step = 11;
                canClickNext = true;
                // The next text is loaded as soon as this one is out, so a press during the pause
                // can change speaker at once.
                lsLag1 = chunks(GameData::techNe2);
            }
            break;
        case 2:
            if (reveal(dt, 0.1f, texShowQs.get())) {
                timer = 0;
                step = 21;
                lsLag1 = chunks(GameData::techNe3);
            }
            break;
        case 3:
            if (reveal(dt, 0.1f, texShowFs.get())) {
                timer = 0;
                step = 31;
                lsLag1 = chunks(GameData::techNe4);
            }
            break;
        case 4:
            if (reveal(dt, 0.1f, texShowQs.get())) {
                step = 5;
                timer = 0;
                startRoutine(logStart());
            }
            break;
        case 11:
        case 21:
        case 31:
        case 5:
            timer += dt;
            // The pause ends through the same test() that a press calls, so waiting just over a
            // second and pressing early take the same path.
            if (timer > 1) test();
            break;
        default: break;
    }
}

void PanelNew1::test() {
    switch (step) {
        case 5: finish(); break;
        case 11:
            speaker(false);
            // Empties the box being hidden, so the mage's old line is not there when speaker(true)
            // shows it again for step 3.
            write(texShowFs.get(), "");
            step = 2;
            break;
        case 21:
            speaker(true);
            write(texShowQs.get(), "");
            step = 3;
            break;
        case 31:
            speaker(false);
            write(texShowFs.get(), "");
            step = 4;
            break;
        case 1:
        case 2:
        case 3:
        // Moves to the last index of the current text, 7 for 8 chunks. The step stays as it is,
        // because frame() must still see the reveal end to load the next text and start the pause.
        case 4: biao = static_cast<int>(lsLag1.size()) - 1; break;
        default: break;
    }
}

void PanelNew1::finish() {
    close();
    // Called once the panel is closed; without a UIManager the intro just closes.
    if (UIManager* u = uim.get()) u->onFirst();
}
