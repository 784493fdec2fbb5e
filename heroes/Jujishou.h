#pragma once
// The sniper: the shared controller loop with an aimed rifle shot (five aim
// clips by angle), a grenade throw (passive 1), a lock-on piercing shot
// (passive 2) and a main skill of four aimed piercing shots.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "heroes/HeroLoop.h"

class Jujishou : public HeroLoop {
public:
    static inline const std::string aniType_attack_0 = "普攻_0度";
    static inline const std::string aniType_attack_up_15 = "普攻_上15度";
    static inline const std::string aniType_attack_up_30 = "普攻_上30度";
    static inline const std::string aniType_attack_dw_15 = "普攻_下15度";
    static inline const std::string aniType_attack_dw_30 = "普攻_下30度";
    static inline const std::string aniType_bd_sk1 = "投掷手雷";
    static inline const std::string aniType_bd_sk2 = "投掷手雷";  // not played

    engine::Ref<engine::GameObject> shot;  // the muzzle
    engine::Ref<engine::GameObject> zhunxing;
    engine::Vec3 zhunxPos;
    engine::Ref<engine::GameObject> lockTar;
    std::vector<engine::Vec3> lsTarget;
    std::vector<engine::Vec2> lsNoGoll;
    std::vector<float> lsNoGollAngle;
    bool ifMainHasTarget = false;
    int mainTarCount = 4;

    Jujishou();

    void HeroInit();
    // The aim clip for an angle (degrees) and facing.
    static const std::string& aimClip(bool toright, float ang);
    void aniPlay(bool toright, float ang);
    bool inAttackPos(engine::Vec3 endPos) const override;
    void MovetoAttackPos(float spe, float deltaTime, engine::Vec3 endPos) override;
    engine::GameObject* getLockTar() const;
    void setTargetList();
    void setNoGollList();
    void castAttack();
    void castBd_1(engine::Vec3 starPos, engine::Vec3 endPos = {});
    void castLock();
    void castBd_2();
    void castMain(engine::Vec2 dirSet);
    engine::Vec3 muzzle() const;

protected:
    void awake() override;
    void start() override;

    void startMainSkill() override;
    void mainSkillStep() override;
    bool kindState() override;
    void attackHit() override { castAttack(); }

private:
    // A piercing shot (effect n) from the muzzle.
    void pierce(int n, float shotSpeed, engine::Vec2 dir, int skill);
    void mainShotDone();
};
