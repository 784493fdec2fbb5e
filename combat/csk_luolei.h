#pragma once
// One strike of the lightning card: hits every monster within 3 at its start,
// and when its clip ends hands the chain on to the next strike, 1.0 to 1.4
// from the cast point, until all strikes have fallen.
#include <string>
#include <vector>

#include "combat/CardSpell.h"

namespace engine {
class SkeletonAnimation;
}

class csk_luolei : public CardSpell {
public:
    std::string aniType_show;
    engine::Ref<engine::SkeletonAnimation> anim;
    std::vector<int> guaiIDList;
    int totole = 0;
    int rank = 0;
    float nextCD = 0;
    int cdlv = 1;

    void initData(int totl, int rnk, float cd, float x, float y, float z);
    void damage();
    engine::Vec3 getRandPos(engine::Vec3 start) const;

protected:
    void start() override;
    void update() override;
};
