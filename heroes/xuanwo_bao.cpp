// The vortex's burst.
#include "heroes/xuanwo_bao.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "heroes/SkillHits.h"

void xuanwo_bao::start() {
    if (engine::GameObject* s = engine().findWithTag(GameData::tagSpwan)) spm = s->getComponent<SpawnManager>();
    if (engine::GameObject* e = engine().findWithTag(GameData::tagEff)) effmg = e->getComponent<EffectManager>();
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim) anim->play(aniType_show, false);
    Xuan_bao_eff(args);
}

void xuanwo_bao::update() {
    if (!anim || !anim->isPlaying()) engine().destroy(gameObject());
}

void xuanwo_bao::Xuan_bao_eff(const std::shared_ptr<AttackEventArgs>& a) {
    if (engine::GameObject* cam = engine().findWithTag(GameData::tagMainCamera))
        if (auto* s = cam->getComponent<cam_shake>()) s->shake();
    if (engine::GameObject* au = engine().findWithTag(GameData::tagAudio))
        if (auto* m = au->getComponent<AudioManager>()) m->playEff2(2);
    if (!a) return;
    skillhits::hitNear(spm.get(), gameObject(), a->skill_pos, 4, skillhits::copyAt(*a, 41, a->skill_pos));
}
