// Hero component: damage routine, monster hits, death, heals from other units.
#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/HeroKind.h"
#include "core/SavedHeroMsg.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"

namespace {

using engine::tagged;

// Length and share of the low-life heal by passive-2 level; id 0 for none.
BuffBean lowLifeHeal(int lv) {
    struct Row {
        float seconds;
        float share;
    };
    static constexpr Row rows[] = {{10, 0.02f}, {15, 0.02f}, {20, 0.02f}, {20, 0.03f},
                                   {25, 0.03f}, {30, 0.03f}, {30, 0.03f}};
    BuffBean b;
    // Levels outside 1 to 7 return the bean untouched, which also keeps the index below inside the
    // table. Level 4 reads rows[3], 20 seconds at 0.03.
    if (lv < 1 || lv > 7) return b;
    const Row& r = rows[lv - 1];
    b.initIns(2, true, r.seconds, true, true, r.share, 1, 10);
    return b;
}

}  // namespace

// Positive damage hurts, negative damage heals, and 0 only reruns the checks and redraws the bar
// after a caller has changed _life_now itself. The method calls itself with 0 in several places,
// so each branch that does so must first leave life above zero or clear the flag that led there.
void HeroBase::handle_damage(int damage) {
    single = SingtonData::getInstance();
    effMgr = tagged<EffectManager>(engine(), GameData::tagEff);

    // This heal comes before the hit is subtracted, so it can keep a unit standing. It stops at
    // full life: 195 of 200 becomes 200, not 205. The nested call makes the roll anew.
    if (single->soDamHp105 && !isSoldier() && CommonSet::byPersent(15)) {
        gainMark(8);
        if (_life_now < _life_begin) _life_now = std::min(_life_begin, _life_now + 0.05 * _life_begin);
        handle_damage(0);
    }
    // Only harm is reduced, and the fraction is dropped: 15 becomes 13. Heals pass through
    // unchanged.
    if (damage > 0) damage = static_cast<int>(damage * 0.9);

    // Looks at life before the current hit is taken off, so a hit that brings the unit under a
    // fifth triggers the heal at the next call. Clearing ifBuffOn spends it until the stance in
    // HeroCtrl arms it again. At level 7 buff 1 comes on top, and beDamaged ignores hits while
    // that lasts.
    if (ifBuffOn && _life_now < 0.2 * _life_begin) {
        handBuffs(lowLifeHeal(skLv2));
        ifBuffOn = false;
        if (skLv2 == 7) {
            BuffBean god;
            god.initOther(1, true, 3);
            handBuffs(god);
        }
    }

    const double L = _life_now - damage;
    if (L > 0) {
        _life_now = L;
        life_per = L / _life_begin;
        setHong(life_per);
        // Tests the life already reduced by this hit. The flag sits in the shared SingtonData, so
        // the first hero to drop this low uses it up for the others too.
        if (single->soUpFang22 && _life_now < 0.2 * _life_begin && !isSoldier()) {
            single->soUpFang22 = false;
            soFFang20();
        }
        return;
    }
    using HT = GameData::HeroType;
    // While ifTchNe1 is set, these three kinds are put back to 5 life instead of falling, and the
    // half-life rescue below is not considered for any kind. The nested call finds life above zero
    // and returns through the branch above.
    if (single->mysaveData.ifTchNe1) {
        if (ht == HT::Qishi || ht == HT::Jujishou || ht == HT::Fashi) {
            _life_now = 5;
            handle_damage(0);
            return;
        }
    } else if (single->soAddhp50 && !isSoldier()) {
        // Cleared before the nested call, so the rescue works once and is shared by all heroes.
        single->soAddhp50 = false;
        gainMark(8);
        _life_now = 0.5 * _life_begin;
        handle_damage(0);
        return;
    }
    // The value at or below zero is kept, because beDamaged reads it to tell whether the unit
    // still stands.
    _life_now = L;
    life_per = 0;
    // A fallen unit hit again (a shot already in flight) does not fall twice.
    if (!dead) handle_dead();
}

void HeroBase::beDamaged(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& record) {
    if (record) beDamaged(sender, *record);
}

void HeroBase::beDamaged(engine::GameObject* sender, const EnemyAttackEventArgs& record) {
    // Tested before the monster kind, so invulnerability holds off poison and control as well as
    // damage.
    if (isGod || !sender) return;
    using GT = GameData::GuaiType;
    auto alive = [this] { return _life_now > 0; };
    auto hit = [&] { handle_damage(record.skill_damage); };
    // Buff 19 replaces a running one in handBuffs, so repeated hits restart the poison and do not
    // add up.
    auto poison = [this](float share) {
        BuffBean b;
        b.initIns(19, true, 11, false, true, share, 1, 11);
        handBuffs(b);
    };
    const int sk = record.skill_ID;
    switch (record.gt) {
        case GT::SlameLv:
        case GT::SlameLv_xiao:
            if (sk == 1 && alive()) {
                hit();
                poison(0.015f);
            }
            break;
        case GT::SlameLv_big:
            if (sk == 1 && alive()) {
                hit();
                poison(0.02f);
            }
            break;
        case GT::RedChao:
        case GT::Sishen:
            // Twice full life is still more than full life after the one-tenth cut: 100 gives 200,
            // then 180.
            if (sk == 1 && alive()) handle_damage(2 * static_cast<int>(_life_begin));
            break;
        case GT::SishenGu:
            if (sk == 1) {
                BuffBean b;
                b.initCtrl(6, true, 3);
                handBuffs(b);
            }
            break;
        case GT::BossFenmo:
            // Lands whatever the skill id; skill 2 strikes a second time if the unit survived the
            // first. A skill_damage of 50 then costs 45 twice.
            if (alive()) hit();
            if (sk == 2 && alive()) hit();
            break;
        default:
            if (sk == 1 && alive()) hit();
            break;
    }
}

void HeroBase::handle_dead() {
    // Cleared before the loop below, which tests isOnline, so the fallen hero does not receive the
    // perk it sets off.
    isOnline = false;
    dead = true;
    deadStep = 1;
    // The main skill and its invulnerability end here: a revived hero starts afresh.
    isMainSking = false;
    isGod = false;
    // A soldier's fall ends here: no perk for the others, no death sound and no douNum.
    if (isSoldier()) {
        setHong(0);
        return;
    }
    if (!single) single = SingtonData::getInstance();
    if (single->soGDieG20)
        if (SpawnManager* s = spm.get()) {
            // The references are gathered first, so a change to heroListOnline during the calls
            // cannot upset the walk, and a unit destroyed meanwhile yields null and is skipped.
            std::vector<engine::Ref<engine::GameObject>> units;
            for (const auto& h : s->heroListOnline) units.push_back(h.obj);
            for (const auto& u : units)
                if (engine::GameObject* go = u.get())
                    if (auto* hb = go->getComponent<HeroBase>())
                        if (hb->isOnline && hb->npt == GameData::NpcTp::hero) hb->soGTem20();
        }
    setHong(0);
    playDeadEff(ht);
    single->douNum += 20;
}

void HeroBase::playDeadEff(GameData::HeroType type) {
    const HeroKind* k = heroKind(type);
    if (k && k->deathSound) sound(k->deathSound);
}

// The mark appears whenever the roll succeeds, even at full life. The gain is a tenth of full
// life, capped: 950 of 1000 becomes 1000.
void HeroBase::addHpDL() {
    if (!CommonSet::byPersent(30)) return;
    gainMark(8);
    if (_life_now < _life_begin) {
        _life_now = std::min(_life_begin, _life_now + 0.1 * _life_begin);
        handle_damage(0);
    }
}

void HeroBase::todoByType(int type, int lv) {
    auto heal = [this](double share) {
        // ifZuzhou, set by buff 8, blocks these heals, although the callers below have already
        // shown their mark.
        if (ifZuzhou || _life_now >= _life_begin) return;
        _life_now = std::min(_life_begin, _life_now + share * _life_begin);
        handle_damage(0);
    };
    switch (type) {
        case 1: {
            gainMark(8);
            // Tested from the top down: level 6 and up give 0.35, level 5 gives 0.30, levels 3 and
            // 4 give 0.25, and anything lower 0.20.
            const double share = lv >= 6 ? 0.35 : lv == 5 ? 0.30 : lv >= 3 ? 0.25 : 0.20;
            heal(share);
            break;
        }
        case 2:
            gainMark(8);
            // One more percent per level above the first: level 3 heals 0.12 of full life.
            heal(0.10 + 0.01 * (lv - 1));
            break;
        case 3: gainMark(7); break;
        case 4: {
            if (isSoldier()) break;
            engine::GameObject* shield = gainMark(60);
            isGod = true;
            if (!single) single = SingtonData::getInstance();
            const SavedHeroMsg* zj = single->s_dataObj(GameData::HeroType::Zhongjian);
            // The time follows the saved skill_3_lv of Zhongjian, not the lv passed in. Level 3
            // gives 4 seconds, and without a saved entry it is 2.5.
            const float t = 2.5f + 0.5f * static_cast<float>(zj ? zj->skill_3_lv : 0);
            startRoutine(delGod(shield, t));
            break;
        }
        default: break;
    }
}
