#pragma once
// The CommonSet service object (kept across scenes) and the static helpers that
// every subsystem uses: ranges and rectangles, angles, random draws, time stamps,
// text parsing, screen points, id maps, picture paths, record factories and
// stock counters.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/CardEventArgs.h"
#include "core/FatRect.h"
#include "core/GameEnums.h"
#include "core/HeroBasicMsg.h"
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Listeners.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

class HeroBase;
class HeroData;
class SingtonData;

class CommonSet : public engine::Behaviour {
public:
    // ---- Nested types (carried for completeness; nothing uses them) ----
    using HeroBasicMsg = GameData::HeroBasicMsg;
    struct skillMessage {
        std::string Message;
        int Skill_ID = 0;
        int Skill_by = 0;
        float Skill_range = 0;
        int Skill_damage = 0;
        engine::Vec3 Skill_pos;
        bool Skill_ToRight = false;
        void setValus() {}
    };
    enum class dirHero : std::int32_t { left = 0, right = 1, up = 2, down = 3 };

    // ---- The kept object ----
    static inline engine::Ref<CommonSet> Instance;
    SingtonData* sington = nullptr;
    std::vector<HeroBasicMsg> qishiList;
    // Never read.
    int sceneNum = 0;
    int roundNum = 0;
    int guaiWaveNum = 0;
    std::vector<engine::Ref<engine::GameObject>> thisWaveGuai;
    std::vector<engine::Ref<engine::GameObject>> nextWaveGuai;
    engine::Listeners<> OnAdLoadedEvent;
    int qishiLevel = 0;
    engine::Ref<engine::GameObject> s;
    int tesNUM = 0;
    // Advertising unit ids are account settings; none is built in.
    std::string kBannerAdID;
    std::string kInterstitialAdID;
    std::string kRWVideoAdID;

    // ---- Ranges and areas (only x and y count) ----
    static float GetDistance(engine::Vec3 a, engine::Vec3 b);
    static float GetDistance(float x1, float y1, float x2, float y2);
    // `from` moved toward `to` in the plane by at most `step` (exactly onto it
    // when closer), with z 0: the walking step of the units and falling objects.
    static engine::Vec3 stepToward(engine::Vec3 from, engine::Vec3 to, float step);
    static bool ifInRange(engine::Vec3 target, engine::Vec3 selfPos, bool isright, GameData::RangeType type,
                          float lent, float kuan);
    static bool ifInSeeRange(engine::Vec3 target, engine::Vec3 selfPos, bool isright, GameData::RangeType type,
                             float lent, float kuan);
    static bool allInScene(engine::Vec3 pos);
    static bool allInOutScene(engine::Vec3 pos);
    static bool inScene(engine::Vec3 pos);
    static bool inLeftScene(engine::Vec3 pos);
    static bool ifInFatRect(engine::Vec3 pos, float x1, float x2, float y1, float y2);
    static bool ifInFatRect(float x, float y, float x1, float x2, float y1, float y2);
    static bool ifInFatRect(engine::Vec3 pos, const FatRect& rect);
    static bool ifInRect(float x1, float x2, float y1, float y2, engine::Vec3 pos);
    // True when a corner of either rectangle lies strictly inside the other.
    static bool ifRectInter(float ax1, float ax2, float ay1, float ay2, float bx1, float bx2, float by1,
                            float by2);
    static FatRect getLsRect(engine::Vec3 pos);
    static FatRect getArect(engine::Vec3 pos, float lent, float heit);

    // ---- Angles and directions (degrees) ----
    static float VectorAngle(engine::Vec3 from, engine::Vec3 to);
    static float VectorAngle360(engine::Vec3 from, engine::Vec3 to);
    static float VectorAngle360(engine::Vec3 to);
    static float getAngle(engine::Vec3 mid, engine::Vec3 outer);
    static engine::Vec2 getDir(engine::Vec3 start, engine::Vec3 end);
    static float DirToAngle(engine::Vec3 dir);
    static engine::Vec2 AngleToDir(float ang);
    static float getRadians(float ang);
    static float tan(float ang);

    // ---- Random draws (the engine's one seedable source) ----
    static int getRandInt(int start, int end);
    static bool byPersent(int per);
    static int getRandIntOrfu(int start, int end);
    static engine::Vec2 getRandDir();
    static engine::Vec3 getRandDir3();
    static engine::Vec3 getRandV3();
    static engine::Vec3 getBornPosPao(float x1, float x2, float y1, float y2);
    template <class T>
    static void shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = getRandInt(0, count);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    // A seven-digit number of seven different digits 1 to 9.
    static int getRaCao();

    // ---- Time stamps: decimal Unix seconds of local wall time in standard time ----
    static std::string GetTimeStamp(const engine::DateTime& dt);
    static std::string GetTimeStamp();
    static engine::DateTime GetTime(std::string_view stamp);
    static engine::DateTime GetLcTime(std::string_view stamp);
    static std::chrono::milliseconds DateDiff2(const engine::DateTime& dt1, const engine::DateTime& dt2);
    static std::string DateStringFromNow(std::string_view dt);
    static std::string GetFormatTime(const engine::DateTime& dt, std::string_view Separator);

    // ---- Parsing and text ----
    static int strToInt(std::string_view str);
    static float strToFlo(std::string_view str);
    static std::vector<std::string> GetStrArray(std::string_view str);
    static std::vector<std::string> GetStrArrayBlank(std::string_view str);
    static std::vector<std::string> GetStrArray(std::string_view str, std::string_view speater, bool toLower);
    static bool dt2csv(const std::vector<std::vector<std::string>>& dt, const std::string& strFilePath,
                       const std::string& tableheader, const std::string& columname);

    // ---- Screen and interface points (main camera; interface space is screen pixels) ----
    // Throws std::runtime_error when the scene has no main camera.
    static engine::Vec2 WorldPointToScreenPoint(engine::Vec3 world);
    static engine::Vec2 WorldPointToScreenPoint(float x, float y, float z);
    static engine::Vec3 ScreenPointToWorldPoint(float x, float y, float planeZ);
    // True when an interface element that catches the pointer lies under the screen point,
    // or when one took a click in this frame (it may have closed on that click).
    static bool IsPointerOverInterface(float x, float y);
    static bool IsPointerOverGameObject(float x, float y) { return IsPointerOverInterface(x, y); }
    static engine::Vec2 UIPointToScreenPoint(engine::Vec3 world);
    static engine::Vec3 ScreenPointToUIPoint(engine::RectTransform* rt, float x, float y);
    static engine::Vec2 ScreenPointToUILocalPoint(engine::RectTransform* parentRT, float x, float y);

    // ---- Heroes ----
    static GameData::HeroType getHt(int tp);
    static bool ifThisHero(GameData::HeroType ht);
    static const std::string& GetHeroTag(GameData::HeroType ht);
    static GameData::HeroType GetHeroType(std::string_view tag);
    static engine::GameObject* heroObj(GameData::HeroType ht);
    static HeroBase* getHero(GameData::HeroType ht, std::string herTag);
    static const std::string& getHeroLogo(GameData::HeroType ht);
    static const std::string& getHeroLogo(GameData::HeroType ht, bool unlock);
    static const std::string& getChHeroLogo(GameData::HeroType ht);
    static const std::string& getHerCard(int tp);
    static std::string getSkLogo(GameData::HeroType ht, int sktp, bool unlock);
    static int getJinNum(int lv);
    static int getHerRank(GameData::HeroType ht);
    static int getHerCost(GameData::HeroType ht);
    static int getUpskPric(int sklv);

    // ---- Battle modes and level map ----
    static const std::string& getTitleMod(GameData::RoundMod mod);
    static const std::string& getTxtMod(GameData::RoundMod mod);
    // Empty for a number outside 1 to 6.
    static std::string cryLogo_on(int modID);
    static std::string cryLogo_off(int modID);

    // ---- Monsters ----
    static GameData::GuaiType getGtByInt(int num);
    static int getIdByGT(GameData::GuaiType gt);

    // ---- Cards ----
    static GameData::CardType cardType(int id);
    static GameData::HeroType getKpByID(int id);
    static int getIdByKapai(GameData::HeroType bt);
    static const std::string& getCardLogo(int id);
    // Empty for an id outside 1 to 19 (and, for shards, other than -1).
    static std::string getCdYesLg(int id);
    static std::string getCdNotLg(int id);
    static std::string getCdSpLogo(int id);
    static int carBuidGold(int id, int lv);
    static GameData::FashuType fashuType(int id);
    static GameData::TowerType towerType(int id);
    static int getCardCD(GameData::HeroType ht);
    static int getCardPrice(GameData::HeroType ht);
    static int getCardCD(int id);
    static int getCardPrice(int id);

    // ---- Buffs ----
    static GameData::BigBuffTp getBtp(int id);
    static GameData::CtrlType getCtrlTp(int id);
    static GameData::InsAboat getInsTp(int id);
    static GameData::BuffOther getOtherTp(int id);

    // ---- Equipment, materials, tasks and achievements ----
    static GameData::EquipType equipType(int id);
    static GameData::SuitType getSuit(int id);
    static std::string getEquipLogo(int id);
    static std::string getCaiLogo(int id);
    static std::string getFishLogo(int id);
    static const std::string& getCaiName(int id);
    static const std::string& getCaiDrop(int id);
    static const std::string& getJobShow(int id);
    static std::string getTxtJob(int id);
    static const std::string& getScoreShwo(int id);

    // ---- Stock in the save record (ids count from 1; an id without an entry throws) ----
    static int getEquipSata(int id);
    static int getCaidSata(int id);
    static void setEquipSata(int id, int num);
    static void setCaidSata(int id, int data);
    static void setEquipSataAdd(int id, int num);

    // ---- Goods, rewards and records ----
    static goodData getGood(int id, int scId, int count);
    static goodData getDropPer(int id, int scId, int count, int per);
    static int getNumByRd();
    static int paoID(int gold);
    static std::vector<int> getPaoCfg(int gold);
    static std::shared_ptr<AttackEventArgs> getNowArgs(int skill_ID, GameData::HeroType hType, HeroData* heroData,
                                                       float skill_range, int skill_damage, engine::Vec3 skill_pos,
                                                       bool skill_ToRight, std::string message,
                                                       engine::GameObject* target);
    static std::shared_ptr<CardEventArgs> GetCardEvent(int id, int lv, int damag, float per, engine::Vec3 pos);
    static void printExel(int id);

protected:
    void awake() override;
    void start() override;
};
