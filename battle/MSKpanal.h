#pragma once
// The hero-skill energy meter: three bars over SingtonData::douNum, which it
// also refills by one a second up to three bars.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
class SingtonData;

class MSKpanal : public engine::Behaviour {
public:
    SingtonData* sington = nullptr;
    engine::Ref<engine::GameObject> tiao1, tiao2, tiao3;
    engine::Ref<engine::Image> t1, t2, t3;
    engine::Ref<engine::GameObject> bao1, bao2, bao3;
    engine::Ref<engine::GameObject> zhe1, zhe2, zhe3;
    int douNum = 0;
    int douPM = 0;
    float timer = 0;
    float timer2 = 0;
    int baseDounum = 30;

    // Redraws the bars, marks and masks from the energy.
    void upPanel();

protected:
    void awake() override;
    void update() override;
};
