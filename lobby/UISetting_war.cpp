// Hand-over from a chosen round to the pre-battle panel on `warCfg`.
#include "lobby/UISetting.h"

#if __has_include("lobby/WarConfig.h")
#include "lobby/WarConfig.h"
#define LOBBY_HAS_WARCONFIG 1
#endif

void UISetting::openWarConfig() {
#ifdef LOBBY_HAS_WARCONFIG
    if (!warCfg) return;
    if (auto* wc = warCfg->getComponent<WarConfig>()) wc->comBtnRd();
#endif
}
