// Steps of the idle gold and the hero page that the lobby frame calls. Their
// screens are built later; until then these keep the frame's call order and
// do nothing.
#include "engine/Routine.h"
#include "lobby/UISetting.h"

void UISetting::handPaoTime() {}
void UISetting::reMakePao() {}
void UISetting::upPaoTimer() {}
void UISetting::doByHero() {}
void UISetting::upAllLogo() {}
void UISetting::reRangeBtn() {}

engine::Routine UISetting::delShowOffgold() {
    co_await engine::wait::seconds(0.5);
}
