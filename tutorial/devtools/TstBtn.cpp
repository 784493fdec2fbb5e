/*
 * Leaves the slide to an engine tween and keeps no state.
 */
#include "tutorial/devtools/TstBtn.h"

#include "engine/Tween.h"

void TstBtn::move() { engine::tween::localMove(transform(), {0.2f, 0.2f, 0.2f}, 0.5f); }
