#include "battle/ZhaoGoldGo.h"
void ZhaoGoldGo::awake() {}
void ZhaoGoldGo::update() {}
void ZhaoGoldGo::jitui_xt(int) {}
void ZhaoGoldGo::MoveByVector2d2(float, float, float) {}
void ZhaoGoldGo::resetHop() {}
void ZhaoGoldGo::handOver() {}
