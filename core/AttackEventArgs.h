/*
 * Carries the data of one attack from the attacker to whoever receives it. The fields are public,
 * and each accessor pair reads or writes one of them without checks, so both ways of access are
 * equivalent. The record refers to the attacker's statistics and to the target without owning
 * either.
 */
#pragma once
// One hit or skill of a hero, soldier, tower or crystal, handed to the receiver.
#include <string>
#include <utility>

#include "core/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// Declared at global scope because the class has methods of the same name; inside it the type must
// be written ::HeroData.
class HeroData;

class AttackEventArgs {
public:
    // Statistics of the attacker; owned by the game-state singleton, not by the record.
    ::HeroData* heorData = nullptr;
    int skill_ID = 0;
    GameData::HeroType hType = GameData::HeroType::Nobody;
    engine::Vec3 skill_pos;
    bool skill_ToRight = false;
    float skill_range = 0;
    int skill_damage = 0;
    std::string message;
    engine::Ref<engine::GameObject> target;
    // The long constructor does not take this field or the two levels below it; they keep false
    // and 0 until set separately.
    bool isMagic = false;
    int sjskLv = 0;
    int skill_lv = 0;

    AttackEventArgs() = default;
    AttackEventArgs(int skillId, GameData::HeroType type, ::HeroData* data, float range, int damage,
                    engine::Vec3 pos, bool toRight, std::string msg, engine::GameObject* tgt)
        : heorData(data), skill_ID(skillId), hType(type), skill_pos(pos), skill_ToRight(toRight),
          skill_range(range), skill_damage(damage), message(std::move(msg)), target(tgt) {}

    int Skill_ID() const { return skill_ID; }
    void Skill_ID(int v) { skill_ID = v; }
    GameData::HeroType HType() const { return hType; }
    void HType(GameData::HeroType v) { hType = v; }
    ::HeroData* HeroData() const { return heorData; }
    void HeroData(::HeroData* v) { heorData = v; }
    float Skill_range() const { return skill_range; }
    void Skill_range(float v) { skill_range = v; }
    int Skill_damage() const { return skill_damage; }
    void Skill_damage(int v) { skill_damage = v; }
    engine::Vec3 Skill_pos() const { return skill_pos; }
    void Skill_pos(engine::Vec3 v) { skill_pos = v; }
    bool Skill_ToRight() const { return skill_ToRight; }
    void Skill_ToRight(bool v) { skill_ToRight = v; }
    const std::string& Message() const { return message; }
    // Taken by value and moved in, so a caller passing a temporary pays for no extra copy.
    void Message(std::string v) { message = std::move(v); }
    // Null when no target was set, so check the result before use.
    engine::GameObject* Target() const { return target.get(); }
    void Target(engine::GameObject* v) { target = v; }
};
