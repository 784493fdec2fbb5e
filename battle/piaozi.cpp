#include "battle/piaozi.h"
void piaozi::showzi(int, const std::string&, float, float, float) {}
