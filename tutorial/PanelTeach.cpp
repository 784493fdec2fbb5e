// The text-less main-skill step.
#include "tutorial/PanelTeach.h"

#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

void PanelTeach::cl_TMSK() {
    if (engine::GameObject* p = panlT_MSK.get()) p->setActive(false);
    // Time resumes before the UIManager lookup, so the battle does not stay paused when none is
    // found.
    engine().time().setTimeScale(1);
    if (auto* ui = engine::tagged<UIManager>(engine(), GameData::tagUi)) ui->onHero1_skill();
}
