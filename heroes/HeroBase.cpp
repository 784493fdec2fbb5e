// Hero component: set-up from the tables and the save, depth and facing, the
// skill event, the regeneration perk tick and the delayed steps.
#include "heroes/HeroBase.h"

#include <array>
#include <cmath>
#include <exception>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/HeroData.h"
#include "core/HeroTags.h"
#include "core/SavedHeroMsg.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tagged.h"

namespace {

// The bounds match Bing_jian (15) to Bing_mofa (20) in the name table below, so a kind inserted
// earlier in the enum would shift them.
bool isSoldierKind(GameData::HeroType t) {
    const int n = static_cast<int>(t);
    return n >= 15 && n <= 20;
}

// The table is indexed by the enum's value and must keep its order. A value past the end gives an
// empty string; a negative one becomes a huge index and does the same. Both results are static, so
// the reference stays valid.
const std::string& heroTypeName(GameData::HeroType t) {
    static const std::array<std::string, 23> names{
        "Nobody",    "Qishi",      "Dilong",    "Tianlong",   "Xiaolong",   "Tiejuren",   "Guiwu",     "Yuangu",
        "Cike",      "Jujishou",   "Fashi",     "Zhongjian",  "Molong",     "ZhuShui",    "FuShui",    "Bing_jian",
        "Bing_juren", "Bing_gong", "Bing_qiang", "Bing_yeman", "Bing_mofa", "Card_skill", "Card_tower"};
    const auto n = static_cast<std::size_t>(t);
    static const std::string none;
    return n < names.size() ? names[n] : none;
}

using engine::tagged;

}  // namespace

void HeroBase::findServices() {
    engine::Engine& e = engine();
    spm = tagged<SpawnManager>(e, GameData::tagSpwan);
    effMgr = tagged<EffectManager>(e, GameData::tagEff);
    audio_m = tagged<AudioManager>(e, GameData::tagAudio);
    ui_m = tagged<UIManager>(e, GameData::tagUi);
}

void HeroBase::start() {
    // Only kinds without a start of their own run this.
    spm = tagged<SpawnManager>(engine(), GameData::tagSpwan);
    effMgr = tagged<EffectManager>(engine(), GameData::tagEff);
    audio_m = tagged<AudioManager>(engine(), GameData::tagAudio);
    soTimer = 0;
    lsEffs.clear();
    lsBuff.clear();
}

// Loads a hero's statistics, skill levels and cooldowns. Soldier kinds skip all of that and keep
// the life and attack values they already have. The services are found first because the hero
// branch takes an effect from the factory.
void HeroBase::initByType(GameData::HeroType type) {
    ht = type;
    single = SingtonData::getInstance();
    reborn_Timer = 0;
    findServices();
    if (!isSoldierKind(ht)) {
        npt = GameData::NpcTp::hero;
        if (HeroData* d = single->dataObj(ht)) {
            _life_begin = d->heroMsg.hp;
            gong = d->heroMsg.gong;
            wfang = d->heroMsg.wuFang;
            mfang = d->heroMsg.moFang;
        }
        if (SavedHeroMsg* s = single->s_dataObj(ht)) {
            skLv1 = s->skill_1_lv;
            skLv2 = s->skill_2_lv;
            skLv3 = s->skill_3_lv;
            // Passive 1 opens at level 10 and passive 2 at level 30: level 9 has neither, level 29
            // only the first. The flags are written into the saved record as well as into this
            // hero.
            s->canBd1 = s->hero_lv > 9;
            s->canBd2 = s->hero_lv >= 30;
            canBd1 = s->canBd1;
            canBd2 = s->canBd2;
        }
        // A skill level without a "cd" cell keeps the controller's value.
        auto cd = [this](int lv, int type2, float& out) {
            try {
                out = CommonSet::strToFlo(single->getSkillData(ht, lv, type2, "cd"));
            } catch (const std::exception& ex) {
                engine::log::warning(std::string("skill cooldown missing: ") + ex.what());
            }
        };
        cd(skLv1, 0, bd_sk1_CD);
        cd(skLv2, 1, bd_sk2_CD);
        cd(skLv3, 2, mainSkillCd);
        reborn_CD = 35;
        if (engine::GameObject* g = changeHero.get()) changScale = g->transform()->localScale();
        // Comes after the table lookup, so 25 replaces whatever cooldown the table gave this kind.
        if (ht == GameData::HeroType::Qishi) mainSkillCd = 25;
        if (EffectManager* m = effMgr.get())
            if (engine::GameObject* z = m->getEffct(30)) {
                z->transform()->setPosition({-1000, 0, 0});
                zhizhen = z;
            }
    } else {
        npt = GameData::NpcTp::bing;
    }
    // Life starts full. For soldiers this uses the _life_begin that was set before the call.
    _life_now = _life_begin;
    life_per = 1;
    // These scales are the base sizes that updateDir mirrors and writes back. Without them it
    // would force the objects to the default scale of 1.
    if (engine::GameObject* bar = xuetiao.get()) xueCaoPer = bar->transform()->localScale();
    herScale = transform()->localScale();
    baoji = 8;
    lsEffs.clear();
    lsBuff.clear();
}

void HeroBase::updateDir() {
    soneHpPer105();
    const engine::Vec3 p = transform()->position();
    // Depth follows height: y = 2 gives z = 0.1 and y = -2 gives z = -0.5, so units lower on the
    // field have the smaller z.
    herPos = {p.x, p.y, p.y * 0.15f - 0.2f};
    transform()->setPosition(herPos);
    heroDir2D = {heroDir.x, heroDir.y};
    // A purely vertical direction keeps the last facing and leaves the scales alone.
    if (heroDir.x == 0) return;
    const bool right = heroDir.x > 0;
    isToRight = right;
    const float sign = right ? 1.f : -1.f;
    // The sign is put on the absolute value, so repeated calls with the same direction do not flip
    // the hero back and forth.
    herScale.x = sign * std::fabs(herScale.x);
    changScale.x = sign * std::fabs(changScale.x);
    transform()->setLocalScale(herScale);
    if (engine::GameObject* g = changeHero.get()) g->transform()->setLocalScale(changScale);
    if (xuetiao && hong) {
        xueCaoPer.x = sign * std::fabs(xueCaoPer.x);
        xuetiao->transform()->setLocalScale(xueCaoPer);
    }
}

// Time counts only while the perk is owned and ifZuzhou is off; ifZuzhou pauses the timer without
// clearing it. Once past 10 seconds the sound and mark appear even at full life, but life is added
// only below the maximum. With a maximum of 1000, 900 becomes 950 and 970 stops at 1000.
void HeroBase::soneHpPer105() {
    if (!single) single = SingtonData::getInstance();
    if (!single->sohpPer105 || ifZuzhou) return;
    soTimer += static_cast<float>(engine().time().deltaTime());
    if (soTimer <= 10) return;
    sound(32);
    soTimer = 0;
    gainMark(8);
    if (_life_now < _life_begin) {
        _life_now = std::min(_life_begin, _life_now + 0.05 * _life_begin);
        handle_damage(0);
    }
}

std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int id) const {
    return getNowArgs(id, transform()->position());
}

std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int id, int sklv) const {
    auto a = getNowArgs(id);
    a->skill_lv = sklv;
    return a;
}

// The other overloads end up here. The lock is passed on as it stands, so the record may carry no
// target.
std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int id, engine::Vec3 pos) const {
    return CommonSet::getNowArgs(id, ht, herData, 1, gong, pos, isToRight,
                                 heroTypeName(ht) + "英雄施放了技能" + std::to_string(id), lockHero.get());
}

// As in the two overloads below, the record is built only if flag is set and someone is
// subscribed.
void HeroBase::DoItNow(bool flag, int id) {
    if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(gameObject(), getNowArgs(id));
}

void HeroBase::DoItNow(bool flag, int id, int sklv) {
    if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(gameObject(), getNowArgs(id, sklv));
}

void HeroBase::DoItNow(bool flag, int id, engine::Vec3 pos) {
    if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(gameObject(), getNowArgs(id, pos));
}

// A missing target, or one without EneBeDam, is passed over silently.
void HeroBase::damOneEnem(engine::GameObject* target, const std::shared_ptr<AttackEventArgs>& record) {
    if (!target) return;
    if (auto* d = target->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), record);
}

engine::Routine HeroBase::delGod(engine::GameObject* buff, float time) {
    // Held through a Ref because the mark may be gone by the end of the wait; it is looked up
    // again before being destroyed.
    engine::Ref<engine::GameObject> mark(buff);
    co_await engine::wait::seconds(time);
    isGod = false;
    if (engine::GameObject* m = mark.get()) engine().destroy(m);
}

engine::Routine HeroBase::delGTem20() {
    co_await engine::wait::seconds(10);
    gong -= static_cast<int>(gong * 0.2);
}

// For two seconds the hero stays where he is and online; after that he is moved to x = -20, set to
// Idle and taken offline.
engine::Routine HeroBase::delayOut() {
    co_await engine::wait::seconds(2);
    transform()->setPosition({-20, 0, 0});
    _state = GameData::QishiState::Idle;
    isOnline = false;
}

// ---- Small services ----

engine::GameObject* HeroBase::gainMark(int n, engine::Vec3 local) {
    // Looks the factory up on demand, so a mark also works before the services have been found.
    // Without a guadian the mark hangs on the hero's own object, and the position is set after the
    // parent so that it is relative to that anchor.
    if (!effMgr) effMgr = tagged<EffectManager>(engine(), GameData::tagEff);
    EffectManager* m = effMgr.get();
    engine::GameObject* go = m ? m->getEffct(n) : nullptr;
    if (!go) return nullptr;
    engine::GameObject* anchor = guadian ? guadian.get() : gameObject();
    go->transform()->setParent(anchor->transform(), false);
    go->transform()->setLocalPosition(local);
    return go;
}

// Works like gainMark but takes the object from getBuff, with only the height left to the caller.
engine::GameObject* HeroBase::buffMark(int n, float h) {
    if (!effMgr) effMgr = tagged<EffectManager>(engine(), GameData::tagEff);
    EffectManager* m = effMgr.get();
    engine::GameObject* go = m ? m->getBuff(n) : nullptr;
    if (!go) return nullptr;
    engine::GameObject* anchor = guadian ? guadian.get() : gameObject();
    go->transform()->setParent(anchor->transform(), false);
    go->transform()->setLocalPosition({0, h, -2});
    return go;
}

void HeroBase::sound(int n) const {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}

void HeroBase::sound2(int n) const {
    if (AudioManager* a = audio_m.get()) a->playEff2(n);
}

void HeroBase::setHong(double x) {
    // Sets the bar's width as a fraction, 0.5 being half; the value is not clamped here.
    if (engine::GameObject* h = hong.get()) h->transform()->setLocalScale({static_cast<float>(x), 1, 1});
}

// Goes by the object's tag, while isSoldierKind goes by the enum, so a soldier needs both to
// agree.
bool HeroBase::isSoldier() const { return gameObject()->tag() == GameData::heroTagBing; }

// The reference and the flag are cleared together so that no lock is reported without a target.
void HeroBase::dropTarget() {
    lockHero = nullptr;
    ifLockTarget = false;
}

void HeroBase::faceTo(engine::Vec3 point) {
    // The difference is not normalised; updateDir uses only the sign of its x for facing. A point
    // straight above or below therefore leaves the facing as it was.
    heroDir = point - transform()->position();
    updateDir();
}
