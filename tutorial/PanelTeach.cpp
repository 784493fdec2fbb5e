// The text-less main-skill step.
#include "tutorial/PanelTeach.h"

#include "battle/UIManager.h"
#include "core/GameData.h"
#include "engine/Engine.h"

void PanelTeach::cl_TMSK() {
    if (engine::GameObject* p = panlT_MSK.get()) p->setActive(false);
    engine().time().setTimeScale(1);
    if (engine::GameObject* go = engine().findWithTag(GameData::tagUi))
        if (auto* ui = go->getComponent<UIManager>()) ui->onHero1_skill();
}
