/*
 * Carries the data of one hit from the code that makes it to the code that applies it: who shot,
 * at whom, where, how far and how hard. It holds values only and checks nothing, so a receiver
 * sees exactly what was put in. The fields are public and also have paired accessors, and both
 * routes reach the same storage. A default-made record starts with zero damage and range and can
 * be filled field by field.
 */
#pragma once
// One hit of a monster or a monster projectile.
#include <string>
#include <utility>

#include "core/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class EnemyAttackEventArgs {
public:
    int skill_ID = 0;
    GameData::GuaiType gt = GameData::GuaiType::SlameHg;
    engine::Vec3 skill_pos;
    bool skill_ToRight = false;
    float skill_range = 0;
    int skill_damage = 0;
    bool ifMagic = false;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> whoShot;
    std::string message;

    EnemyAttackEventArgs() = default;
    // The parameter order differs from the field order, and the two object pointers are apart: the
    // target comes before the position, the shooter last. Swapping the two would still compile.
    EnemyAttackEventArgs(int skillId, GameData::GuaiType type, int damage, bool toRight, bool magic,
                         std::string msg, engine::GameObject* tgt, engine::Vec3 pos, float range,
                         engine::GameObject* shooter)
        : skill_ID(skillId), gt(type), skill_pos(pos), skill_ToRight(toRight), skill_range(range),
          skill_damage(damage), ifMagic(magic), target(tgt), whoShot(shooter), message(std::move(msg)) {}

    // Each accessor name is overloaded: without an argument it reads, with one it writes.
    const std::string& Message() const { return message; }
    void Message(std::string v) { message = std::move(v); }
    int Skill_ID() const { return skill_ID; }
    void Skill_ID(int v) { skill_ID = v; }
    GameData::GuaiType Gt() const { return gt; }
    void Gt(GameData::GuaiType v) { gt = v; }
    float Skill_range() const { return skill_range; }
    void Skill_range(float v) { skill_range = v; }
    int Skill_damage() const { return skill_damage; }
    void Skill_damage(int v) { skill_damage = v; }
    engine::Vec3 Skill_pos() const { return skill_pos; }
    void Skill_pos(engine::Vec3 v) { skill_pos = v; }
    bool Skill_ToRight() const { return skill_ToRight; }
    void Skill_ToRight(bool v) { skill_ToRight = v; }
    bool IfMagic() const { return ifMagic; }
    void IfMagic(bool v) { ifMagic = v; }
    engine::GameObject* Target() const { return target.get(); }
    void Target(engine::GameObject* v) { target = v; }
    engine::GameObject* WhoShot() const { return whoShot.get(); }
    void WhoShot(engine::GameObject* v) { whoShot = v; }
};
