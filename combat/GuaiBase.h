#pragma once
// A monster on the battlefield: statistics, lane and target, the state machine
// that plays its clips and times its hits, damage intake, death and buffs.
// Monster kinds are data (`_gt`); GuaiCtrl is the only subclass and does the
// set-up from the tables.
#include <memory>
#include <string>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/BuffBean.h"
#include "core/CardEventArgs.h"
#include "core/EnemyAttackEventArgs.h"
#include "core/GameEnums.h"
#include "core/UnitStates.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"

class SingtonData;
class EffectManager;
class AudioManager;
class UIManager;
class SpawnManager;
struct GuaiSound;

class GuaiBase : public engine::Behaviour {
public:
    // ---- Fields, in declaration order ----
    GameData::GuaiType _gt = GameData::GuaiType::SlameHg;
    GameData::NpcTp npT = GameData::NpcTp::guai;
    GameData::GuaiState _state = GameData::GuaiState::Idle;
    GameData::JifeiType feiType = GameData::JifeiType::up;
    GameData::EasyGT _easyGT = GameData::EasyGT::jin;
    int _gongType = 1;
    bool ifBeLock = false;
    bool haveAtk = false;
    bool haveSK = false;
    bool ifDown = false;
    bool dead = false;
    bool istoRight = false;
    bool ifNahan = false;
    float speed = 0;
    int pojia = 0;
    float speed_set = 0;
    float speedStar = 0;
    int priceZhao = 0;
    bool isMagic = false;
    int herGong = 0;
    SingtonData* sington = nullptr;
    engine::Ref<EffectManager> effMager;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<UIManager> uim;
    float effScal = 1;
    engine::Ref<SpawnManager> spm;
    std::vector<BuffBean> lsBuff;
    std::vector<engine::Ref<engine::GameObject>> lsEffs;
    engine::Ref<engine::GameObject> guadian;
    engine::Ref<engine::GameObject> gd_xia;
    engine::Ref<engine::GameObject> gd_up;
    engine::Ref<engine::GameObject> bfChong;
    bool ifTou = false;
    float touLent = 0;
    bool ifBooming = false;
    int stepAct = 0;
    int l = 0;
    engine::Ref<engine::GameObject> xuetiao;
    engine::Ref<engine::GameObject> hong;
    double hongLenth = 0;
    double _life_begin = 0;
    double _life_now = 0;
    double life_per = 1;
    int gong = 72;
    float gong_per = 1;
    double life_per_delt = 0;
    GameData::HeroType whoKill = GameData::HeroType::Nobody;
    float xueCao_per = 0.5f;
    float model_per = 1;
    float xueCao_per_y = 0.5f;
    engine::Vec3 xueCaoPer;
    engine::Vec3 pos_effct;
    engine::Vec2 _dir;
    bool isbeCtrl = false;
    bool canMove = true;
    int rengCont = 2;
    bool isbeFei = false;
    float moveSpeed = 0;
    float speed_a = 0;
    float speed_g = 0;
    float moveSpeed_set = 36;
    float speed_a_set = -500;
    float speed_g_set = -500;
    float xSpeed = 18;
    float ySpeed = 0;
    engine::Vec3 sword;
    float jitui_per = 0.1f;
    float timeD = 0;
    float angl = 18;
    engine::Vec2 feiDir;
    engine::Vec3 endPos{1, 1, 1};
    float tuiLength = 4;
    engine::Vec3 lastPos;
    int luxian = 0;
    engine::Vec3 TogoThere;
    engine::Vec3 endPostion;
    float attackNum = 0;
    float attackCd = 1;
    float skillCd = 5;
    float skillCd2 = 0;
    float atkTimer = 0;
    float skillTimer = 0;
    float skillTimer2 = 0;
    float kaAtkCD = 0;
    float kaAtkTimer = 0;
    float kaSkCD = 0;
    float kaSkCD2 = 0;
    float kaSkTimer = 0;
    float kaSkTimer2 = 0;
    float tempTimer = 0;
    float danNum = 0;
    engine::Vec3 guaiDir{1, 0, 1};
    float attackRange = 1.4f;
    float searchRange = 4.5f;
    float searchGao = 1.6f;
    float targetDistance = 0;
    bool inSeachRange = false;
    bool inAttackRange = false;
    bool ifLockTarget = false;
    engine::Ref<engine::GameObject> lockHero;
    engine::Ref<engine::Component> antor;  // fetched, not used
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::Component> longGuComp;
    std::string aniType_idle = "待机";
    std::string aniType_move = "移动";
    std::string aniType_skill = "技能";
    std::string aniType_skill2 = "技能2";
    std::string aniType_skill3 = "技能2";
    std::string aniType_skill4 = "技能2";
    std::string aniType_skill5 = "技能2";
    std::string aniType_attack = "攻击";
    std::string aniType_death = "死亡";
    std::string aniType_not = "消失";
    std::string aniType_yes = "出现";
    float time_idle = 1;
    float time_attack = 1;
    int deadStep = 0;

    // ---- Movement, lanes and targeting (GuaiBase_move.cpp) ----
    void initStart();
    engine::Routine delayLuxian();
    void setByLuxian();
    engine::Vec3 getChaoPos();
    void MovePoints(float speedNow, float dt, engine::Vec3 goal);
    void MovetoAttackPos(float speedNow, float dt, engine::Vec3 target);
    bool inAttackPos(engine::Vec3 target) const;
    // Measures the target from p (distance, reach, facing); true when it can be struck from here.
    bool closeOn(engine::Vec3 p, engine::Vec3 target);
    // Into attack position when within reach, else a walk towards the target.
    void stepToward(engine::Vec3 target, float dt);
    // One frame of walking straight towards goal at its speed.
    void walkTo(engine::Vec3 goal, float dt);
    void upDir();
    engine::GameObject* getTarget();
    void castTou(engine::Vec3 position);
    // Knock-back presets; the direction is +x when `toRight`.
    void jitui_xt(bool toRight);
    void jitui_dt(bool toRight);
    void jitui_ddt(bool toRight);
    void jifei_dt(bool toRight);
    void jitui_xxt(bool toRight);
    void jitui_xxxt(bool toRight);
    void feiSlm_dt(int dir);
    void feiSlm_dt2(int dir);

    // ---- State machine and attacks (GuaiBase_state.cpp, GuaiBase_kinds.cpp) ----
    void updateState();
    std::shared_ptr<EnemyAttackEventArgs> getNowArgs(int skillId);
    void castAttack(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& record);
    // The first live monster of another kind that has lost life.
    engine::GameObject* getNoHp();
    engine::Vec3 getZuanTo();
    engine::Routine castDanmu(float angle, float delay);
    engine::Routine castGaosi();

    // ---- Damage and death (GuaiBase_damage.cpp, GuaiBase_hits.cpp and the family hits) ----
    void beDamaged(engine::GameObject* sender, const AttackEventArgs& e);
    void beDamByCard(engine::GameObject* sender, const CardEventArgs& e);
    void handle_damage(double damage, bool magic, engine::Vec3 source);
    void beAddHp();
    void tunshi();
    void handle_dead();
    void showEffect(int n);

    // ---- Buffs (GuaiBase_buffs.cpp) ----
    void handBuffs(BuffBean bf);
    void updateBuffs();
    void delEff(int id);
    void MoveByVector2d(float speedNow, engine::Vec2 direction);
    engine::Routine delKillBf(int id);

    // Monsters of the live list, in list order (empty without a wave director).
    std::vector<engine::GameObject*> liveGuai() const;
    // Heroes and soldiers on the field, in list order.
    std::vector<engine::GameObject*> liveUnits() const;

    // ---- The steps of their own that kinds' rows name (GuaiHooks) ----
    // Frame steps (GuaiBase_boss.cpp, GuaiBase_drillers.cpp, GuaiBase_teleport.cpp).
    void bossFenmoWalker(float dt);
    void bossZuandiStep(float dt);
    void zuandiStep(float dt);
    void laserStep(float dt);
    void sishenStep(float dt);
    // The reaper's idle: after 1.5 s it vanishes.
    void sishenIdle(float dt);
    // Skill effects (GuaiBase_kinds.cpp; the rising sword in GuaiBase_boss.cpp).
    void castSplit();       // two small slimes
    void castWind();        // a shot at its target
    void castThreeShots();  // a fan of three shots to the left
    void castLob();         // a lobbed bomb
    void callSpiders();
    void castBind();        // a binding shot that follows its target
    void castFireArrow();   // a shot at its target
    void castFireBomb();    // a bomb to a random point of the driller boss's arena
    void castHeal();        // a healing shot at a wounded monster of another kind
    void castSwordWave();   // the sword wave ahead of it
    void throwSword();      // the rising sword

protected:
    // The per-frame step (GuaiCtrl's update).
    void frameStep();
    // Death steps of a dead monster.
    void deathStep();

protected:
    // Attack-kind logic.
    void laneWalker(float dt);
    // Parts of the scripted kinds' steps (GuaiBase_drillers.cpp, GuaiBase_teleport.cpp, GuaiBase_boss.cpp).
    void zuandiLoseTarget();
    // The driller's phases: underground to the field and the crystal, coming up,
    // then biting the crystal or the unit it came up under.
    void zuandiTunnel(float dt);
    void zuandiSurface();
    void zuandiCrystalAttack(float dt, engine::GameObject* t, engine::Vec3 p);
    void zuandiUnitAttack(float dt, engine::GameObject* t, engine::Vec3 p);
    void laserBeam();
    bool teleportState(float dt);
    // States of the state machine with more than a clip to start (GuaiBase_state.cpp).
    void startWalk(engine::SkeletonAnimation* a);
    void chaseToFuse(engine::SkeletonAnimation* a, float dt);  // a fire monster runs at its target, then lights
    void fireFuseStep(float dt);
    void stoneFuseStep(engine::SkeletonAnimation* a, float dt);
    void windUpStep(float dt);
    void attackStep(float dt);
    void loopClip(const std::string& clip, float speedNow);
    void showBar(bool on);
    void casterLogic(float dt);
    void fireballLogic(float dt);
    void bombLogic(float dt);
    void nestLogic(float dt);
    void attackTiming(float dt);
    void unlock();
    void lockOn(engine::GameObject* target);
    bool flightStep(float dt);
    void startFlight(GameData::JifeiType type, float angle, float launch, float slow, float per, bool toRight);
    void skillEffect();
    void rowJump();
    void explode(bool fromDeath);
    void setHongScale(float x);
    engine::Vec3 pos() const;
    bool clipEnded() const;
    void playClip(const std::string& clip, bool loop, float speedNow);
    void endBuffAt(std::size_t index);
    void removeSameBuff(int id);
    // Parents a mark or effect to an anchor at a local position; returns it.
    engine::GameObject* attachMark(engine::GameObject* mark, engine::GameObject* anchor, engine::Vec3 local);
    // A second-series effect placed at a point.
    engine::GameObject* placeEff2(int n, engine::Vec3 at);
    double skillPer(GameData::HeroType ht, int index, int lv) const;
    int heroSkillLv(GameData::HeroType ht, int index) const;
    void payDeath(bool coinAlways);
    void deathSound();
    void countKill();

    // A hit being taken: its record and what the attacker families read from it.
    struct Hit {
        const AttackEventArgs& e;
        GameData::HeroType ht;
        int sk;
        engine::Vec3 src;    // where it came from
        engine::Vec3 right;  // just right of the monster
        bool alive;
        bool bar;        // the life bar stands
        bool toR;        // knock-backs go right
        bool fromRight;  // it came from the right of the monster
        double g;        // the hit's attack
    };
    // The skill table's factor at the level (kept in gong_per) times the attack.
    double skillHit(const Hit& h, int index, int lv);
    void physHit(const Hit& h, double d) { handle_damage(d, false, h.src); }
    void magicHit(const Hit& h, double d) { handle_damage(d, true, h.src); }
    // The hits of each attacker family (GuaiBase_heroHits.cpp, GuaiBase_fieldHits.cpp).
    void hitByKnight(const Hit& h);
    void hitByEarthDragon(const Hit& h);
    void hitBySkyDragon(const Hit& h);
    void hitByLittleDragon(const Hit& h);
    void hitByIronGiant(const Hit& h);
    void hitByGuiwu(const Hit& h);
    void hitByLancer(const Hit& h);
    void hitBySniper(const Hit& h);
    void hitByMage(const Hit& h);
    void hitByHeavySword(const Hit& h);
    void hitByCrystal(const Hit& h);
    void hitBySecondCrystal(const Hit& h);
    void hitBySoldier(const Hit& h);
    void hitByTower(const Hit& h);

    // Calls into neighbours (GuaiBase_links.cpp).
    void findManagers();
    engine::GameObject* crystal() const;
    double crystalLife() const;
    bool crystalFallen() const;
    int focusOf(engine::GameObject* unit) const;
    void setFocus(engine::GameObject* unit, int n) const;
    void releaseFocus() const;
    bool unitDead(engine::GameObject* unit) const;
    bool unitCasting(engine::GameObject* unit) const;
    int unitClass(engine::GameObject* unit) const;
    bool unitOnField(engine::GameObject* unit) const;
    void routeHit(engine::GameObject* target, const std::shared_ptr<EnemyAttackEventArgs>& record);
    void unitHit(engine::GameObject* unit, const std::shared_ptr<EnemyAttackEventArgs>& record);
    void crystalHit(const std::shared_ptr<EnemyAttackEventArgs>& record);
    void unitBuff(engine::GameObject* unit, const BuffBean& bf);
    void crystalBuff(const BuffBean& bf);
    engine::GameObject* effct(int n) const;
    engine::GameObject* eff2(int n) const;
    engine::GameObject* buffMark(int n) const;
    void showEff(int n, engine::Vec3 at) const;
    void sound1(int n) const;
    void sound2(int n) const;
    void playSound(const GuaiSound& s) const;
    void bossMusic() const;
    void shakeCam(bool small) const;
    void showNumber(const std::string& text, engine::Vec3 at) const;
    void refreshCoins() const;
    void setCoinPrice(engine::GameObject* coin, int price) const;
    void knightHeal(int amount) const;
    void killGodPerk(GameData::HeroType ht) const;
    // Shots: inputs written by the firer.
    void aimShot(engine::GameObject* shot, float shotSpeed, engine::Vec2 dir,
                 const std::shared_ptr<EnemyAttackEventArgs>& record) const;
    void aimLock(engine::GameObject* shot, engine::GameObject* target,
                 const std::shared_ptr<EnemyAttackEventArgs>& record) const;
    void aimHeal(engine::GameObject* shot, engine::GameObject* target, engine::Vec2 dir,
                 const std::shared_ptr<EnemyAttackEventArgs>& record) const;
    void aimPoint(engine::GameObject* shot, engine::Vec3 destination, engine::Vec3 moveDir,
                  const std::shared_ptr<EnemyAttackEventArgs>& record) const;
    void aimLobbed(engine::GameObject* shot, const std::shared_ptr<EnemyAttackEventArgs>& record) const;
};
