#pragma once
// The player's crystal: lives, the upgrade ring, the four summon circles, the
// crystal's own attacks, the perk-unlocked crystal skills, the perk dispatcher
// and the hooks of the first battle's tutorial.
#include <memory>
#include <string>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/BuffBean.h"
#include "core/EnemyAttackEventArgs.h"
#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SpawnManager;
class EffectManager;
class AudioManager;
class UIManager;
class SingtonData;

class ShuijingManager : public engine::Behaviour {
public:
    // ---- Identity ----
    GameData::HeroType ht = GameData::HeroType::ZhuShui;
    GameData::NpcTp npt = GameData::NpcTp::zhuSj;

    // ---- Base state (one battle) ----
    int cry_lv = 1;
    int sj_life_begin = 0;
    int sj_life_now = 0;
    bool isgod = false;
    bool isdead = false;
    int soDunNum = 0;
    int price_upCry = 0;
    int priceZh_hero = 0;
    bool ifZhaoOneHero = false;
    int priceZh_ta = 0;
    bool ifZhaoOneTa = false;
    int CardID_1 = 0;
    int CardID_2 = 0;
    int CardID_3 = 0;
    int gong = 0;
    std::vector<BuffBean> lsBuff;
    std::vector<engine::Ref<engine::GameObject>> lsEffs;
    std::vector<engine::Ref<engine::GameObject>> hpList;
    engine::Vec3 hpMidPos;
    float deltLenth = 0.25f;
    std::string thisTag;

    // ---- Managers found at start ----
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<UIManager> ui_game;
    SingtonData* singlData = nullptr;

    // ---- Scene references ----
    engine::Ref<engine::GameObject> cry_mod_lv1, cry_mod_lv2, cry_mod_lv3, cry_mod_lv4;
    engine::Ref<engine::GameObject> cry_sc2_lv1, cry_sc2_lv2, cry_sc2_lv3, cry_sc2_lv4;
    engine::Ref<engine::GameObject> cry_jian;
    engine::Ref<engine::GameObject> cry_quan;
    engine::Ref<engine::GameObject> cry_up;
    engine::Ref<engine::GameObject> up_jian, lockup;
    engine::Ref<engine::GameObject> bingLogo1, bingLogo2, bingLogo3;
    engine::Ref<engine::GameObject> fazhen1, fazhen2, fazhen3, fazhen4;
    engine::Ref<engine::GameObject> youquan1, youquan2, youquan3, youquan4;
    engine::Ref<engine::GameObject> herologo1, herologo2;
    engine::Ref<engine::GameObject> lockzhen1, lockzhen2, lockzhen3, lockzhen4;
    engine::Prefab wuta1, mota1, wuta2, mota2;
    engine::Prefab wuta, mota;
    // Life-pip templates of chapter 1 and chapter 2, and the one in use.
    engine::Prefab hpImg1, hpImg2, hpImg;
    engine::Ref<engine::GameObject> scenObj1, scenObj2, nodeCry1, nodeCry2;
    engine::Ref<engine::GameObject> dunShuj, zhaoShuj, effJiasu, effFeng, shotDian;
    engine::Prefab dianMgr, HdianMgr;

    // ---- Attacks and crystal skills ----
    float gongRange = 26;
    float gongtimer = 0;
    float gong_cd = 2.5f;
    engine::Ref<engine::GameObject> targetObj;
    bool canHuo = false;
    int huoLv = 0;
    float huoTimer = 0;
    float huoCd = 2;
    bool canBo = false;
    int boLv = 0;
    float boTimer = 0;
    float boCd = 5;
    bool canLaser = false;
    int laserLv = 0;
    float shanTimer = 0;
    float shanCd = 2.5f;
    bool canDan = false;
    int danLv = 0;
    float danTimer = 0;
    float danCd = 1.2f;
    bool canHdian = false;
    int huodianlv = 0;
    float huoDTimer = 0;
    float huodianCd = 2.6f;
    bool canFeng = false;
    int fenglv = 0;
    float fengTimer = 8;
    float fengCd = 10;
    float dunTimer = 0;
    float quanTimer = 0;

    // ---- Hits, buffs, revive (ShuijingManager_life.cpp) ----
    void beDamaged(engine::GameObject* sender, const EnemyAttackEventArgs& e);
    void beDamaged(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& e);
    void handBuffs(BuffBean bf);
    void ReBorn();
    void initHpImg(int n);
    void upHpByLife(int now, int all);
    void upShowCry();
    void upShowBing();
    void godfortime();
    engine::Routine delGodNo();
    void addHp30();

    // ---- Taps, upgrade, summons and towers (ShuijingManager_build.cpp) ----
    // Acts on a press of the primary pointer at a screen point (the frame's tap
    // handling); returns false when the rest of the frame's work is skipped.
    bool handleTap(engine::Vec2 screen);
    void handlCryUp();
    void zhaohuanHero(float x, float y, float z, GameData::HeroType kind, int logoPos);
    void synBingCardData();
    engine::Routine HideQuan();
    engine::Routine HideQuan1();
    engine::Routine HideQuan2();
    engine::Routine HideQuan3();
    engine::Routine HideQuan4();
    engine::Routine delayHide(engine::Ref<engine::GameObject> obj, float t);
    engine::Routine delayShowTa(int which, int magic, engine::Vec3 pos);
    engine::Routine dlUptxt();

    // ---- Attacks, skills and perks (ShuijingManager_skills.cpp, _perks.cpp) ----
    void doBySanone(int id);
    engine::GameObject* findTarget();
    void autoAttack();
    void castHuo();
    void castBo();
    void castDan();
    void castDian();
    void castHdian();
    void castFeng();
    void castKill(engine::GameObject* target);
    void fengPulse();
    void quanPulse();
    void delAllCd();
    engine::Routine dlGong(engine::Ref<engine::GameObject> target);
    engine::Routine dlBo(float t);
    engine::Routine dlDan(engine::Ref<engine::GameObject> target, float t);
    engine::Routine dlDian(float t);
    engine::Routine dlHdian(float t);
    engine::Routine dlFeng();
    // A damage record of the crystal for a skill number.
    std::shared_ptr<AttackEventArgs> makeArgs(int skillId, int damage, bool toRight, engine::GameObject* target,
                                              int level) const;

    // ---- First battle's tutorial (ShuijingManager_teach.cpp) ----
    void teachShowCry();
    void teachUpCry();
    void teachFsShow();
    void teachFsZhao();
    void teachJjShow();
    void teachJjZhao();
    // Writes on each open circle the price of its next summon.
    void upCirclePrices();
    engine::Routine dlMainSk(int which);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void findManagers();
    void skillTimers();
    void ageBuffs();
    void defeat();
    engine::Routine deadLater();
    engine::Routine godEnd(float t);
    bool heroSummonAt(int circle, GameData::HeroType kind);
    void towerAt(int circle, bool magic);
    void openHeroRing(int circle);
    void openTowerRing(int circle);
    void stepUpgrade(engine::Vec3 effectPos, bool levelFourPart);
    GameData::HeroType teamSlot(int i) const;
    engine::GameObject* currentModel(int lv) const;
    static void setShown(const engine::Ref<engine::GameObject>& obj, bool on);
    static void setLabel(engine::GameObject* obj, const std::string& text);
    static void setLabels(engine::GameObject* obj, const std::string& text);
    static void setSprite(engine::GameObject* obj, const std::string& path);
    bool chapter2() const;

    // Calls into the neighbours (ShuijingManager_links.cpp).
    engine::GameObject* effect(int n, engine::Vec3 pos);
    engine::GameObject* effect2(int n, engine::Vec3 pos);
    engine::GameObject* buffMark(int n, engine::Vec3 pos);
    void sound(int n);
    void sound2(int n);
    void showBuzu();
    // The battle screen's pop-up saying why a tap was refused.
    void refuse(const std::string& why);
    void showDefeat();
    void shake();
    void heroesStand();
    void heroSkill(int which);
    void showTeach5();
    void knockBack(engine::GameObject* guai);
    // Living monsters on the field within `radius` of the crystal, in list order.
    std::vector<engine::GameObject*> liveGuaiNear(float radius) const;
    void slowGuai(engine::GameObject* guai, const BuffBean& bf);
    void hitGuai(engine::GameObject* guai, const std::shared_ptr<AttackEventArgs>& record);
    void setPortal(engine::GameObject* portal, GameData::HeroType kind, engine::Vec3 pos, int logoPos);
    void setShot(engine::GameObject* shot, engine::GameObject* target, const std::shared_ptr<AttackEventArgs>& record);
    void setHoming(engine::GameObject* shot, engine::GameObject* target,
                   const std::shared_ptr<AttackEventArgs>& record);
    void setWave(engine::GameObject* wave, engine::GameObject* target, const std::shared_ptr<AttackEventArgs>& record);
    void replayFeng();
    void cardIdsFromScreen();
    void showUpText();
    // Every online hero of class hero, in list order.
    std::vector<engine::GameObject*> onlineHeroes() const;
    void heroPerk(engine::GameObject* hero, int id);
};
