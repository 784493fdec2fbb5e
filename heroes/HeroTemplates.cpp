#include "heroes/HeroTemplates.h"

void registerHeroTemplates(engine::Engine&) {}
