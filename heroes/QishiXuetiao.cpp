#include "heroes/QishiXuetiao.h"

void QishiXuetiao::start() {}
void QishiXuetiao::update() {}
void QishiXuetiao::fixedUpdate() {}
void QishiXuetiao::follow() {}
