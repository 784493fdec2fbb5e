#include "heroes/Jianqi.h"

void Jianqi::awake() {}
void Jianqi::start() {}
void Jianqi::update() {}
