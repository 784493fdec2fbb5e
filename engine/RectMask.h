#pragma once
// Cuts the interface graphics under this object (its own included) to its rectangle:
// they are drawn and hit only inside it. Nested masks cut to where they overlap.
// A scroll view puts one on its viewport so the content outside it is hidden.
#include "engine/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
