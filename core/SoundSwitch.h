#pragma once
// A sound switch of the settings or battle screen turned to a state: the saved
// flag, the on and off looks shown to match, the save written. The caller
// clicks afterwards, so turning effects off is silent.
#include "engine/GameObject.h"
#include "engine/Ref.h"

void setSoundSwitch(bool& flag, bool on, const engine::Ref<engine::GameObject>& onLook,
                    const engine::Ref<engine::GameObject>& offLook);
