// Damage core, the floating number, heal, kill counting, swallow and the
// payments of a death.
#include <cmath>
#include <string>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

namespace {
using G = GameData::GuaiType;
}  // namespace

// x is the share of life left. At 0 the height and depth collapse too, so the bar disappears
// instead of leaving a thin line.
void GuaiBase::setHongScale(float x) {
    if (engine::GameObject* h = hong.get()) h->transform()->setLocalScale({x, x == 0 ? 0.0f : 1.0f, x == 0 ? 0.0f : 1.0f});
}

// Damage of zero or less takes the first branch: it is subtracted as it is, so a negative amount
// raises life, and no number floats up. Positive damage goes through shield, armour, subtraction
// and number in that order. A physical 100 from the right on a kind with both traits becomes 50,
// then 10.
void GuaiBase::handle_damage(double damage, bool magic, engine::Vec3 source) {
    if (damage <= 0) {
        _life_now -= damage;
    } else {
        // A physical hit from the monster's own x or further left is dropped whole, before any
        // number is shown. Callers that pass a point one unit to the right of the monster
        // therefore get the halving and not the drop.
        if (!magic && guaiTraits(_gt).frontShield) {
            if (source.x <= pos().x) return;
            damage *= 0.5;
        }
        if (!magic && guaiTraits(_gt).armoured) damage *= 0.2;
        _life_now -= damage;
        engine::GameObject* up = gd_up.get();
        // Only the shown number is cut to a whole one; life loses the exact amount, so 10.8 reads
        // as 10.
        showNumber(std::to_string(static_cast<long long>(std::trunc(damage))),
                   up ? up->transform()->position() : pos());
    }
    if (_life_now > 0) {
        life_per = _life_begin > 0 ? _life_now / _life_begin : 0;
        setHongScale(static_cast<float>(life_per));
        return;
    }
    // dead is read after the perk has run, and it keeps later hits on a corpse from starting a
    // second death.
    if (sington && sington->soFKilGod102 && CommonSet::ifThisHero(whoKill)) killGodPerk(whoKill);
    if (!dead) handle_dead();
}

void GuaiBase::countKill() {
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    s->upJobFishData(5);
    s->upScoreDt(24);
    s->upScoreDt(25);
    s->upScoreDt(26);
    s->SaveMyData();
}

// Call only while dead is false: countKill runs ahead of the guard, so a second call would count
// the kill again. Nothing is paid here; deadStep 1 marks a death whose payment is still due.
void GuaiBase::handle_dead() {
    countKill();
    if (deadStep != 0 || dead) return;
    dead = true;
    deadStep = 1;
    releaseFocus();
    setHongScale(0);
    deathSound();
}

void GuaiBase::deathSound() {
    playSound(guaiTraits(_gt).deathSound);
}

// Energy, the coin, the counter and the hand-over to the wave director.
void GuaiBase::payDeath(bool coinAlways) {
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    s->douNum += 1;
    // After the crystal has fallen kills pay no coins until a revive.
    if (!crystalFallen() && (coinAlways || s->roundMod != GameData::RoundMod::fangxian)) {
        if (engine::GameObject* coin = effct(27)) {
            coin->transform()->setPosition(pos());
            setCoinPrice(coin, priceZhao);
        }
    }
    refreshCoins();
    // The wave director is told whether or not a coin dropped.
    if (SpawnManager* sm = spm.get()) sm->removeDeathGuai(gameObject());
}

void GuaiBase::tunshi() {
    // A swallow that lands on the hit that has just killed the monster takes
    // over that death: the kill is counted and paid once.
    const bool alreadyDead = dead;
    if (!alreadyDead) {
        countKill();
        dead = true;
        releaseFocus();
        setHongScale(0);
        deathSound();
    }
    // deadStep 2 stands for paid, so a death that has already reached it is not paid again.
    if (deadStep < 2) payDeath(true);
    deadStep = 2;
    engine().destroy(gameObject());
    deadStep = 3;
}

void GuaiBase::beAddHp() {
    if (engine::GameObject* mark = attachMark(buffMark(3), gd_xia.get(), {0, 0, -2}))
        mark->transform()->setLocalScale(mark->transform()->localScale() * effScal);
    // The gain is 30% of the life left now, not of the full life, and stops at the starting value.
    // With 100 at the start, 50 becomes 65, and 90 becomes 100 instead of 117.
    _life_now = std::min(_life_begin, _life_now + _life_now * 0.3);
    if (_life_now > 0) {
        life_per = _life_begin > 0 ? _life_now / _life_begin : 0;
        setHongScale(static_cast<float>(life_per));
    }
}

// Numbers without a case show nothing. The effects sit at the anchor, or at the monster's own
// position when the anchor is gone.
void GuaiBase::showEffect(int n) {
    engine::GameObject* anchor = guadian.get();
    const engine::Vec3 at = anchor ? anchor->transform()->position() : pos();
    switch (n) {
        case 1:
            if (engine::GameObject* e = effct(1)) e->transform()->setPosition(at - engine::Vec3{0, 0, 0.2f});
            break;
        case 4: showEff(5, at - engine::Vec3{0, 0, 1.2f}); break;
        case 6: showEff(6, at - engine::Vec3{0, 0, 1.2f}); break;
        case 7: showEff(7, at - engine::Vec3{0, 0, 1.2f}); break;
        case 8: placeEff2(29, at - engine::Vec3{0, 0, 1.2f}); break;
        case 9: placeEff2(32, at - engine::Vec3{0, 0, 1.2f}); break;
        default: break;
    }
}
