#include "battle/MSKpanal.h"
void MSKpanal::awake() {}
void MSKpanal::update() {}
void MSKpanal::upPanel() {}
