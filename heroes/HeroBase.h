#pragma once
// The component of every hero and allied soldier: statistics, buffs, the skill
// event, damage and healing, the battle perks, the first death steps, and the
// taps that select, move and switch heroes. The per-frame state machine lives
// in the controller classes derived from it.
#include <memory>
#include <string>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/BuffBean.h"
#include "core/EnemyAttackEventArgs.h"
#include "core/GameEnums.h"
#include "core/UnitStates.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"

class AudioManager;
class CommonSet;
class EffectManager;
class HeroData;
class SingtonData;
class SpawnManager;
class UIManager;

class HeroBase : public engine::Behaviour {
public:
    using SkillEvent = engine::Event<engine::GameObject*, const std::shared_ptr<AttackEventArgs>&>;

    // ---- Fields, in declaration order ----
    int herLv = 0;  // not used
    engine::Ref<EffectManager> effMgr;
    engine::Ref<CommonSet> commonSet;  // not used
    engine::Ref<SpawnManager> spm;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<UIManager> ui_m;
    SingtonData* single = nullptr;
    // Skill event: (sender object, record). The wave director is its only subscriber.
    SkillEvent OnDamagedHandler;
    engine::Ref<engine::SkeletonAnimation> anim;
    GameData::NpcTp npt = GameData::NpcTp::hero;
    GameData::HeroType ht = GameData::HeroType::Nobody;
    // Switch-button group over the hero, its two buttons and their lock icons.
    engine::Ref<engine::GameObject> changeHero;
    engine::Ref<engine::GameObject> leftHero;
    engine::Ref<engine::GameObject> rightHero;
    engine::Ref<engine::GameObject> lfLock;
    engine::Ref<engine::GameObject> rtLock;
    int skLv1 = 0;
    int skLv2 = 0;
    int skLv3 = 0;
    float ka_gong_CD = 0;
    float atkScale = 1;
    bool canBd1 = false;
    bool canBd2 = false;
    bool isGod = false;
    bool ifZuzhou = false;
    bool Selected = false;
    engine::Ref<engine::GameObject> taoquan;
    bool isToRight = true;
    engine::Vec3 herPos;
    engine::Ref<engine::GameObject> zhaogShow1;
    engine::Ref<engine::GameObject> zhaogShow2;
    engine::Ref<engine::GameObject> zhizhen;
    engine::Vec3 heroDir{1, 0, 0};
    engine::Vec2 heroDir2D{1, 0};
    int foucusCount = 0;
    int foucusCount_set = 0;
    float mainSkillCd = 0;
    float mainSkillTimer = 0;
    float offAddTimer = 0;
    GameData::QishiState _state = GameData::QishiState::Idle;
    HeroData* herData = nullptr;
    engine::Vec3 TogoThere;
    bool isOnline = false;
    bool isbeCtrl = false;
    bool isbeFei = false;
    bool dead = false;
    bool isMainSking = false;
    float attackCd = 1;
    float bd_sk2_CD = 0;
    float bd_sk1_CD = 0;
    double _life_begin = 0;
    double _life_now = 0;
    double life_per = 1;
    int gong = 0;
    int wfang = 0;
    int mfang = 0;
    int baoji = 8;
    engine::Ref<engine::GameObject> xuetiao;
    engine::Ref<engine::GameObject> hong;
    engine::Vec3 xueCaoPer{1, 1, 1};
    engine::Vec3 herScale{1, 1, 1};
    engine::Vec3 changScale{1, 1, 1};
    bool ifLockTarget = false;
    engine::Ref<engine::GameObject> lockHero;
    engine::Ref<engine::GameObject> guadian;
    float soTimer = 0;
    bool ifBuffOn = false;
    int jianqiZJ = 0;
    std::vector<BuffBean> lsBuff;
    std::vector<engine::Ref<engine::GameObject>> lsEffs;
    int deadStep = 0;
    float reborn_CD = 35;
    float reborn_Timer = 0;

    // ---- Set-up and frame services (HeroBase.cpp) ----
    void initByType(GameData::HeroType type);
    // Depth plane, facing and the regeneration perk tick.
    virtual void updateDir();
    // The regeneration perk tick (run by updateDir).
    void soneHpPer105();
    void HeroInit() {}
    void HerDataInit() {}

    // ---- Skill event ----
    void DoItNow(bool flag, int id);
    void DoItNow(bool flag, int id, int sklv);
    void DoItNow(bool flag, int id, engine::Vec3 pos);
    std::shared_ptr<AttackEventArgs> getNowArgs(int id) const;
    std::shared_ptr<AttackEventArgs> getNowArgs(int id, int sklv) const;
    std::shared_ptr<AttackEventArgs> getNowArgs(int id, engine::Vec3 pos) const;
    void damOneEnem(engine::GameObject* target, const std::shared_ptr<AttackEventArgs>& record);

    // ---- Damage and healing (HeroBase_damage.cpp) ----
    void handle_damage(int damage);
    void beDamaged(engine::GameObject* sender, const EnemyAttackEventArgs& record);
    void beDamaged(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& record);
    void handle_dead();
    void playDeadEff(GameData::HeroType type);
    void addHpDL();
    void todoByType(int type, int lv);

    // ---- Buffs (HeroBase_buffs.cpp) ----
    void handBuffs(BuffBean bf);
    void updateBuffs();
    void delEff(int id);
    void addGong(float ins, float gt);
    void addFang(float ins, float gt);
    void addGod();
    void addHot(float gt, float ins);

    // ---- Perks (HeroBase_perks.cpp) ----
    void soGgong10();
    void soGgSped10();
    void soGBao10();
    void soGgCd10();
    void soFHp10();
    void soFFang20();
    void soGTem20();
    void soFKillGod();

    // ---- Delayed steps (scaled time) ----
    engine::Routine delGod(engine::GameObject* buff, float time);
    engine::Routine delGTem20();
    engine::Routine delayOut();

    // ---- Taps, movement and switching (HeroBase_taps.cpp) ----
    void handClick();
    void selThis();
    virtual void seletHandle(bool ifsel, bool ifTao);
    engine::Routine HideChanBtn();
    void auMoveto(engine::Vec3 point);
    void zhaohuan(engine::Vec3 pos, GameData::HeroType type);
    void offAddHp();
    // Puts the portraits of the kinds the switch taps call on the two buttons.
    void dressSwitchButtons();

protected:
    void start() override;

    // Finds the wave director, the effect factory, the sound player and the battle screen.
    void findServices();
    // Effect n of the factory on `guadian` at a local position (nullptr without factory).
    engine::GameObject* gainMark(int n, engine::Vec3 local = {0, 0, -2});
    // Buff mark n on `guadian` at local (0, h, -2).
    engine::GameObject* buffMark(int n, float h);
    void sound(int n) const;
    void sound2(int n) const;
    void setHong(double x);
    void showSwitchGroup();
    bool isSoldier() const;
    void dropTarget();
    void faceTo(engine::Vec3 point);
    void endBuff(std::size_t index);
    void removeSameBuff(int id);
    void healMark(BuffBean& tick);
    // The pointer press of this frame as a ray hit; false without a press or a hit.
    bool pressedHit(std::string& tag, std::string& name, engine::Vec3& world) const;
    // Switch buttons: pays and switches; false when nothing happened.
    bool payAndSwitch(GameData::HeroType to, bool pay);
};
