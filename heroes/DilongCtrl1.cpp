// The inert earth dragon prototype.
#include "heroes/DilongCtrl1.h"

#include "battle/SpawnManager.h"
#include "core/CommonSet.h"
#include "core/HeroData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rigidbody2D.h"

// The constructor runs the full set-up, so herData exists before start and DoItNow can pass it on.
DilongCtrl1::DilongCtrl1() { HeroInit(); }

// Defined here and not in the header, because the header only forward-declares HeroData and
// unique_ptr needs the complete type to delete it.
DilongCtrl1::~DilongCtrl1() = default;

// Writes the same numbers as the header's initialisers, so a change to one of them has to be made
// in both places. A second call replaces herData and destroys the old HeroData, so raw pointers
// taken from herData.get() must not outlive it.
void DilongCtrl1::HeroInit() {
    herData = std::make_unique<HeroData>();
    attackRange = 1.5f;
    searchRange = 10;
    attackCd = 1;
    skillCd = 5;
    speed = 3;
    attackNum = 10;
    damageRange = 5.5f;
    damageNum = 10;
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    foucusCount = 0;
    dead = false;
    isOnline = false;
    falg = 0;
    ifLockTarget = false;
    lockHero = nullptr;
    timePlus = 0;
    delTime = 0;
}

void DilongCtrl1::start() {
    // Found by its object name.
    for (engine::GameObject* go : engine().rootObjects())
        if (go->name() == "SpawnManager") {
            spm = go->getComponent<SpawnManager>();
            break;
        }
    body = getComponent<engine::Rigidbody2D>();
    canMove = true;
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim) anim->play(aniType_idle, true);
    state = GameData::QishiState::Idle;
    engine::log::info(std::string("animator: ") + (anim ? anim->gameObject()->name() : "none"));
    Selected = false;
    if (taoquan) taoquan->setActive(false);
}

void DilongCtrl1::update() {
    if (!isOnline) return;
}

void DilongCtrl1::fixedUpdate() { delTime = static_cast<float>(engine().time().deltaTime()); }

// The record is built only when flag is set and someone subscribes, while the log line is written
// on every call. The facing passed on is heroDir.x > 0, so a direction straight up or down counts
// as left.
void DilongCtrl1::DoItNow(bool flag, int ski_Id) {
    if (flag && !OnDamagedHandler.empty())
        OnDamagedHandler.invoke(gameObject(),
                                CommonSet::getNowArgs(ski_Id, GameData::HeroType::Dilong, herData.get(), damageRange,
                                                      10, transform()->position(), heroDir.x > 0,
                                                      "英雄施放了技能" + std::to_string(ski_Id), lockHero.get()));
    engine::log::info("英雄施放了技能");
}

// Reacts to message 5 alone, which clears the selection and hides taoquan.
void DilongCtrl1::doByMSG(int msgID) {
    if (msgID != 5) return;
    Selected = false;
    if (taoquan) taoquan->setActive(false);
}

std::string DilongCtrl1::getData(int /*num*/) const { return {}; }

float DilongCtrl1::GetDistance(engine::Vec3 a, engine::Vec3 b) { return CommonSet::GetDistance(a, b); }
