// Steps of the hero page that the lobby frame calls. Its screen is built
// later; until then these keep the frame's call order and do nothing.
#include "lobby/UISetting.h"

void UISetting::doByHero() {}
void UISetting::upAllLogo() {}
void UISetting::reRangeBtn() {}
