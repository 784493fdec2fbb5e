#pragma once
// Effect marker without behaviour.
#include "engine/Behaviour.h"

class laserCtrl : public engine::Behaviour {};
