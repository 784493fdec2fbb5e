// The barbarian's blast.
#include "heroes/Zibao.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"

void Zibao::start() {
    engine::GameObject* s = engine().findWithTag(GameData::tagSpwan);
    spm = s ? s->getComponent<SpawnManager>() : nullptr;
    engine::GameObject* e = engine().findWithTag(GameData::tagEff);
    effmg = e ? e->getComponent<EffectManager>() : nullptr;
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    longGuComp = anim.get();
    if (anim) anim->play(aniType_show, false);
}

void Zibao::update() {
    if (blown_ || (anim && anim->isPlaying())) return;
    blown_ = true;
    if (engine::GameObject* cam = engine().findWithTag(GameData::tagMainCamera))
        if (auto* shake = cam->getComponent<cam_shake>()) shake->shake();
    if (SpawnManager* s = spm.get(); s && args) {
        std::vector<engine::Ref<engine::GameObject>> guai;
        for (const auto& g : s->guaiStructList) guai.push_back(g.obj);
        for (const auto& ref : guai) {
            engine::GameObject* go = ref.get();
            if (!go || CommonSet::GetDistance(args->skill_pos, go->transform()->position()) >= 3) continue;
            if (auto* d = go->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), args);
        }
    }
    engine().destroy(gameObject());
}
