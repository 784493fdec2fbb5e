// Hit intake: each attacker family's hits (GuaiBase_heroHits.cpp, GuaiBase_fieldHits.cpp)
// and the card spells' hits turned into damage, knock-backs and buffs.
#include <algorithm>
#include <exception>

#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "combat/HitBuffs.h"
#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"

using namespace hitbuffs;

namespace {
using G = GameData::GuaiType;
using H = GameData::HeroType;
}  // namespace

// Returns 0 when the hero has no saved record. skillPer then uses row 1, while the level checks in
// the hit methods see 0 and grant no extras. An index other than 0 or 1 reads the third skill.
int GuaiBase::heroSkillLv(GameData::HeroType ht, int index) const {
    const SavedHeroMsg* m = sington ? sington->s_dataObj(ht) : nullptr;
    if (!m) return 0;
    return index == 0 ? m->skill_1_lv : (index == 1 ? m->skill_2_lv : m->skill_3_lv);
}

double GuaiBase::skillPer(GameData::HeroType ht, int index, int lv) const {
    // A damaged or edited save can hold a level the table lacks (rows 1 to 7):
    // the nearest level serves, and an unreadable cell adds nothing.
    const int level = std::clamp(lv, 1, 7);
    try {
        return CommonSet::strToFlo(sington->getSkillData(ht, level, index, GameData::sk_zd_xishu));
    } catch (const std::exception&) {
        // A factor of 0 makes skillHit return 0, so the attack goes on without stopping the game.
        return 0;
    }
}

// Hits on an underground monster are dropped. The rest are packed into one Hit and passed to the
// attacker's own method; types without a case do nothing.
void GuaiBase::beDamaged(engine::GameObject* /*sender*/, const AttackEventArgs& e) {
    if (ifDown) return;
    if (!sington) sington = SingtonData::getInstance();
    // Read once before any damage, so a method that strikes twice treats the monster as alive for
    // both blows.
    const bool alive = _life_now > 0;
    const bool bar = xuetiao.get() && hong.get();
    // With pojia active a fifth is added, cut to a whole number: 57 gains 11 and becomes 68.
    gong = e.skill_damage + (pojia > 0 ? static_cast<int>(e.skill_damage * 0.2) : 0);
    gong_per = 1;
    // The fifth value is a point one unit right of the monster, used as a source that gets past
    // the full block of a front shield. g holds the strength with the bonus included.
    const Hit h{e,   e.hType, e.skill_ID, e.skill_pos, pos() + engine::Vec3{1, 0, 0}, alive,
                bar, e.skill_ToRight, e.skill_pos.x > pos().x, static_cast<double>(gong)};
    switch (h.ht) {
        case H::Qishi: hitByKnight(h); break;
        case H::Dilong: hitByEarthDragon(h); break;
        case H::Tianlong: hitBySkyDragon(h); break;
        case H::Xiaolong: hitByLittleDragon(h); break;
        case H::Tiejuren: hitByIronGiant(h); break;
        case H::Guiwu: hitByGuiwu(h); break;
        case H::Yuangu: hitByLancer(h); break;
        case H::Jujishou: hitBySniper(h); break;
        case H::Fashi: hitByMage(h); break;
        case H::Zhongjian: hitByHeavySword(h); break;
        case H::ZhuShui: hitByCrystal(h); break;
        case H::FuShui: hitBySecondCrystal(h); break;
        case H::Bing_jian: case H::Bing_juren: case H::Bing_gong: case H::Bing_qiang: case H::Bing_yeman:
        case H::Bing_mofa:
            hitBySoldier(h);
            break;
        case H::Card_tower: hitByTower(h); break;
        default: break;
    }
}

void GuaiBase::beDamByCard(engine::GameObject* /*sender*/, const CardEventArgs& e) {
    whoKill = H::Nobody;
    if (ifDown) return;
    // Lets through ids 12 to 21; those in between without a case below have no effect.
    if (e.id < 12 || e.id > 21) return;
    if (!sington) sington = SingtonData::getInstance();
    const SavedCardMsg* saved = sington->sCardObj(e.id);
    // Each card level above 1 adds a tenth, and a card without a saved record counts as level 1.
    // At level 3 the factor is 1.2, so a base of 200 deals 240.
    const double f = 1 + 0.1 * ((saved ? saved->lv : 1) - 1);
    const bool alive = _life_now > 0;
    const engine::Vec3 src = e.pos;
    switch (e.id) {
        case 12:
            if (alive) handle_damage(static_cast<double>(e.per) * e.damag, true, pos() + engine::Vec3{1, 0, 0});
            break;
        case 13:
            // The buff is handed over before the life check, so it does not depend on the monster
            // being alive.
            handBuffs(ctrlBuff(5, 5));
            if (alive) handle_damage(f * 200, true, src);
            break;
        case 14:
            // Bat kinds escape this card altogether, both the knock-back and the damage.
            if (guaiTraits(_gt).bat) break;
            jitui_xxxt(true);
            // The only physical card hit here, so armour and the side it comes from matter: a
            // front shield drops it when the card lies to the left.
            if (alive) handle_damage(f * 200, false, src);
            break;
        case 16:
            if (alive) handle_damage(f * e.damag, true, src);
            break;
        case 18:
            handBuffs(ctrlBuff(2, 3));
            if (alive) handle_damage(f * 100, true, src);
            break;
        case 19:
            handBuffs(overTime(19, 10, true, 0.01f, 1, 100));
            if (alive) handle_damage(f * 100, true, src);
            break;
        // The braces give the local buff its own scope, as a case label may not jump past its
        // initialisation. Its name hides the hitbuffs helper slow() inside them.
        case 21: {
            BuffBean slow;
            slow.initIns(17, true, 5, false, true, 0.4f, 0, 0);
            handBuffs(slow);
            if (alive) handle_damage(static_cast<double>(e.per) * e.damag, true, src);
            break;
        }
        default: break;
    }
}
