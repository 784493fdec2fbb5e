#pragma once
// The knight: the shared controller loop with the knight's numbers, the dash
// (passive 1), the sword wave (passive 2), the two-part leap and strike of its
// main skill, the hold after a dash at high level, and its taps off the field.
#include <string>

#include "engine/Math.h"
#include "heroes/HeroLoop.h"

class QishiCtrl : public HeroLoop {
public:
    // Clip names.
    static inline const std::string aniType_eye = "眨眼";  // not played
    static inline const std::string aniType_bd_sk1 = "冲刺";
    static inline const std::string aniType_bd_sk2 = "剑气斩";
    static inline const std::string aniType_skill_1 = "技能1";
    static inline const std::string aniType_skill_2 = "技能2";
    static inline const std::string aniType_Hold = "原力守护";

    QishiCtrl();

    void seletHandle(bool ifsel, bool ifTao) override;
    void doByMSG(int msgID) override;
    // Heals by the knight's own attack value (the argument is not used).
    void addHpByMain(int dam30);

protected:
    void awake() override;
    void start() override;

    void startMainSkill() override;
    void mainSkillStep() override;
    bool kindState() override;
    void attackHit() override;
    void offlineAlive() override;

private:
    void dashStep();
    void waveStep();
};
