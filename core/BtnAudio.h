#pragma once
// Button sound placeholder behaviour; does nothing.
#include "engine/Behaviour.h"

class BtnAudio : public engine::Behaviour {};
