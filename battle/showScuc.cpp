// The victory banner.
#include "battle/showScuc.h"

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"

// Without a skeletal animation component on the object, anim.get() is null and nothing gets
// played.
void showScuc::start() {
    longGuComp = getComponent<engine::SkeletonAnimation>();
    anim = longGuComp.get();
    if (engine::SkeletonAnimation* a = anim.get()) a->play(aniType_show, false, speed);
}
