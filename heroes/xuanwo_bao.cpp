// The vortex's burst.
#include "heroes/xuanwo_bao.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/SkillHits.h"

void xuanwo_bao::start() {
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    effmg = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim) anim->play(aniType_show, false);
    // Comes last because the hits need spm from above; args must therefore be filled before start
    // runs.
    Xuan_bao_eff(args);
}

void xuanwo_bao::update() {
    if (!anim || !anim->isPlaying()) engine().destroy(gameObject());
}

void xuanwo_bao::Xuan_bao_eff(const std::shared_ptr<AttackEventArgs>& a) {
    if (auto* s = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera)) s->shake();
    if (auto* m = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) m->playEff2(2);
    // The shake and the sound need no record, only the hits do.
    if (!a) return;
    // The centre is the record's skill_pos, not this object's own position, and 41 takes the place
    // of the record's skill number.
    skillhits::hitNear(spm.get(), gameObject(), a->skill_pos, 4, skillhits::copyAt(*a, 41, a->skill_pos));
}
