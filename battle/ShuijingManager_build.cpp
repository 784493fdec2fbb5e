// Taps on the crystal and its controls: upgrade ring, summon circles, hero
// summons and circle towers.
#include <array>
#include <string>

#include "battle/ShuijingManager.h"
#include "battle/fu_crystle.h"
#include "core/CommonSet.h"
#include "core/FieldControl.h"
#include "core/PicsCardUp.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace {
// Turns a tap on the battlefield into a crystal upgrade, a hero summon or a circle tower, each
// paid from singlData->zhaoGold. handleTap picks one object and then opens a ring or acts on a
// button by the object's name. The tap on the crystal or a circle stores the current price in
// price_upCry, priceZh_hero or priceZh_ta, and the later button tap checks and charges that stored
// value, so the order of taps matters. Summons and towers set shared flags that raise later
// prices. Timed routines hide the rings and used circles and bring in the tower.
constexpr std::array<int, 4> kUpPrice{80, 110, 150, 150};
constexpr std::array<int, 3> kLifeByLevel{6, 8, 10};  // new level 2, 3, 4
// One flag, ifZhaoOneHero, serves both hero circles: a summon for 40 on circle 1 raises circle 2
// to 100 as well. Towers on circles 3 and 4 share ifZhaoOneTa in the same way.
constexpr int kHeroFirst = 40, kHeroLater = 100;
constexpr int kTaFirst = 60, kTaLater = 80;
const engine::Vec3 kUp{0, 1, 0};
const engine::Vec3 kLeft{-1, 0, 0};
const std::string kCircleLocked = "该法阵尚未解锁";
const std::string kNoHero = "该法阵没有可召唤的英雄";
const std::string kCrystalTop = "水晶已是最高等级";
}  // namespace

void ShuijingManager::upCirclePrices() {
    const bool locked[] = {singlData->lockZhen1, singlData->lockZhen2, singlData->lockZhen3, singlData->lockZhen4};
    const engine::Ref<engine::GameObject>* circles[] = {&fazhen1, &fazhen2, &fazhen3, &fazhen4};
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject* zhen = circles[k - 1]->get();
        engine::Transform* label = zhen ? zhen->transform()->find("price") : nullptr;
        if (!label) continue;
        const bool hero = k <= 2;
        // Circles 1 and 2 also need a hero in their team slot, so an unlocked circle with an empty
        // slot shows no price.
        const bool open = !locked[k - 1] && (!hero || teamSlot(k) != GameData::HeroType::Nobody);
        label->gameObject()->setActive(open);
        const int price = hero ? (ifZhaoOneHero ? kHeroLater : kHeroFirst) : (ifZhaoOneTa ? kTaLater : kTaFirst);
        if (open) setLabel(label->gameObject(), std::to_string(price));
    }
}

bool ShuijingManager::handleTap(engine::Vec2 screen) {
    const engine::Vec3 world = CommonSet::ScreenPointToWorldPoint(screen.x, screen.y, 0);
    // A control under the tap takes it before a unit standing over it.
    const engine::RaycastHit2D hit = FieldControl::pick(engine().service<engine::Physics2D>(), world.xy());
    // A tap that hits nothing in the world leaves the rest of the frame's work running; this is
    // decided before the interface check.
    if (!hit) return true;
    if (CommonSet::IsPointerOverInterface(screen.x, screen.y)) return false;

    if (hit.tag == thisTag) {
        if (cry_lv >= 1 && cry_lv <= 4) {
            // The index is cry_lv - 1, so level 1 pays 80 and level 3 pays 150. The fourth entry
            // just fills the label at level 4, where handlCryUp takes no further step.
            price_upCry = kUpPrice[static_cast<std::size_t>(cry_lv - 1)];
            setLabel(cry_up.get(), std::to_string(price_upCry));
        }
        auto* ring = cry_quan.get();
        if (ring && !ring->activeSelf()) {
            if (singlData->roundMod == GameData::RoundMod::kapai) return false;
            // The card ids must be copied before upShowBing, which picks the soldier icons from
            // them.
            cardIdsFromScreen();
            upShowBing();
            const bool top = cry_lv >= 4;
            singlData->lockUpCry = top;
            setShown(lockup, top);
            setShown(up_jian, !top);
            setShown(cry_jian, !top);
            ring->setActive(true);
            // handlCryUp can close the ring while an earlier HideQuan is still waiting. Without
            // this stop, that old timer would close the newly opened ring before its two seconds
            // are up.
            stopRoutine("HideQuan");
            startRoutine("HideQuan", HideQuan());
        }
    }

    const std::string& name = hit.name;
    if (name == "cry_up") {
        if (!singlData->lockUpCry) handlCryUp();
        else refuse(kCrystalTop);
    } else if (name == "tstzhen") {
        engine::log::debug("tstzhen 1111111");
    } else if (name == "fazhen1" || name == "fazhen2") {
        const int k = name == "fazhen1" ? 1 : 2;
        engine::log::debug(name);
        if (k == 1 ? singlData->lockZhen1 : singlData->lockZhen2) {
            refuse(kCircleLocked);
            return false;
        }
        openHeroRing(k);
        // The ring is already open here, but an empty slot leaves priceZh_hero as it was, and
        // heroSummonAt later turns down the same empty slot.
        if (teamSlot(k) == GameData::HeroType::Nobody) {
            refuse(kNoHero);
            return false;
        }
        // heroSummonAt charges this stored price when the button in the ring is tapped.
        priceZh_hero = ifZhaoOneHero ? kHeroLater : kHeroFirst;
        setLabel((k == 1 ? youquan1 : youquan2).get(), std::to_string(priceZh_hero));
    } else if (name == "fazhen3" || name == "fazhen4") {
        const int k = name == "fazhen3" ? 3 : 4;
        if (k == 3 ? singlData->lockZhen3 : singlData->lockZhen4) {
            refuse(kCircleLocked);
            return false;
        }
        openTowerRing(k);
        priceZh_ta = ifZhaoOneTa ? kTaLater : kTaFirst;
        setLabels((k == 3 ? youquan3 : youquan4).get(), std::to_string(priceZh_ta));
    } else if (name == "hero_1") {
        heroSummonAt(1, teamSlot(1));
    } else if (name == "hero_2") {
        heroSummonAt(2, teamSlot(2));
    } else if (name == "ta1_jian") {
        towerAt(3, false);
    } else if (name == "ta1_fa") {
        towerAt(3, true);
    } else if (name == "ta2_jian") {
        towerAt(4, false);
    } else if (name == "ta2_fa") {
        towerAt(4, true);
    }
    return true;
}

void ShuijingManager::openHeroRing(int circle) {
    // Opening one hero ring closes the other, so the two are not shown together. Tower rings are
    // opened independently of each other.
    setShown(youquan1, circle == 1);
    setShown(youquan2, circle == 2);
    const char* routine = circle == 1 ? "HideQuan1" : "HideQuan2";
    stopRoutine(routine);
    startRoutine(routine, circle == 1 ? HideQuan1() : HideQuan2());
}

void ShuijingManager::openTowerRing(int circle) {
    setShown(circle == 3 ? youquan3 : youquan4, true);
    const char* routine = circle == 3 ? "HideQuan3" : "HideQuan4";
    stopRoutine(routine);
    startRoutine(routine, circle == 3 ? HideQuan3() : HideQuan4());
}

engine::Routine ShuijingManager::HideQuan() {
    co_await engine::wait::seconds(2);
    setShown(cry_quan, false);
}
engine::Routine ShuijingManager::HideQuan1() {
    co_await engine::wait::seconds(1.5);
    setShown(youquan1, false);
}
engine::Routine ShuijingManager::HideQuan2() {
    co_await engine::wait::seconds(1.5);
    setShown(youquan2, false);
}
engine::Routine ShuijingManager::HideQuan3() {
    co_await engine::wait::seconds(1.5);
    setShown(youquan3, false);
}
engine::Routine ShuijingManager::HideQuan4() {
    co_await engine::wait::seconds(1.5);
    setShown(youquan4, false);
}

// The reference is taken by value because the routine resumes after its caller has returned; a C++
// reference parameter could dangle by then.
engine::Routine ShuijingManager::delayHide(engine::Ref<engine::GameObject> obj, float t) {
    co_await engine::wait::seconds(t);
    setShown(obj, false);
}

void ShuijingManager::handlCryUp() {
    if (singlData->zhaoGold < price_upCry) {
        showBuzu();
        return;
    }
    startRoutine(delayHide(cry_quan, 0.1f));
    if (cry_lv <= 3) {
        engine::Vec3 at = transform()->position();
        at.z = -7;
        stepUpgrade(at, true);
        // Levels 2 and 3 stay upgradable. Reaching level 4 falls through to the lock below, so the
        // next tap on the button is refused.
        if (cry_lv < 4) return;
    }
    singlData->lockUpCry = true;
    setShown(lockup, true);
    setShown(up_jian, false);
    setShown(cry_jian, false);
}

void ShuijingManager::stepUpgrade(engine::Vec3 effectPos, bool levelFourPart) {
    // The level must rise first: the model, the life table and the height of the pip row are all
    // chosen from the new cry_lv.
    ++cry_lv;
    upShowCry();
    sj_life_begin = kLifeByLevel[static_cast<std::size_t>(cry_lv - 2)];
    // An upgrade adds two lives and does not refill: 3 of 6 at level 2 becomes 5 of 8 at level 3.
    sj_life_now += 2;
    upHpByLife(sj_life_now, sj_life_begin);
    singlData->zhaoGold -= price_upCry;
    if (levelFourPart && cry_lv == 4) {
        setSprite(cry_up.get(), GameData::posKa_fresh);
        setLabel(cry_up.get(), std::to_string(price_upCry));
        setShown(up_jian, false);
        setShown(cry_jian, false);
    }
    sound(17);
    effect(26, effectPos);
}

void ShuijingManager::zhaohuanHero(float x, float y, float z, GameData::HeroType kind, int logoPos) {
    if (kind == GameData::HeroType::Nobody) return;
    const engine::Vec3 pos{x, y, z};
    // No hero is created here. The portal effect receives the hero kind, position and logo slot
    // through setPortal.
    if (auto* portal = effect(20, pos)) setPortal(portal, kind, pos, logoPos);
}

bool ShuijingManager::heroSummonAt(int circle, GameData::HeroType kind) {
    // An empty team slot summons nobody and costs nothing.
    if (kind == GameData::HeroType::Nobody) return false;
    if (singlData->zhaoGold < priceZh_hero) {
        showBuzu();
        return false;
    }
    auto& zhen = circle == 1 ? fazhen1 : fazhen2;
    engine::Vec3 p = zhen.get() ? zhen.get()->transform()->position() : transform()->position();
    // Depth is derived from height, one eighth of y, so a circle at y = 4 puts the portal at z =
    // 0.5.
    zhaohuanHero(p.x, p.y, p.y * 0.125f, kind, circle == 1 ? 2 : 3);
    singlData->zhaoGold -= priceZh_hero;
    ifZhaoOneHero = true;
    // Must follow the flag change, so that the circles still open show the raised price.
    upCirclePrices();
    sound(17);
    startRoutine(delayHide(zhen, 0.01f));
    heroesStand();
    return true;
}

void ShuijingManager::towerAt(int circle, bool magic) {
    if (singlData->zhaoGold < priceZh_ta) {
        showBuzu();
        return;
    }
    singlData->zhaoGold -= priceZh_ta;
    ifZhaoOneTa = true;
    upCirclePrices();
    auto& zhen = circle == 3 ? fazhen3 : fazhen4;
    const engine::Vec3 base = zhen.get() ? zhen.get()->transform()->position() : transform()->position();
    engine::Vec3 at = circle == 3 ? base + kLeft * 0.2f : base + kUp * 0.1f + kLeft * 0.2f;
    // The tower is placed from where the effect really stands; without an effect the computed
    // point is used.
    if (auto* eff = effect(25, at)) at = eff->transform()->position();
    sound(17);
    startRoutine(delayHide(zhen, 0.01f));
    startRoutine(delayShowTa(circle == 3 ? 1 : 0, magic ? 1 : 0, at + kUp * 0.6f));
    heroesStand();
}

// Waits out the build effect, then creates the tower from mota when magic is 1 and from wuta
// otherwise. The result is kept in singlData, circle 3 as ta1 and circle 4 as ta2.
engine::Routine ShuijingManager::delayShowTa(int which, int magic, engine::Vec3 pos) {
    co_await engine::wait::seconds(1.5);
    const engine::Prefab& tmpl = magic == 1 ? mota : wuta;
    if (tmpl.empty()) co_return;
    engine::GameObject* ta = engine().templates().instantiate(tmpl, pos);
    if (auto* fc = ta->getComponent<fu_crystle>()) fc->isMagic = magic == 1;
    if (which == 1)
        singlData->ta1 = ta;
    else
        singlData->ta2 = ta;
}

void ShuijingManager::synBingCardData() { cardIdsFromScreen(); }

engine::Routine ShuijingManager::dlUptxt() {
    co_await engine::wait::seconds(1);
    showUpText();
    // Cleared before the save, so the stored data already carries the change.
    singlData->mysaveData.ifFirstUpcry = false;
    singlData->SaveMyData();
}
