// Crystal set-up, its frame sequence and small scene helpers.
#include "battle/ShuijingManager.h"

#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/PicsCardUp.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"

// The singleton is at hand from creation, so a hit before the first frame is safe.
void ShuijingManager::awake() { singlData = SingtonData::getInstance(); }

// Resets the crystal for a round. Values are set first, then the round mode picks life and level,
// and the visible parts follow last because they depend on both.
void ShuijingManager::start() {
    isgod = false;
    isdead = false;
    cry_lv = 1;
    thisTag = GameData::tagShuij;
    lsBuff.clear();
    lsEffs.clear();
    gongRange = 26;
    gongtimer = 0;
    gong_cd = 2.5f;
    huoTimer = boTimer = shanTimer = danTimer = huoDTimer = 0;
    huoCd = 2;
    boCd = 5;
    shanCd = 2.5f;
    danCd = 1.2f;
    huodianCd = 2.6f;
    fengTimer = 8;
    fengCd = 10;
    findManagers();

    const bool sc2 = chapter2();
    // The chapter's templates are chosen ahead of the round-mode switch, whose branches call
    // initHpImg.
    hpImg = sc2 ? hpImg2 : hpImg1;
    wuta = sc2 ? wuta2 : wuta1;
    mota = sc2 ? mota2 : mota1;

    // Attack is looked up by a running stage number. Chapter 2 continues after 25 rounds, so its
    // round 3 counts as stage 28; scene 9 is fixed at 30.
    int stage = 1;
    switch (singlData->sceneNum) {
        case 2: stage = singlData->roundNum + 25; break;
        case 1: stage = singlData->roundNum; break;
        case 9: stage = 30; break;
        default: stage = 1; break;
    }
    gong = singlData->getHeroIns(stage, GameData::HeroType::Fashi, GameData::zd_mg, GameData::zd_mg_add);

    engine::Vec3 p = transform()->position();
    // Depth follows height, so things lower on the field come forward: y = 0.4 gives z = -0.01.
    p.z = (p.y - 0.5f) * 0.1f;
    transform()->setPosition(p);

    setShown(cry_quan, false);
    // The portraits use team slots 1 and 2, not 0; a slot the team lacks counts as Nobody.
    setSprite(herologo1.get(), CommonSet::getHeroLogo(teamSlot(1)));
    setSprite(herologo2.get(), CommonSet::getHeroLogo(teamSlot(2)));

    switch (singlData->roundMod) {
        case GameData::RoundMod::basic:
            cry_lv = 1;
            sj_life_begin = sj_life_now = 5;
            initHpImg(5);
            setShown(fazhen1, true);
            setShown(fazhen2, true);
            break;
        case GameData::RoundMod::kapai:
        case GameData::RoundMod::fangxian:
            if (singlData->roundMod == GameData::RoundMod::kapai) {
                setShown(fazhen1, false);
                setShown(fazhen2, false);
            }
            // Starting at level 4 means the crystal shoots from the beginning, as update attacks
            // only at that level. The upgrade button gets another picture, a fixed "50" and no
            // arrow.
            cry_lv = 4;
            sj_life_begin = sj_life_now = 10;
            initHpImg(10);
            setSprite(cry_up.get(), GameData::posKa_fresh);
            setLabel(cry_up.get(), "50");
            setShown(up_jian, false);
            break;
        case GameData::RoundMod::singHero:
            sj_life_begin = sj_life_now = 5;
            initHpImg(5);
            break;
        default: break;
    }

    upShowCry();
    // Done after upShowCry, so whatever that call shows of these two circles is hidden again.
    if (singlData->roundMod == GameData::RoundMod::fangxian) {
        setShown(fazhen1, false);
        setShown(fazhen2, false);
    }
    setShown(lockzhen1, singlData->lockZhen1);
    setShown(lockzhen2, singlData->lockZhen2);
    setShown(lockzhen3, singlData->lockZhen3);
    setShown(lockzhen4, singlData->lockZhen4);
    upCirclePrices();

    setShown(scenObj2, sc2);
    setShown(nodeCry2, sc2);
    setShown(scenObj1, !sc2);
    setShown(nodeCry1, !sc2);
}

void ShuijingManager::update() {
    // While dead, the crystal drops its buffs and effects in every frame, so ones added later go
    // too, and neither taps nor timers run.
    if (isdead) {
        lsBuff.clear();
        // An effect may already have vanished by itself, hence the check before destroying it.
        for (auto& m : lsEffs)
            if (auto* go = m.get()) engine().destroy(go);
        lsEffs.clear();
        return;
    }
    ageBuffs();
    if (cry_lv == 4) {
        gongtimer += engine().time().deltaTime();
        // The timer restarts from 0, so time beyond the 2.5 seconds is not carried over.
        if (gongtimer > gong_cd) {
            gongtimer = 0;
            autoAttack();
        }
    }
    auto& input = engine().service<engine::Input>();
    // Once the last life is gone only the revive acts: no ring, circle or upgrade.
    if (sj_life_now > 0 && input.getMouseButtonDown(0) && !handleTap(input.mousePosition())) return;
    // Skipped in a frame whose tap makes handleTap return false. With no life left taps are not
    // handled at all, and this call still runs.
    skillTimers();
}

// Any index outside the team list gives Nobody, so callers need not check its length.
GameData::HeroType ShuijingManager::teamSlot(int i) const {
    const auto& slots = singlData->ls_hero_WtOn;
    return i >= 0 && i < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(i)]
                                                        : GameData::HeroType::Nobody;
}

bool ShuijingManager::chapter2() const { return singlData->sceneNum == 2; }

// Scenes 1 and 9 share the first model set. A level outside 1 to 4 gives null, which callers must
// expect.
engine::GameObject* ShuijingManager::currentModel(int lv) const {
    const bool set1 = singlData->sceneNum == 1 || singlData->sceneNum == 9;
    switch (lv) {
        case 1: return (set1 ? cry_mod_lv1 : cry_sc2_lv1).get();
        case 2: return (set1 ? cry_mod_lv2 : cry_sc2_lv2).get();
        case 3: return (set1 ? cry_mod_lv3 : cry_sc2_lv3).get();
        case 4: return (set1 ? cry_mod_lv4 : cry_sc2_lv4).get();
        default: return nullptr;
    }
}

// An empty reference is passed over, so a part that was not built needs no check by the caller.
void ShuijingManager::setShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* go = obj.get()) go->setActive(on);
}

// Changes one Text only, the first found; setLabels below changes all of them.
void ShuijingManager::setLabel(engine::GameObject* obj, const std::string& text) {
    if (!obj) return;
    if (auto* t = obj->getComponentInChildren<engine::Text>(true)) t->setText(text);
}

void ShuijingManager::setLabels(engine::GameObject* obj, const std::string& text) {
    if (!obj) return;
    for (auto* t : obj->getComponentsInChildren<engine::Text>(true)) t->setText(text);
}

// Looks at the object itself and not its children, so a picture on a child stays as it is.
void ShuijingManager::setSprite(engine::GameObject* obj, const std::string& path) {
    if (!obj) return;
    if (auto* s = obj->getComponent<engine::SpriteRenderer>()) s->setSprite(path);
}
