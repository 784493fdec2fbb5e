// Steps of the idle gold that the lobby frame calls. Its screen is built
// later; until then these keep the frame's call order and do nothing.
#include "engine/Routine.h"
#include "lobby/UISetting.h"

void UISetting::handPaoTime() {}
void UISetting::reMakePao() {}
void UISetting::upPaoTimer() {}

engine::Routine UISetting::delShowOffgold() {
    co_await engine::wait::seconds(0.5);
}
