#pragma once
// What the iron giant, the lancer and the heavy sword share over the hero loop:
// their melee targeting (no walk back, nearest candidate only, passive 1 before
// passive 2, a row test of 0.1, approach through the whole scene), the death
// clip speed and the falling objects ordered on the listed monsters.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "heroes/HeroLoop.h"

class MeleeLoop : public HeroLoop {
public:
    // The falling iron ball (iron giant, lancer).
    engine::Prefab _tieqiu;

    bool inAttackPos(engine::Vec3 point) const override;
    // Orders `num` falling objects on the first listed monsters, 0.5 s apart
    // (the list walked again from its start when shorter); nothing without a lock.
    void castFalls(int num, float fallSpeed, int skill);
    engine::Routine creatQiu(float time, engine::Vec3 pos, float fallSpeed, int skill);
    // The points the last order aimed at, in order.
    std::vector<engine::Vec3> lsFallPos;

protected:
    // The kind's numbers, set when the object wakes.
    struct Numbers {
        float speed, attackRange, searchRange, attackCd, ka_gong_CD, atkScale, ka_bd1_CD, ka_bd2_CD, ka_mainCD;
    };
    // `keep`: states that keep a lock on a monster that is no longer a candidate.
    MeleeLoop(GameData::HeroType kind, Numbers numbers, std::vector<State> keep, float clipSpeed, float lookDelay,
              bool movingNeedsLock);
    void awake() override;
    void start() override;
    void HeroInit();

    // The main skill of one clip (iron giant, heavy sword): `mainClip` at 1.1,
    // `mainHit` at its moment, over when the clip ends.
    void startMainSkill() override;
    void mainSkillStep() override;
    virtual State mainStartState() const { return State::Skill_2; }
    virtual void mainHit() {}
    std::string mainClip;

    float deathClipSpeed() const override { return 1.2f; }
    bool approachable(engine::Vec3 target, bool far) const override;
    void takePassive(float& timer, float cd, bool can, State st, bool turn, engine::Vec3 target) override;

private:
    Numbers numbers_;
};
