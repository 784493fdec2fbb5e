#include "battle/showScuc.h"
void showScuc::start() {}
