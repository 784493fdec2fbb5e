// The vortex's first link.
#include "heroes/xuanwo_fang.h"

#include "combat/EffectManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/SkillHits.h"
#include "heroes/xuanwo_shou.h"

void xuanwo_fang::start() {
    effmg = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    // Needs effmg from above and args set before start. The object goes right afterwards, even if
    // no suction could be created.
    creatXuan_shou(args);
    engine().destroy(gameObject());
}

void xuanwo_fang::creatXuan_shou(const std::shared_ptr<AttackEventArgs>& a) {
    EffectManager* m = effmg.get();
    if (!a || !m) return;
    const engine::Vec3 here = transform()->position();
    engine::GameObject* next = m->getEffct(4);
    if (!next) return;
    next->transform()->setPosition(here);
    // The suction and the burst both centre on skill_pos, so moving it here makes them strike
    // where this object stands.
    if (auto* s = next->getComponent<xuanwo_shou>()) s->args = skillhits::copyAt(*a, a->skill_ID, here);
}
