#pragma once
// What the hero loop and the soldiers' loop share: the unit's fields, the walk
// (straight to a point, or along the row to a target), the approach of a locked
// target, the look after a move, the clip helpers and the focus answers of the
// router. The targeting rule itself is GuaiTarget's.
#include <string>
#include <vector>

#include "core/UnitStates.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroMsgTarget.h"

namespace engine {
class Component;
class Rigidbody2D;
}  // namespace engine

class UnitLoop : public HeroBase, public HeroMsgTarget {
public:
    using State = GameData::QishiState;

    // ---- Fields shared by the units, in declaration order ----
    engine::Ref<engine::GameObject> comS;    // not used
    engine::Ref<engine::GameObject> spawnM;  // not used
    engine::Vec3 HeroPos;                    // not used
    engine::Vec3 HeroHeadPos;                // not used
    float speed = 3;
    float adaptLen = 0.2f;  // not used
    float damageRange = 1.1f;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Vec2 movement;  // not used
    bool canMove = true;
    float delTime = 0;
    bool ifCanLooking = true;
    float mainSkillRange = 4;
    std::vector<int> guaiIDList;
    engine::Ref<engine::Component> antor;  // not used
    engine::Vec3 pos;                      // not used
    engine::Ref<engine::Component> qishiArmature;
    float attackTimer = 0;
    float ka_gong_Timer = 0;
    float bd_sk2_Timer = 0;
    float ka_bd2_CD = 0;
    float ka_bd2_Timer = 0;
    float ka_bd1_CD = 0;
    float ka_bd1_Timer = 0;
    float bd_sk1_Timer = 0;
    bool canTuci = false;
    engine::Vec3 tuci_start;
    float ka_mainCD = 0;
    float ka_mainCD2 = 1.25f;
    float ka_main_Timer = 0;
    float ka_main_Timer2 = 0;
    float attackRange = 1.1f;
    float searchRange = 4;
    float targetDistance = 0;
    bool inSeachRange = false;
    bool inAttackRange = false;
    float tuciLen = 4.5f;

    // Clip names shared by the units.
    std::string aniType_idle = "待机";
    std::string aniType_move = "移动";
    std::string aniType_attack = "攻击";
    std::string aniType_death = "死亡";

    // ---- Movement ----
    void MoveToPoint2D(float spe, float deltaTime, engine::Vec3 point);
    // Along the row: to the target's height, keeping x.
    virtual void MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point);
    virtual bool inAttackPos(engine::Vec3 point) const;
    // After the look delay a unit still standing where it stopped looks again.
    engine::Routine startLook();

    // ---- Router answers (HeroMsgTarget): the focus limit and count ----
    int heroIns(int which) const override;
    void setHeroIns(int which, int num) override;
    HeroBase* heroBase() override { return this; }

protected:
    void fixedUpdate() override;

    // Seconds from a stop to the next look.
    virtual double lookDelay() const { return 0.7; }
    // One step toward a locked target at `tp`: straight when `far`, else along the row.
    void approach(engine::Vec3 tp, bool far, float dt);
    void face(engine::Vec3 point);
    bool clipEnded() const;
    bool clipIs(const std::string& clip) const;
    void playClip(const std::string& clip, bool loop, float clipSpeed);
    void setClipSpeed(float s);
    engine::Vec3 position() const;
};
