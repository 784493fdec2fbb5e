#pragma once
// The sky dragon: the shared controller loop with the sky dragon's numbers. Its
// attack sends a tornado, passive 1 is a roar, passive 2 summons little dragons
// and its main skill is a landing blow; the wave director applies all four.
// One clip serves for idling and walking, and it never walks back into the field.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heroes/DragonLoop.h"

class TianlongCtrl : public DragonLoop {
public:
    static inline const std::string aniType_idleMove = "待机和移动";
    static inline const std::string aniType_bd_sk1 = "龙吼";
    static inline const std::string aniType_bd_sk2 = "召唤小龙";
    static inline const std::string aniType_skill = "落地大招";

    std::string thisTag = "Tianlong";  // not read
    float model_per = 0.8f;            // not read
    float per2 = 2;                    // not read
    // The mouth anchor: the roar's and the summon's rings start there.
    engine::Ref<engine::GameObject> shot_zui;

    TianlongCtrl();

    void HeroInit();

protected:
    void awake() override;

    void startMainSkill() override;
    void mainSkillStep() override;
    bool kindState() override;
    void attackHit() override;

private:
    // The sound-wave ring at the mouth.
    void mouthRing();
};
