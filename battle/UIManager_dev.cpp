// Developer test buttons of the battle screen, reached from the debug panel.
#include <string>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void UIManager::Tst() {
    SpawnManager* s = spm.get();
    if (!s) return;
    for (const auto& h : s->heroListOnline)
        engine::log::debug(">>>>>>>>>>>>>>>>>>  " + (h.obj ? h.obj->name() : std::string("null")));
    engine::log::debug(">>>>>>>>>>>>>>>>>>  all:" + std::to_string(s->heroListOnline.size()));
}

void UIManager::ATst2(int /*pam*/) {}
