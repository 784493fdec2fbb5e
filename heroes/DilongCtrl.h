#pragma once
// The earth dragon: the shared controller loop with the earth dragon's numbers.
// Passive 1 raises every hero's defence (and may heal itself), passive 2 is a
// horn charge of 4.5 units that hits each monster it touches once and releases
// small dragons behind it, and the main skill throws a vortex 3 units ahead.
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heroes/DragonLoop.h"

class DilongCtrl : public DragonLoop {
public:
    static inline const std::string aniType_attack2 = "普攻";
    static inline const std::string aniType_bd_sk1 = "提升防御";
    static inline const std::string aniType_bd_sk2 = "独角冲锋";
    static inline const std::string aniType_skill = "撞击";

    std::string thisTag = "DiLong";  // not read
    float model_per = 0.75f;         // not read
    float per2 = 1.6f;               // not read
    engine::Ref<engine::GameObject> xuanwo;   // not read
    engine::Ref<engine::GameObject> mini_dl;  // not read

    DilongCtrl();

    void HeroInit();
    // With a 20 % chance: the heal mark and 5 % of full life back.
    void addHp205();

protected:
    void awake() override;

    void startMainSkill() override;
    void mainSkillStep() override;
    bool kindState() override;
    void attackHit() override;
    engine::Vec3 walkBackPoint(engine::Vec3 from) const override;
    bool keepsLock(engine::GameObject* target, float distance) const override;

private:
    void chargeStep(float dt);
    // The vortex's first link, 3 units ahead.
    void placeVortex();
};
