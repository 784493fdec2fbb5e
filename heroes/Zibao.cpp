// The barbarian's blast.
#include "heroes/Zibao.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// The clip starts here and its end triggers the blast, so the clip's length is the delay.
void Zibao::start() {
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    effmg = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    longGuComp = anim.get();
    if (anim) anim->play(aniType_show, false);
}

void Zibao::update() {
    // Without a skeleton the blast comes in the first update. blown_ keeps it from going off
    // twice.
    if (blown_ || (anim && anim->isPlaying())) return;
    blown_ = true;
    if (auto* shake = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera)) shake->shake();
    if (SpawnManager* s = spm.get(); s && args) {
        // Works on a copy of the list, so a hit that changes guaiStructList cannot upset the loop;
        // a monster gone by its turn gives null and is skipped. Distance counts from the record's
        // point, not from this object.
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
