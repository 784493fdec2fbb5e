#pragma once
// The info pop-up of a hero skill at a level: name, icon, text, cool-down and
// whether the skill is cast by hand or by itself.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class UISetting;

class skillShow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> insName, insTxt1, insTxt2, cdTxt, skTxt;
    engine::Ref<engine::Image> insLogo;
    int skType = 0;
    int skLv = 0;
    engine::Ref<UISetting> uim;

    void setByPam(int ht, int skTp, int skLv);
};
