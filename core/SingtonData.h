#pragma once
// The state of the running game: the save record, the sixteen configuration
// tables, derived hero and card statistics, the battle being prepared or
// played and the battle-field rectangles. Created on first use and kept for
// the whole process.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CardDatObj.h"
#include "core/ExcelTable.h"
#include "core/FatRect.h"
#include "core/GameEnums.h"
#include "core/HeroData.h"
#include "core/HeroKind.h"
#include "core/SaveData.h"
#include "core/goodData.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Engine;
}
class SaveWriter;

class SingtonData {
public:
    // File name of the save record in the data folder, and of its backup.
    static constexpr std::string_view kSaveName = "saveDat1020.json";
    static constexpr std::string_view kBackupName = "saveDat1020.json.bak";

    // The instance, created and set up on the first call. The set-up runs before
    // the instance is published: a failure throws and leaves no instance behind.
    static SingtonData* getInstance();
    // Drops the instance (tests build a fresh one on a fresh engine).
    static void resetForTests();
    // Writes a pending save of the live instance, if any (scene loads, exit), and
    // waits for the background writes (at most kFlushLimit). False when a save is
    // still pending because the write failed or the wait ran out.
    static bool flushPending();
    static constexpr std::chrono::milliseconds kFlushLimit{5000};
    // Waits until the background writer is idle (readers of the file on disk).
    static void waitForWrites();
    // Notices shown to the player when the save file fails.
    static constexpr const char* kSaveFailedNotice = "存档写入失败，进度暂未保存，请检查存储空间";
    static constexpr const char* kSaveUnreadableNotice = "存档无法读取，已保留原文件；本次进度不会保存，请检查存储权限后重启游戏";
    // Followed by the full path of the damaged file kept aside.
    static constexpr const char* kSaveDamagedNotice = "存档已损坏，无法读取，游戏从头开始；损坏的存档保留在：";
    static constexpr const char* kSaveRestoredNotice = "存档已损坏，已从备份恢复进度";

    static inline SingtonData* singtonData = nullptr;
    // Full path of the save file, formed on first use.
    static inline std::string JsonPath;

    SingtonData(const SingtonData&) = delete;
    SingtonData& operator=(const SingtonData&) = delete;
    ~SingtonData();

    // ---- Fields, in declaration order ----
    bool ifPaoDouble = false;
    bool canGua = false;
    bool endVedio = false;
    bool canReborn = false;
    int selSoneNum = 0;
    bool iffish = false;
    bool ifUpCdTM = false;
    bool canHeroMove = true;
    float timescal = 1.2f;
    GameData::scType scType = GameData::scType::st_pad;
    FatRect sceneRect;
    FatRect warRect;
    FatRect bornRect;
    FatRect zuanBsRect;
    FatRect paoRect{200, 1800, 300, 900};
    FatRect paoBornRect{300, 1700, 350, 850};
    int bornGuai = 0;  // x of the monster entry point, tenths of a world unit
    int sceneNum = 1;
    int roundNum = 1;
    GameData::RoundMod roundMod = GameData::RoundMod::basic;
    GameData::EasyLv degree = GameData::EasyLv::com;
    bool ifNxHide = false;
    int nowWave = 1;
    int allWave = 4;
    int guaiNumWave = 0;
    int guaiDieNumWave = 0;
    bool ifGameNew = false;
    bool ifShowXianEff = false;
    bool ifBackRd = false;
    std::vector<GameData::HeroType> ls_hero_WtOn;
    std::vector<engine::Ref<engine::GameObject>> lsDanG;
    // Perks picked in this battle.
    bool soAddhp50 = false;
    bool sohpPer105 = false;
    bool soDamHp105 = false;
    bool soSjKill = false;
    bool soUpFang22 = false;
    bool soFKilGod102 = false;
    bool soFDunSj = false;
    bool soFJiansu = false;
    bool soGDieG20 = false;
    bool lockZhen1 = false;
    bool lockZhen2 = false;
    bool lockZhen3 = false;
    bool lockZhen4 = false;
    bool lockUpCry = false;
    engine::Ref<engine::GameObject> ta1;
    engine::Ref<engine::GameObject> ta2;
    int selHero = 0;
    int zhaoGold = 0;
    int douNum = 0;
    float soneDeTime = 0;
    std::vector<int> lsMod_sc1;
    std::vector<int> lsMod_sc2;
    int paoGold = 0;
    int paoZuan = 0;
    goodData paoGood;
    float guaTime = 0;
    std::vector<int> lsBdCfg;
    std::vector<int> lsBdCont;
    std::vector<goodData> lsDrop;
    std::vector<int> lsCardWtOnTemp;
    std::vector<SavedEqMsg> lsEquips;

    CardDatObj cardObj_1, cardObj_2, cardObj_3, cardObj_4, cardObj_5, cardObj_6, cardObj_7, cardObj_8,
        cardObj_9, cardObj_10, cardObj_11, cardObj_12, cardObj_13, cardObj_14, cardObj_15, cardObj_16,
        cardObj_17, cardObj_18, cardObj_19;

    SaveData mysaveData;

    ExcelTable heroConfigDic;
    ExcelTable stsDataDic;
    ExcelTable skillDataDic;
    ExcelTable shopConfigDic;
    ExcelTable languageConfigDic;
    ExcelTable sanOneDataDic;
    ExcelTable roundCfgDic;
    ExcelTable roundDataDic;
    ExcelTable guaiDataDic;
    ExcelTable kapaiDataDic;
    ExcelTable CardDataDic;
    ExcelTable shopDayData;
    ExcelTable paoCfgDic;
    ExcelTable qianDaoDic;
    ExcelTable EquipsDataDic;
    ExcelTable UpGoldDataDic;

    // Battle rectangles edge by edge.
    float warRect_x1() const { return warRect.x1; }
    float warRect_x2() const { return warRect.x2; }
    float warRect_y1() const { return warRect.y1; }
    float warRect_y2() const { return warRect.y2; }
    float sceneRect_x1() const { return sceneRect.x1; }
    float sceneRect_x2() const { return sceneRect.x2; }
    float sceneRect_y1() const { return sceneRect.y1; }
    float sceneRect_y2() const { return sceneRect.y2; }

    // ---- Save file (SingtonData_save.cpp) ----
    // The record changed: the whole record reaches the file at the end of the
    // frame (or at the next flush), written once however often this is called.
    void SaveMyData();
    // Writes the record now if it changed since the last write, after the
    // background writes; false when the write failed (the record stays pending).
    bool flushSave();
    // The end of a frame: a copy of a changed record is handed to the writer
    // thread, which serialises and writes it. Before a scene change, while the
    // game is paused and when the window lost the focus it is written at once.
    void handOverSave();
    // The record changed and is not handed to the writer yet.
    bool savePending() const { return saveDirty_; }
    void LoadMyData();
    // Brings the values of the loaded record that index the tables (levels,
    // equipped pieces, card and hero ids) into their ranges (SingtonData_ranges.cpp).
    void keepSavedValuesInRange();
    void InitMyData();
    void upAddData();
    // Back to the start of the game; the daily reset inside uses `netTime`.
    void ResetData(const engine::DateTime& netTime);

    // ---- Tables (SingtonData_tables.cpp) ----
    void LoadConfiguration();
    const std::string& getRdCfgData(int id, std::string_view key) const;
    const std::string& getRdData(int id, std::string_view key) const;
    const std::string& getRdData(int id, int which) const;
    const std::string& getSanOneData(int id, std::string_view key) const;
    const std::string& getStsData(int id, std::string_view key) const;
    const std::string& getStsData(int id, int which) const;
    const std::string& getSkillData(GameData::HeroType ht, int sk_lv, int sk_type, std::string_view key) const;
    const std::string& getSkillData(GameData::HeroType ht, int sk_lv, int sk_type, int which) const;
    const std::string& getCardData(int id, std::string_view key) const;
    const std::string& getCardData(int id, int which) const;
    const std::string& getGuaiData(int id, std::string_view key) const;
    const std::string& getGuaiData(int id, int which) const;
    const std::string& getPaoData(int id, std::string_view key) const;
    const std::string& getPaoData(int id, int which) const;
    const std::string& getQianData(int id, std::string_view key) const;
    const std::string& getQianData(int id, int which) const;
    const std::string& getEquipData(int id, std::string_view key) const;
    const std::string& getEquipData(int id, int which) const;
    const std::string& getShopDData(int id, std::string_view key) const;
    const std::string& getShopDData(int id, int which) const;
    int getUpGold(int lv) const;
    // Bubble counts for an idle-gold amount: "jin5" ... "jin1".
    std::vector<int> lsPao(int gold) const;
    static int skillBase(GameData::HeroType ht);

    // ---- Battle state (SingtonData_battle.cpp) ----
    void initScreenData();
    void initScreenData(int screenWidth, int screenHeight);
    void reInitGameData(int scNum, int rdNum, GameData::RoundMod rdMod);
    void backToRoundAfter();
    void initDataRd1();
    GameData::HeroType getRankHt(GameData::HeroType now, int rank) const;
    void addDanG(engine::GameObject* dan);
    int getUnlockHeroNum() const;
    int getCardUnlockNum() const;
    void huanCfgCd(int id1, int id2);
    void firstChek() {}
    void setSkillValue(int /*lv*/, int /*type*/, GameData::HeroType /*ht*/) {}
    bool ifUpShopDay(const engine::DateTime& /*lastTm*/, const engine::DateTime& /*time6*/) const { return false; }
    std::string GetLanguage() const;
    std::string GetCountry() const;
    int getIns_of_sv_hero(int rank, GameData::HeroType ht);
    bool getIns_of_sv_hero(int rank, GameData::HeroType ht, bool tof);

    // ---- Derived statistics (SingtonData_stats.cpp) ----
    // The statistics of a kind; throws std::out_of_range for a kind without a row.
    HeroData& heroData(GameData::HeroType ht);
    const HeroData& heroData(GameData::HeroType ht) const;
    // The statistics of a kind; the knight's for a kind without a row.
    HeroData* dataObj(GameData::HeroType ht);
    SavedHeroMsg* s_dataObj(GameData::HeroType ht);
    int getHeroLv(GameData::HeroType ht);
    int getHeroStar(GameData::HeroType ht);
    static int heroRowBase(GameData::HeroType ht);
    const std::string& getData(int level, GameData::HeroType ht, std::string_view key) const;
    int getHeroIns(int level, GameData::HeroType ht, std::string_view ins, std::string_view ins_add) const;
    int getHeroIns(int level, GameData::HeroType ht, std::string_view ins) const;
    void setHeroIns(int lv, GameData::HeroType ht);
    void setEquipValue(int id, int eqType, GameData::HeroType ht);
    void setEqSuit(int idWq, int idFj, int idSp, GameData::HeroType ht);
    void hesuanHero(GameData::HeroType ht);
    void initDataStart();
    CardDatObj* card_Obj(int id);
    SavedCardMsg* sCardObj(int id);
    std::string getCardData(int id, int lv, int which) const;
    void setCardIns(int id, int lv);

    // ---- Daily reset, tasks and achievements (SingtonData_daily.cpp) ----
    // The day boundary of a network time: 06:00 of its day, or of the day
    // before when the hour is below 6. False when it cannot be formed (no
    // network time has arrived yet).
    static bool dayBoundary(const engine::DateTime& netTime, engine::DateTime& boundary);
    // The global daily reset. False, changing nothing, while no network time
    // has arrived (netTime still the minimum date).
    bool upDataByDay1(const engine::DateTime& netTime);
    void retSetJobData();
    void iniScoreDt();
    void upJobFishData(int id);
    void upJobFishData(int id, int cout);
    void upScoreDt(int id);
    void upScoreDtO(int id);
    jobData* getJobDt(int id);
    scoreData* getScoreDt(int id);
    void reRankJobDt();
    void reRankJobDt(bool top, int rank);

private:
    SingtonData() = default;
    void setUp();
    void resetBattleStart();
    void resetPerks();
    void watchFrames();
    bool writeNow();
    SaveWriter& writer();
    // Outcomes of background writes: a failed one leaves the record pending.
    void collectWrites();
    bool writeFailed(const std::string& why);
    void showSaveNotice(const std::string& text);
    // Damaged: the file reads but holds no record. Failed: it cannot be read at all.
    enum class ReadResult { Ok, Damaged, Failed };
    ReadResult readRecord(std::string_view name, SaveData& out);
    // A file that could not be read stays untouched: no write for the rest of the run.
    void keepUnreadable(std::string_view name);
    // Renames a damaged file to the first free NAME.badN and returns that name.
    std::string setAside(std::string_view name);
    int tableInt(const ExcelTable& table, int row, std::string_view key) const;
    // Key of CardData column number 1 to 24; nullptr otherwise.
    static const char* cardColumn(int which);

    static inline std::unique_ptr<SingtonData> instance_;
    static inline bool creating_ = false;

    // The statistics of every hero row, by row.
    std::vector<HeroData> heroData_ = std::vector<HeroData>(heroKinds().size());
    bool settingUp_ = false;
    bool saveDirty_ = false;
    std::unique_ptr<SaveWriter> writer_;
    bool writeFailing_ = false;  // the last write failed (logged and shown once)
    bool writesBlocked_ = false; // a save file could not be read: never write over it
    engine::Engine* hookedEngine_ = nullptr;
};
