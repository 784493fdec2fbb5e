// The vortex's suction.
#include "heroes/xuanwo_shou.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/SkillHits.h"
#include "heroes/xuanwo_bao.h"

void xuanwo_shou::start() {
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    effmg = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim) anim->play(aniType_show, false);
}

void xuanwo_shou::update() {
    // After the hand-over the clip is still finished, so without this flag another frame could
    // start a second burst.
    if (over_) return;
    timer += static_cast<float>(engine().time().deltaTime());
    if (timer > 0.5f) {
        shouEff();
        // Disarms the pull: the timer would need over 100 s more to pass 0.5 again, so it fires
        // once for any clip shorter than that.
        timer = -100;
    }
    // Without an animation this is true on the first update, so the burst then starts at once.
    if (!anim || !anim->isPlaying()) {
        over_ = true;
        creatXuan_bao(args);
        engine().destroy(gameObject());
    }
}

void xuanwo_shou::shouEff() {
    if (args) skillhits::hitNear(spm.get(), gameObject(), args->skill_pos, 6, args);
}

void xuanwo_shou::creatXuan_bao(const std::shared_ptr<AttackEventArgs>& a) {
    EffectManager* m = effmg.get();
    if (!m) return;
    engine::GameObject* next = m->getEffct(5);
    if (!next) return;
    next->transform()->setPosition(transform()->position());
    // The same record goes on, so the burst centres on the point of the pull.
    if (auto* b = next->getComponent<xuanwo_bao>()) b->args = a;
}
