#pragma once
// One reward cell of the daily reward track.
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ZhiBean : public engine::Behaviour {
public:
    int gdId = 0;
    int detailId = 0;
    int count = 0;
    engine::Ref<engine::Text> ming, num;
    engine::Ref<engine::Image> logo, bg;
    engine::Ref<engine::GameObject> gou;

    // Kinds outside 1 to 8 leave the cell empty.
    void initByDt(const goodData& gd);
    // 1 claimed, 2 next to claim, 3 later.
    void setUI(int type);
};
