#pragma once
// One building slot: the card placed in it, its level and built units.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AudioManager;
class SingtonData;

class selBuidBtn : public engine::Behaviour {
public:
    int id = 0;  // card id, 0 = empty
    engine::Ref<engine::GameObject> lvel;     // level label
    engine::Ref<engine::GameObject> buidNum;  // count label
    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;

    void initById(int cardId);
    void backToNull();

protected:
    void awake() override;
};
