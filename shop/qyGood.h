#pragma once
// One result cell of the wishing screen.
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class qyGood : public engine::Behaviour {
public:
    int goodId = 0;
    int secId = 0;
    int count = 0;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Text> num;

    // Kinds other than 1 to 4, 7 to 11 and 15 leave the cell unchanged.
    void initByData(const goodData& gd);
};
