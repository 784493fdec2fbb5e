#include "battle/GoldFly.h"
void GoldFly::awake() {}
void GoldFly::update() {}
