#pragma once
// One page dot of a pager: a small look and a large look, one shown at a time.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class DotUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_smallUI, m_largeUI;

    void SetDisp(bool isLarge);
};
