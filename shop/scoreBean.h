#pragma once
// One achievement row: text, progress bar, counts, cup and claim button.
#include "core/scoreData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class scoreMgr;

class scoreBean : public engine::Behaviour {
public:
    int id = 0;  // achievement 1 to 26
    engine::Ref<scoreMgr> jobBase;
    engine::Ref<engine::GameObject> perBar, btnGet;
    engine::Ref<engine::Text> txtShow, txtFish, txtNeed, txtZuan, txtBtn;
    engine::Ref<engine::Image> logo;
    float barWidth = 1;

    void initByData(const scoreData& dt);
    void clBtnGet();
};
