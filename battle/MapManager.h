#pragma once
// A behaviour of the battle scenery with no operation of its own.
#include "engine/Behaviour.h"

class MapManager : public engine::Behaviour {};
