#pragma once
// Effect marker without behaviour.
#include "engine/Behaviour.h"

class UseTwceEff : public engine::Behaviour {};
