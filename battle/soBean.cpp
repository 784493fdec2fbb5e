#include "battle/soBean.h"
void soBean::awake() {}
void soBean::initById(int) {}
void soBean::clThis() {}
