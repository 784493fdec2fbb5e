#pragma once
// The look of a hero portrait button: a click gives it its normal picture and
// pictures by state (no selected one). A button showing a locked hero's grey
// portrait keeps it, in every state.
#include <string>

#include "engine/Behaviour.h"

class heroLogo : public engine::Behaviour {
public:
    std::string normalSprite;
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string disabledSprite;

    void OnClickButton();
};
