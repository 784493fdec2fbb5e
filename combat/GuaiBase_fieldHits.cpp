// Hits of the crystals' strikes, the soldiers and the built towers.
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "combat/HitBuffs.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"

using namespace hitbuffs;

namespace {
using G = GameData::GuaiType;
using H = GameData::HeroType;
}  // namespace

// h.sk picks the strike and sjskLv its upgrade. whoKill is cleared first so that a kill by the
// crystal isn't credited to the hero who hit last.
void GuaiBase::hitByCrystal(const Hit& h) {
    whoKill = H::Nobody;
    const double d = h.g;
    const int s = h.e.sjskLv;
    switch (h.sk) {
        case 1:
            showEffect(4);
            magicHit(h, d);
            break;
        case 2:
            showEffect(4);
            // skill_lv 4 wins over the upgrade level: with d at 100 the hit is 130 even when s is
            // 4. Otherwise s at 4 gives 160, and the rest 100.
            magicHit(h, h.e.skill_lv == 4 ? d * 1.3 : (s == 4 ? d * 1.6 : d));
            break;
        case 3:
            // Levels above 5 do nothing at all, not even the effect.
            if (s > 5) break;
            showEffect(4);
            if (s == 0) {
                jitui_xxt(h.toR);
                magicHit(h, d);
            } else if (s <= 4) {
                jitui_xxt(h.toR);
                magicHit(h, d * 1.2);
            } else {
                jitui_xt(h.toR);
                magicHit(h, d * 1.2);
                // One time in ten a second hit worth the full starting life follows the normal
                // one.
                if (CommonSet::byPersent(10)) magicHit(h, _life_begin);
            }
            break;
        case 4:
            showEffect(8);
            handle_damage(d, true, h.right);
            if (s == 5 && CommonSet::byPersent(20)) handBuffs(ctrlBuff(2, 3));
            break;
        case 5:
            showEffect(4);
            magicHit(h, s == 5 ? d * 1.2 : d);
            if (s >= 1) handBuffs(overTime(18, 5, true, 0.05f, 1, 0));
            break;
        case 6:
            showEffect(9);
            handle_damage(d, true, h.right);
            if (s == 5 && CommonSet::byPersent(20)) handBuffs(overTime(18, 10, true, 0.01f, 1, 10));
            break;
        case 7:
            showEffect(4);
            jitui_xxt(true);
            magicHit(h, d);
            if (s >= 1) handBuffs(ctrlBuff(1, 1));
            break;
        case 11: magicHit(h, 99999); break;
        default: break;
    }
}

// A fixed 116, whatever damage the event carries.
void GuaiBase::hitBySecondCrystal(const Hit& h) {
    whoKill = H::Nobody;
    if (h.sk == 1) {
        showEffect(4);
        magicHit(h, 116);
    }
}

// Damage comes from the soldier's card, not from the event; without a card it is 0 and no number
// appears. The four listed kinds do nothing to a front shield, from either side. Bing_mofa is the
// one that hits as magic.
void GuaiBase::hitBySoldier(const Hit& h) {
    whoKill = H::Nobody;
    if (h.sk != 1) return;
    const bool archerKinds = h.ht == H::Bing_jian || h.ht == H::Bing_juren || h.ht == H::Bing_gong ||
                             h.ht == H::Bing_qiang;
    if (archerKinds && guaiTraits(_gt).frontShield) return;
    const CardDatObj* c = sington->card_Obj(CommonSet::getIdByKapai(h.ht));
    showEffect(1);
    handle_damage(c ? c->atk : 0, h.ht == H::Bing_mofa, h.src);
}

// Skills 1 and 2 are physical, 3 and 4 magic. The event's raw damage is used, so the pojia bonus
// in h.g does not count here.
void GuaiBase::hitByTower(const Hit& h) {
    whoKill = H::Nobody;
    if (h.sk >= 1 && h.sk <= 4) {
        showEffect(1);
        handle_damage(h.e.skill_damage, h.sk >= 3, h.src);
    }
}
