#pragma once
// One entry of the built-card list; a tap puts its card into the open slot.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AudioManager;
class SelBuidMgr;
class SingtonData;

class BuidSHBean : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::GameObject> lvel;
    engine::Ref<engine::GameObject> buidNum;
    engine::Ref<engine::GameObject> selBuid;  // the row object
    engine::Ref<SelBuidMgr> sbMgr;
    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;

    void initById(int cardId);
    // The entry's tap.
    void clSel();

protected:
    void awake() override;
    void update() override {}
};
