#pragma once
// The wave director of one battle: waves and formations, the live monster and
// hero lists that every fighting unit searches, next wave, victory, soldiers,
// and the hub that turns hero skill events into hits.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/GuaiCfgBean.h"
#include "battle/SkillCall.h"
#include "core/AttackEventArgs.h"
#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class UIManager;
class EffectManager;
class AudioManager;
class SingtonData;

class SpawnManager : public engine::Behaviour {
public:
    // An entry of the live monster list.
    struct GuaiStruct {
        engine::Ref<engine::GameObject> obj;
        int guiaType = 0;  // GameData::GuaiType
        void setValue(engine::GameObject* o, int type) {
            obj = o;
            guiaType = type;
        }
    };
    // An entry of the hero and soldier lists.
    struct HeroStruct {
        engine::Ref<engine::GameObject> obj;
        int heroType = 0;  // GameData::HeroType
        void setValue(engine::GameObject* o, int type) {
            obj = o;
            heroType = type;
        }
    };

    // ---- Fields, in declaration order ----
    engine::Ref<UIManager> ui_m;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<AudioManager> audio_m;
    // The template of each hero kind made on the field.
    std::map<GameData::HeroType, engine::Prefab> heroTemplates;
    // Objects made by hero skills.
    engine::Prefab xiaolong, jianqi, mini_dl, longjuan, huixuan, dan_xl;
    int l = 0;
    std::string heroTag;
    engine::Ref<engine::GameObject> cm;
    // Soldiers.
    engine::Prefab bing_jian, bing_qiang, bing_yeman, bing_gong, bing_mofa, bing_juren;
    // Monsters (slmLvsup, renmaA and renmaB are never instantiated).
    engine::Prefab slHuang, slHuang_xiao, slHuang_big, slHuang_sup, slmRed, slmRedxiao, slmRedbig, slmRedsup,
        slmLv, slmLvxiao, slmLvbig, slmLvsup, bianfu, bianfuShi, bianfuTou, bianfuBig, huoqiu, danmu, danmuTou,
        fengmo, spider, redChao, huoqiuJu, huoqiuHei, bianfuTu, sishen, sishenGu, huomoFire, huomoGong,
        huomoXue, zuandiLser, zuandi, zuandiGai, renmaA, renmaB, FengJuRen, fengjrDun, bossFeng, bossZuan;
    engine::Prefab xuetiao;  // not used

    // One row per monster kind the director holds a template for.
    struct MonsterSlot {
        GameData::GuaiType kind;
        engine::Prefab SpawnManager::*field;
        const char* name;        // the object name of its monsters made by a wave
        bool wave = true;        // sent by the wave tables
        char born = 'A';         // where a wave brings it in
        bool formation = true;   // stands in its group's formation
    };
    static std::span<const MonsterSlot> monsterSlots();
    SingtonData* singData = nullptr;
    float nearSkillRange = 0;
    std::vector<engine::Ref<engine::GameObject>> tempList;
    std::vector<GuaiCfgBean> guaiCfgLs;
    GuaiStruct guaiStru;
    HeroStruct heroStru;
    std::vector<GuaiStruct> guaiStructList;
    std::vector<GuaiStruct> heroStructList;  // never filled
    std::vector<HeroStruct> heroListOnline;
    std::vector<HeroStruct> heroListOffline;
    int guaiStrSize = 0;
    int onlineSize = 0;
    int testInt = 0;

    // ---- Waves and formations (SpawnManager_waves.cpp) ----
    void startGuaiUp();
    void initGuaiList(int sceneNum, int roundNum, int waveNum);
    void GuaiMaker();
    void GuaiMkLie();
    void ne1Start();
    engine::Routine createEnyms(int gtInt, int gNum, int zhen, float delay);
    engine::Routine createEnyms();
    void setPosByZhen(int zhen);
    void shuffle(std::vector<engine::Vec3>& list);
    engine::Vec3 getRandomBornPos2();
    engine::Vec3 getRandomBornMid();
    engine::Vec3 getRandomBornFar();
    engine::Vec3 getRandomBornFarFar();
    void CreateSlots(const engine::Prefab& tmpl, int n, float x, float y, float z);
    float distanOfTwoPos(engine::Vec3 a, engine::Vec3 b) const;
    void testAddGuai(int scene, int round, int wave);

    // ---- Heroes at battle start (SpawnManager_heroes.cpp) ----
    void initHeros();
    void initHerosByCfg();
    engine::Routine delaySelHero();
    void zhaohuanHero(float x, float y, float z, GameData::HeroType ht, int logoPos, bool ifsel);
    engine::Routine delayShowTch61();

    // ---- Kills, next wave, victory (SpawnManager_flow.cpp) ----
    void removeDeathGuai(engine::GameObject* obj);
    // After a kill: the next-wave button, the next wave or victory.
    void checkWaveEnd();
    void OnClickNX();
    engine::Routine delaySanone(float t);
    engine::Routine showSuccDelay(float t);
    // After a revive: the victory may start again, at once when the last wave
    // is already cleared.
    void reArmVictory();

    // ---- Monsters added in mid-battle (SpawnManager_extra.cpp) ----
    void addBfShi(int kind, float x, float y, float z);
    void addTwoSlm(int kind, float x, float y, float z);
    void zhaoSpider(float x, float y, float z);
    void BosszhaoSpider(float x, float y, float z);
    engine::Routine creatSpider(float delay, int slot, engine::Vec3 start);
    void addSpider(float x, float y, float z);
    void dunJuChange(int guiaID, engine::Vec3 pos, double lfAll, double lfNow);

    // ---- Soldiers and the live hero list (SpawnManager_units.cpp) ----
    engine::GameObject* createBing(GameData::HeroType kind);
    void onLineCfgHero();
    void reMoveHeroLs(int id);
    void reAddHeroInLs1(engine::GameObject* obj, GameData::HeroType kind);
    bool ifInGuaiLs(int id) const;
    void CtrlHeroStand();
    void OffAllHero();
    void OnSuc();
    void selectHero(GameData::HeroType kind);
    void noSelAllHero();
    void handleReceMessage(const GuaiStruct& entry, engine::GameObject* sender, const AttackEventArgs& record);

    // ---- Hero skill effects (SpawnManager_skills.cpp) ----
    void receiveSkillMessage(engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& record);
    void receiveSkillMessage(engine::GameObject* sender, const AttackEventArgs& record);
    engine::Routine zhaohuan_dl(std::shared_ptr<AttackEventArgs> record, engine::Vec3 point, float t);
    engine::Vec3 getPosRd(engine::Vec3 point);

    // The next-wave button "Canvas/PanelTop/ButtonNX", looked up at set-up.
    engine::GameObject* nextWaveButton() const { return btnNX_.get(); }

    // The heroes' main skills in the skill hub; the hero rows point at them.
    void knightSkill(const SkillCall& c);
    void earthDragonSkill(const SkillCall& c);
    void skyDragonSkill(const SkillCall& c);
    void ironGiantSkill(const SkillCall& c);
    void lancerSkill(const SkillCall& c);
    void mageSkill(const SkillCall& c);
    void heavySwordSkill(const SkillCall& c);

protected:
    void awake() override;
    void start() override;

private:
    void findManagers();
    void showNX(bool on);
    // Creates one monster of a kind from its template at a point, sets it up
    // and enters it in the live list.
    engine::GameObject* makeGuai(const engine::Prefab& tmpl, const std::string& name, engine::Vec3 pos,
                                 GameData::GuaiType kind);
    // Template, birth point letter ('A' to 'D') and placement of a wave kind;
    // nullptr when waves do not create the kind.
    const engine::Prefab* waveTemplate(GameData::GuaiType kind, char& born, bool& formation) const;
    bool firstBattle() const;

    // Skill hub steps (SpawnManager_skills.cpp).
    void littleDragonSkill(const SkillCall& c);
    int hitArea(engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& e, engine::Vec3 anchor,
                bool circle, float len, float half, int limit, bool liveInScene = false);
    void mageHeal(int lv);
    void miniDragons(const std::shared_ptr<AttackEventArgs>& e);
    void launchDanXl(const std::shared_ptr<AttackEventArgs>& e, engine::Vec3 at, engine::Vec2 dir, bool mirrored);
    void heavySlashShards(engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& e);
    void launchLongjuan(const std::shared_ptr<AttackEventArgs>& e);
    void summonXiaolong(engine::Vec3 at, int lv);
    void launchHuixuan(const std::shared_ptr<AttackEventArgs>& e);
    engine::GameObject* skillObject(const engine::Prefab& tmpl, engine::Vec3 at);

    // Calls into the neighbours (SpawnManager_link*.cpp).
    void findUi();
    void findEffects();
    void findAudio();
    bool knightFighting() const;
    void uiReviveSlot(GameData::HeroType ht, int slot);
    void uiHeroOn(GameData::HeroType ht, int slot);
    void setUpGuai(engine::GameObject* go, GameData::GuaiType kind);
    void prepareOfflineHero(engine::GameObject* hero);
    void subscribeSkills(engine::GameObject* unit);
    void setNeighbourLogos(GameData::HeroType kind);
    void openPortal(engine::Vec3 p, GameData::HeroType ht, int logoPos, bool ifsel);
    // Opens the placement lesson; false when the scene holds no lesson there
    // (the battle must then not be paused behind an empty panel).
    bool uiShowTchNe61();
    void uiShowTeach1();
    void uiUpdateNum(int kind);
    void uiTutorialWave(int wave);
    void uiDelayShowSanOne();
    void uiShowSuccess();
    void shakeCamera();
    bool crystalLost() const;
    // While the crystal has fallen the waves wait; a revive goes on from there.
    engine::Routine holdWaves();
    void setUpBing(engine::GameObject* go, GameData::HeroType kind);
    void throwSlm(engine::GameObject* go, engine::Vec3 p, bool second);
    void setGuaiLife(engine::GameObject* go, double lfAll, double lfNow);
    void reviveHero(engine::GameObject* go, GameData::HeroType ht, int slot);
    bool heroSelected(engine::GameObject* go) const;
    void setHeroState(engine::GameObject* go, int state);
    void setHeroOnline(engine::GameObject* go, bool on);
    void holdGuai(engine::GameObject* go);
    void sendHeroMsg(engine::GameObject* go, int msg);
    void hitGuai(engine::GameObject* guai, engine::GameObject* sender, const AttackEventArgs& record);
    void heroAddFang(engine::GameObject* go, float amount, float seconds, bool healChance);
    void heroAddGong(engine::GameObject* go, float amount, float seconds);
    void heroTodoByType(engine::GameObject* go, int msgID, int lv);
    // False for soldiers and units off the field.
    bool heroLifeRatio(engine::GameObject* go, double& ratio) const;
    // Speed and record of a blade (sword wave, mini dragon, tornado, spinning blade).
    void setBlade(engine::GameObject* go, float speed, const std::shared_ptr<AttackEventArgs>& e);
    void setBladeStart(engine::GameObject* go, engine::Vec3 start);
    // A new little dragon: online, its life time and level, its skill event subscribed.
    void setUpXiaolong(engine::GameObject* go, int lv);
    void setQiZj(engine::GameObject* go, engine::Vec2 dir, const std::shared_ptr<AttackEventArgs>& e);
    void hitGuai(engine::GameObject* guai, engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& record);

    engine::Ref<engine::GameObject> btnNX_;
    bool victoryStarted_ = false;
    bool wavesHeld_ = false;
};
