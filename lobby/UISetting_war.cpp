// Hand-over from a chosen round to the pre-battle panel on `warCfg`.
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"

void UISetting::openWarConfig() {
    if (!warCfg) return;
    if (auto* wc = warCfg->getComponent<WarConfig>()) wc->comBtnRd();
}
