// The main-skill step.
#include "tutorial/TeachSk.h"

#include "battle/UIManager.h"
#include "core/GameData.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void TeachSk::start() { startTip(text); }

void TeachSk::frame(float dt) { tipFrame(dt); }

void TeachSk::cl_TMSK() {
    if (!canClickNext) return;
    engine().time().setTimeScale(1);
    sington->douNum += 30;
    if (engine::GameObject* go = engine().findWithTag(GameData::tagUi))
        if (auto* ui = go->getComponent<UIManager>()) ui->onHero1_skill();
    close();
}
