// The main-skill step.
#include "tutorial/TeachSk.h"

#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

void TeachSk::start() { startTip(text); }

void TeachSk::frame(float dt) { tipFrame(dt); }

void TeachSk::cl_TMSK() {
    // Taps are ignored until tipFrame has completed the text. The energy is added before the skill
    // call, through the sington pointer that startTip set.
    if (!canClickNext) return;
    engine().time().setTimeScale(1);
    sington->douNum += 30;
    if (auto* ui = engine::tagged<UIManager>(engine(), GameData::tagUi)) ui->onHero1_skill();
    close();
}
