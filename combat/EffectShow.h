#pragma once
// Effect marker without behaviour.
#include "engine/Behaviour.h"

class EffectShow : public engine::Behaviour {};
