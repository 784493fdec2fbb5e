#include "heroes/Zibao.h"

void Zibao::start() {}
void Zibao::update() {}
