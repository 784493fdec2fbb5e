// Hits of the heroes' attacks and skills: damage by the skill table's factor at the
// skill's saved level, knock-backs and buffs.
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "combat/HitBuffs.h"
#include "core/CommonSet.h"

using namespace hitbuffs;

namespace {
using G = GameData::GuaiType;
}  // namespace

// Looks up the table factor for the level, keeps it in gong_per and multiplies it by the attack
// strength: a factor of 1.5 with h.g at 120 gives 180.
double GuaiBase::skillHit(const Hit& h, int index, int lv) {
    gong_per = static_cast<float>(skillPer(h.ht, index, lv));
    return static_cast<double>(gong_per) * h.g;
}

// h.sk selects the attack. h.alive was read when the hit came in, so knock-backs and some buffs
// apply without it, while damage needs it.
void GuaiBase::hitByKnight(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.bar && h.alive) {
            showEffect(1);
            physHit(h, h.g);
        }
    } else if (h.sk == 2) {
        const int l1 = heroSkillLv(h.ht, 0);
        const double f = skillHit(h, 0, l1);
        if (l1 < 3) {
            jitui_xt(h.toR);
        } else {
            jitui_dt(h.toR);
            // Levels 6 and 7 only, with a chance of 40 in 100.
            if (l1 > 5 && CommonSet::byPersent(40)) handBuffs(ctrlBuff(1, 3));
        }
        if (h.alive) physHit(h, f);
    } else if (h.sk == 3) {
        const int l2 = heroSkillLv(h.ht, 1);
        const double f = skillHit(h, 1, l2);
        jitui_xt(h.toR);
        if (l2 > 3) handBuffs(other(21, true, 3));
        if (h.alive) physHit(h, f);
        // The roll is made at level 1 only, where it skips the buff half the time; at other levels
        // the buff is certain.
        if (!(l2 == 1 && CommonSet::byPersent(50))) handBuffs(ctrlBuff(1, 1.5f));
    } else if (h.sk == 4) {
        const int l3 = heroSkillLv(h.ht, 2);
        const double f = skillHit(h, 2, l3);
        jitui_xt(h.toR);
        if (h.alive) {
            if (l3 > 3) {
                knightHeal(gong);
                if (l3 > 5) handBuffs(other(22, false, 0));
            }
            // A kill is dealt as a hit worth the starting life, through the same physHit as normal
            // damage. The chance is 20, or 40 at level 7, and killProof kinds are left out before
            // any roll.
            const bool kill = !guaiTraits(_gt).killProof && CommonSet::byPersent(l3 == 7 ? 40 : 20);
            physHit(h, kill ? _life_begin : f);
        }
    } else if (h.sk == 6) {
        jifei_dt(true);
    }
}

void GuaiBase::hitByEarthDragon(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        // A front shield stops this attack unless the attacker stands to the right of the monster.
        if (h.bar && h.alive && (!guaiTraits(_gt).frontShield || h.fromRight)) {
            showEffect(1);
            physHit(h, h.g);
        }
    } else if (h.sk == 3) {
        const double f = skillHit(h, 1, heroSkillLv(h.ht, 1));
        showEffect(1);
        jitui_xt(h.toR);
        if (h.alive) {
            physHit(h, f);
            handBuffs(ctrlBuff(1, 3));
        }
    } else if (h.sk == 4) {
        // Moves the monster to a random offset around the skill's position and deals no damage.
        transform()->setPosition(h.src + CommonSet::getRandDir3());
    } else if (h.sk == 31) {
        showEffect(1);
        jitui_xt(h.toR);
        if (h.alive) {
            // Passing h.right places the source just right of the monster, so a front shield
            // halves this hit and doesn't drop it.
            handle_damage(h.g, false, h.right);
            if (heroSkillLv(h.ht, 1) == 7 && !CommonSet::byPersent(50)) handBuffs(slow());
        }
    } else if (h.sk == 41) {
        const int l3 = heroSkillLv(h.ht, 2);
        const double f = skillHit(h, 2, l3);
        // The monster is put on the skill's position first, so the knock-back starts from there.
        transform()->setPosition(h.src);
        jitui_xt(h.toR);
        if (h.alive) {
            physHit(h, f);
            handBuffs(ctrlBuff(1, l3 < 4 ? 2.0f : 3.0f));
            // Comes last because tunshi destroys the object. The blow above may already have
            // killed the monster; tunshi then takes over that death without counting it twice.
            if (l3 == 7 && !guaiTraits(_gt).killProof && CommonSet::byPersent(10)) tunshi();
        }
    }
}

void GuaiBase::hitBySkyDragon(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.bar && h.alive) {
            showEffect(1);
            magicHit(h, h.g);
        }
    } else if (h.sk == 2) {
        const int l1 = heroSkillLv(h.ht, 0);
        // The value passed is 5 below level 3, 7 from level 3 to 5 and 9 from level 6.
        handBuffs(ctrlBuff(4, l1 < 3 ? 5.0f : (l1 < 6 ? 7.0f : 9.0f)));
        if (l1 >= 4) handBuffs(overTime(11, 10, true, 0.01f, 1, 10));
    } else if (h.sk == 4) {
        const int l3 = heroSkillLv(h.ht, 2);
        const double f = skillHit(h, 2, l3);
        jitui_xt(h.toR);
        // At level 7 there is a 10 in 100 chance of a hit worth the full starting life. It is
        // dealt before the normal hit, which still follows because h.alive is not read again.
        if (l3 == 7 && !guaiTraits(_gt).killProof && CommonSet::byPersent(10)) magicHit(h, _life_begin);
        if (h.alive) {
            magicHit(h, f);
            if (l3 >= 4) handBuffs(overTime(18, 10, true, 0.02f, 1, 10));
        }
    }
}

void GuaiBase::hitByLittleDragon(const Hit& h) {
    if (h.sk == 1) {
        // Replaces the value set at intake with the raw event damage, so the pojia bonus is left
        // out. A damage of 30 lands as 300.
        gong = h.e.skill_damage;
        if (h.bar && h.alive) {
            showEffect(4);
            magicHit(h, static_cast<double>(gong) * 10);
        }
    }
}

void GuaiBase::hitByIronGiant(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.alive) {
            showEffect(1);
            physHit(h, h.g);
        }
    } else if (h.sk == 2) {
        const double f = skillHit(h, 0, heroSkillLv(h.ht, 0));
        if (h.alive) {
            showEffect(1);
            // Struck as if from the right, so a front shield only halves it, wherever the giant
            // stands.
            handle_damage(f, false, h.right);
        }
    } else if (h.sk == 4) {
        const int l3 = heroSkillLv(h.ht, 2);
        const double f = skillHit(h, 2, l3);
        jitui_dt(h.toR);
        if (h.alive) {
            physHit(h, f);
            if (l3 == 7) handBuffs(slow());
        }
    }
}

void GuaiBase::hitByGuiwu(const Hit& h) {
    whoKill = h.ht;
    // A fixed 66 that uses neither the event's damage nor a level.
    if (h.sk == 1) physHit(h, 66);
}

void GuaiBase::hitByLancer(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.alive) {
            showEffect(1);
            // Front-shield kinds show the effect but take nothing from the basic attack, from
            // whichever side; the skills below have no such check.
            if (!guaiTraits(_gt).frontShield) physHit(h, h.g);
        }
    } else if (h.sk == 2) {
        const int l1 = heroSkillLv(h.ht, 0);
        const double f = skillHit(h, 0, l1);
        if (h.alive) {
            showEffect(1);
            physHit(h, f);
            // Level conditions add up: at level 7 both this buff and the next are handed over.
            if (l1 >= 4) handBuffs(other(22, false, 0));
            if (l1 == 7) handBuffs(ctrlBuff(1, 3));
        }
    } else if (h.sk == 3) {
        const double f = skillHit(h, 1, heroSkillLv(h.ht, 1));
        if (h.alive) {
            showEffect(1);
            physHit(h, f);
        }
    } else if (h.sk == 4) {
        const int l3 = heroSkillLv(h.ht, 2);
        const double f = skillHit(h, 2, l3);
        jitui_xt(h.toR);
        if (h.alive) {
            physHit(h, f);
            if (l3 >= 4) handBuffs(other(22, false, 0));
            if (l3 == 7) handBuffs(ctrlBuff(1, 3));
        }
    }
}

void GuaiBase::hitBySniper(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.alive && (!guaiTraits(_gt).frontShield || h.fromRight)) {
            showEffect(6);
            physHit(h, h.g);
        }
    } else if (h.sk == 2) {
        if (h.alive) {
            const int l1 = heroSkillLv(h.ht, 0);
            const double f = skillHit(h, 0, l1);
            showEffect(6);
            physHit(h, f);
            if (l1 > 3) handBuffs(overTime(18, 10, true, 0.01f, 1, 10));
        }
    } else if (h.sk == 3 || h.sk == 4) {
        // Skills 3 and 4 share one path and differ in the saved level they read and in the top
        // chance. Below level 4 the kill chance is 10, from level 4 it is 20, and only skill 4 at
        // level 7 reaches 30.
        if (h.alive) {
            const int index = h.sk == 3 ? 1 : 2;
            const int lv = heroSkillLv(h.ht, index);
            const double f = skillHit(h, index, lv);
            showEffect(6);
            int chance = lv < 4 ? 10 : 20;
            if (h.sk == 4 && lv == 7) chance = 30;
            const bool kill = !guaiTraits(_gt).killProof && CommonSet::byPersent(chance);
            // A successful roll replaces the normal damage with the starting life; the two are not
            // added.
            physHit(h, kill ? _life_begin : f);
        }
    }
}

void GuaiBase::hitByMage(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.alive) {
            showEffect(7);
            magicHit(h, h.g);
        }
    } else if (h.sk == 2) {
        const int l1 = heroSkillLv(h.ht, 0);
        const double f = skillHit(h, 0, l1);
        if (h.alive) {
            showEffect(7);
            magicHit(h, f);
            // The slow starts at level 4 and stays at level 7, where the second buff joins it.
            if (l1 >= 4) handBuffs(slow());
            if (l1 == 7) handBuffs(ctrlBuff(6, 5));
        }
    } else if (h.sk == 3) {
        const int l2 = heroSkillLv(h.ht, 1);
        const double f = skillHit(h, 1, l2);
        jitui_xt(h.toR);
        if (h.alive) {
            showEffect(7);
            magicHit(h, f);
            if (l2 == 7) handBuffs(ctrlBuff(6, 5));
        }
    }
}

void GuaiBase::hitByHeavySword(const Hit& h) {
    whoKill = h.ht;
    if (h.sk == 1) {
        if (h.alive) {
            showEffect(1);
            if (!guaiTraits(_gt).frontShield) physHit(h, h.g);
        }
    } else if (h.sk == 3) {
        const int l2 = heroSkillLv(h.ht, 1);
        // Adds a tenth of the table factor for each level above 1, so level 7 multiplies it by
        // 1.6. The factor is computed here because skillHit has no such growth.
        gong_per = static_cast<float>(skillPer(h.ht, 1, l2) * (1 + 0.1 * (l2 - 1)));
        if (h.alive) {
            showEffect(1);
            physHit(h, static_cast<double>(gong_per) * h.g);
        }
        // Outside the alive check, so the buff is handed over even when the damage was skipped.
        if (l2 == 7) handBuffs(ctrlBuff(1, 3));
    }
}
