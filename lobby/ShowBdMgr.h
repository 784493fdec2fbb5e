#pragma once
// The pop-up list of the cards that have built units ready.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SingtonData;

class ShowBdMgr : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> lsBuids;  // entries, each with a BuidSHBean
    std::vector<int> lsBuidIds;                              // card ids shown
    SingtonData* sington = nullptr;

    void initBuids();
    void upPerUIopen() {}

protected:
    void awake() override;
};
