// The outro panel.
#include "tutorial/PanelNew2.h"

#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

void PanelNew2::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe5);
    uim = engine::tagged<UIManager>(engine(), GameData::tagUi);
    // The confirm control stays hidden until the text is out; clQuan() also checks for step 2, so
    // an earlier call does nothing.
    setShown(btnSure, false);
    step = 1;
}

void PanelNew2::frame(float dt) {
    if (step != 1) return;
    if (reveal(dt, 0.08f, texShowFs.get())) {
        lsLag1.clear();
        canClickNext = true;
        step = 2;
        setShown(btnSure, true);
    }
}

void PanelNew2::clQuan() {
    if (step != 2) return;
    // The flags are changed and the save is written before backMainScene(), so the way back to the
    // lobby starts with the outro already marked as seen.
    sington->mysaveData.ifTchNe2 = false;
    sington->ifShowXianEff = false;
    sington->ifBackRd = false;
    sington->SaveMyData();
    close();
    if (UIManager* u = uim.get()) u->backMainScene();
}
