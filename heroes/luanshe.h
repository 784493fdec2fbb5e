#pragma once
// A component of the sniper's shot family that does nothing.
#include "engine/Behaviour.h"

class luanshe : public engine::Behaviour {};
