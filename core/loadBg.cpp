/*
 * Plays the cover clip, then calls starLoad() on the loading screen once, with ifshow as the
 * latch. With endType 1 the handover comes after 1.5 seconds; otherwise it waits for the clip's
 * end and starts the looping title clip.
 */
#include "core/loadBg.h"

#include "core/LoadingS.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

void loadBg::start() {
    longGuComp = getComponent<engine::SkeletonAnimation>();
    anim = longGuComp;
    if (engine::SkeletonAnimation* a = anim.get()) a->play(aniType_show, false);
    ifshow = true;
}

void loadBg::update() {
    LoadingS* ls = nullptr;
    if (engine::GameObject* c = cavs.get()) ls = c->getComponent<LoadingS>();
    engine::SkeletonAnimation* a = anim.get();
    if (endType == 1) {
        if (!ifshow) return;
        timer += float(engine().time().deltaTime());
        if (timer > 1.5f) {
            ifshow = false;
            timer = 0;
            if (a) a->stop();
            if (ls) ls->starLoad();
        }
        return;
    }
    if (!ifshow || !a) return;
    // The second test also accepts an animation that has stopped on the cover clip without its
    // state reading done.
    if (a->clipState(aniType_show).done || (!a->isPlaying() && a->lastClip() == aniType_show)) {
        a->stop();
        ifshow = false;
        a->play(aniType_show2, true, 0.7f);
        if (ls) ls->starLoad();
    }
}
