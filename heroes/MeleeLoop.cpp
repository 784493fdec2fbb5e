/*
 * Sets up the shared hero loop from one block of numbers and a few options, and adds a clip-timed
 * main skill and delayed iron balls. The constructor fixes the rules, awake copies the numbers
 * into the live fields, and start allows movement. The main skill enters at mainStartState;
 * Skill_2 begins the clip, and in WT_Skill_2 mainMoment times mainHit until the end of the clip
 * closes the skill. castFalls notes where the monsters stand, and one creatQiu routine per ball
 * does the dropping.
 */
#include "heroes/MeleeLoop.h"

#include <cmath>

#include "battle/SpawnManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "heroes/tieqiu.h"

using State = GameData::QishiState;

MeleeLoop::MeleeLoop(GameData::HeroType kind, Numbers numbers, std::vector<State> keep, float clipSpeed,
                     float lookDelay, bool movingNeedsLock)
    : numbers_(numbers) {
    ht = kind;
    rules.walkBack = false;
    // No candidate: no lock (the first listed monster may be down or off the field).
    rules.fallbackFirstEntry = false;
    rules.passive1First = true;
    rules.idleClearsMain = false;
    rules.idleSpeed = 1.1f;
    rules.goSpeed = clipSpeed;
    rules.moveSpeed = clipSpeed;
    rules.moveHoldSpeed = clipSpeed;
    rules.movingNeedsLock = movingNeedsLock;
    rules.lookDelay = lookDelay;
    rules.attackPark = -15;
    rules.noTargeting = {State::SeletGo};
    const std::vector<State> busy{State::WT_bd_sk1_before, State::WT_bdSkill1, State::WT_bdSkill2, State::WT_Attack};
    rules.keepGone = busy;
    rules.keepStale = std::move(keep);
    rules.noApproach = busy;
    rules.noApproach.push_back(State::WT_SG);
    rules.noChoice = busy;
}

void MeleeLoop::awake() {
    single = SingtonData::getInstance();
    herData = single->dataObj(ht);
    dropTarget();
    isOnline = true;
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    // The first passive timers are the cooldowns the template holds.
    bd_sk1_Timer = bd_sk1_CD;
    bd_sk2_Timer = bd_sk2_CD;
    HeroInit();
}

void MeleeLoop::HeroInit() {
    speed = numbers_.speed;
    attackRange = numbers_.attackRange;
    searchRange = numbers_.searchRange;
    attackCd = numbers_.attackCd;
    ka_gong_CD = numbers_.ka_gong_CD;
    atkScale = numbers_.atkScale;
    ka_bd1_CD = numbers_.ka_bd1_CD;
    ka_bd2_CD = numbers_.ka_bd2_CD;
    ka_mainCD = numbers_.ka_mainCD;
}

void MeleeLoop::startMainSkill() {
    isMainSking = true;
    // mainSkillStep here handles Skill_2 and WT_Skill_2, so a mainStartState that returns
    // something else needs its own step.
    _state = mainStartState();
}

void MeleeLoop::mainSkillStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::Skill_2: beginMain(mainClip, 1.1f, State::WT_Skill_2); break;
        case State::WT_Skill_2:
            // Tested before the clip end, so a hit due on the last step still lands.
            if (mainMoment(dt)) mainHit();
            if (clipEnded()) endMainSkill(false);
            break;
        default: break;
    }
}

void MeleeLoop::start() {
    startCommon();
    canMove = true;
    initByType(ht);
}

bool MeleeLoop::inAttackPos(engine::Vec3 point) const {
    // Height alone decides, however far off the monster is sideways.
    return std::fabs(point.y - transform()->position().y) < 0.1f;
}

bool MeleeLoop::approachable(engine::Vec3 target, bool far) const {
    return far ? CommonSet::allInScene(target) : CommonSet::inScene(target);
}

void MeleeLoop::takePassive(float& timer, float /*cd*/, bool can, State st, bool /*turn*/, engine::Vec3 target) {
    takePassiveFacing(timer, can, st, target);
}

void MeleeLoop::castFalls(int num, float fallSpeed, int skill) {
    const std::vector<engine::GameObject*> listed = liveGuai();
    if (!lockHero.get() || listed.empty()) return;
    lsFallPos.clear();
    for (int i = 0; i < num; ++i) {
        // Positions are taken now, in list order and starting over when there are more balls than
        // monsters: four balls on three monsters go to 1, 2, 3, 1 after waits of 0.5, 1, 1.5 and 2
        // s.
        const engine::Vec3 p = listed[static_cast<std::size_t>(i) % listed.size()]->transform()->position();
        lsFallPos.push_back(p);
        startRoutine(creatQiu(0.5f * static_cast<float>(i + 1), p, fallSpeed, skill));
    }
}

engine::Routine MeleeLoop::creatQiu(float time, engine::Vec3 pos, float fallSpeed, int skill) {
    co_await engine::wait::seconds(time);
    if (_tieqiu.empty() || !engine().templates().has(_tieqiu.name())) co_return;
    // The ball starts 1.5 to the left of and 5.1 above the noted spot, which it then gets as
    // endPos: for (4, 1) it appears at (2.5, 6.1).
    engine::GameObject* ball = engine().templates().instantiate(_tieqiu, {pos.x - 1.5f, pos.y + 5.1f, pos.z - 1.3f});
    ball->setName("_tieqiu");
    if (auto* q = ball->getComponent<tieqiu>()) {
        q->speed = fallSpeed;
        // Worked out after the wait, so the ball carries the hero's values at the drop, not at the
        // cast.
        q->args = getNowArgs(skill);
        q->endPos = pos;
    }
}
