#pragma once
// The mage: the shared controller loop with the mage's numbers; it hurts
// monsters only through its orbs (attack, a volley of five seeking orbs, an
// aimed orb) and its main skill is a heal spread by the wave director.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "heroes/HeroLoop.h"

class FashiCtrl : public HeroLoop {
public:
    static inline const std::string aniType_skill = "技能";
    // Angle clips, never played.
    static inline const std::string aniType_attack_up_15 = "攻击上15";
    static inline const std::string aniType_attack_up_30 = "攻击上30";
    static inline const std::string aniType_attack_dw_15 = "攻击下15";
    static inline const std::string aniType_attack_dw_30 = "攻击下30";

    std::string thisTag = "Fashi";  // not read
    engine::Vec3 lockPos;
    std::vector<engine::Vec3> lsTarget;
    std::vector<engine::Vec2> lsNoGoll;
    std::vector<float> lsNoGollAngle;
    int mainTarCount = 4;
    bool ifMainHasTarget = false;

    FashiCtrl();

    void HeroInit();
    engine::Vec3 getShotPos(int sk) const;
    bool inAttackPos(engine::Vec3 target) const override;
    void MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point) override;
    void castAttack();
    void castBd_1(engine::Vec3 a = {}, engine::Vec3 b = {}, engine::Vec3 c = {});
    engine::Routine shot(float tim);
    engine::GameObject* getRandTarget();
    void castBd_2(engine::Vec3 a = {}, engine::Vec3 b = {}, engine::Vec3 c = {});
    void castMain();
    void aniPlay(bool toright, float ang);
    // Target routines that nothing calls.
    engine::GameObject* getLock();
    void setTargetList();
    void setNoGollList();
    bool inMainRange() const { return false; }
    engine::Routine creatQiu(float t);

protected:
    void awake() override;
    void start() override;

    void startMainSkill() override;
    void mainSkillStep() override;
    bool kindState() override;
    void attackHit() override;
    void onAttackPos(engine::GameObject* target) override;
};
