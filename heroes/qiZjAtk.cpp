#include "heroes/qiZjAtk.h"

void qiZjAtk::awake() {}
void qiZjAtk::start() {}
void qiZjAtk::update() {}
