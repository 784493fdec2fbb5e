#pragma once
// A main-skill step without text: its ring hides `panlT_MSK`, resumes at speed 1
// and casts the first hero's main skill.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class PanelTeach : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panlT_MSK;

    void cl_TMSK();
};
