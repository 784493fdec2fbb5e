#pragma once
// The whole progress of the player, saved as one JSON object with the fields in
// declaration order and the hero records, one per hero row, after lsQian. Gold, diamonds and skill stones are kept masked: the
// balance is the stored value XOR a random mask kept beside it.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "core/HeroKind.h"
#include "core/QiyData.h"
#include "core/SavedCardMsg.h"
#include "core/SavedEqMsg.h"
#include "core/SavedHeroMsg.h"
#include "core/goodData.h"
#include "core/jobData.h"
#include "core/scoreData.h"

// A save text that cannot be read as a record.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveData {
public:
    int crystlNum = 0;
    int boxYaoshi = 0;
    int xingNum = 0;
    bool hideLeftLogo = false;
    std::string timeDataDay;
    bool agreeRulse = false;
    bool sayGood = false;
    bool sayNx10 = false;
    bool sayNx15 = false;
    bool sayNx25 = false;
    int hiedGold = 0;
    int caoGold = 0;
    float paoPer = 0.0f;
    int hiedSkup = 0;
    int caoSkup = 0;
    int hiedZuan = 0;
    int caoZuan = 0;
    std::string justGo;
    std::string justZu;
    std::string justSk;
    std::vector<int> lsEroCfg;
    std::vector<int> libao1;
    std::vector<int> libao2;
    std::vector<int> libao3;
    std::vector<int> libao4;
    std::vector<int> libao5;
    int perUpNum = 0;
    int saoNum = 0;
    std::string timePaoLast;
    std::string timeUpPao;
    QiyData qySaoVd;
    QiyData qyFresh;
    QiyData qyZuan;
    QiyData qyWu;
    QiyData qygao;
    QiyData qyshop;
    std::string timeQiyuan;
    int timeGao = 0;
    int luckGold = 0;
    std::string timeDayJob;
    std::string timeDayTz;
    std::string timeZhiUp;
    std::string timeZhiGet;
    int zhiCd = 0;
    int numGetZhi = 0;
    bool ifZhiCd = false;
    std::vector<goodData> lsGoods;
    std::string timeFish;
    int fishOnNum = 0;
    int ownFish = 0;
    std::string timeAdboxji;
    std::string timeShopDay;
    std::string timeBoxJili;
    bool ifShenCd = false;
    int boxJlLeft = 0;
    int boxLanTm = 0;
    int boxZuanTm = 0;
    int boxShenTm = 0;
    std::vector<goodData> lsDayGoods;
    std::vector<jobData> lsJobs;
    std::vector<scoreData> lsScore;
    bool ifUpShopDay = false;
    bool ifHaveFail = false;
    bool ifTchQiyuan = false;
    bool canPlayEffect = false;
    bool canPlayBGM = false;
    bool haveTchSped = false;
    bool ifTchNe1 = false;
    bool ifTchNe2 = false;
    bool ifTchNe3 = false;
    bool ifTchNe4 = false;
    bool ifTchNe5 = false;
    bool ifTchNe6 = false;
    bool ifTchNe7 = false;
    bool ifTchNe8 = false;
    bool ifTeach3 = false;
    bool ifTeach7 = false;
    bool ifTeach8 = false;
    bool ifTeach9 = false;
    bool ifTeach10 = false;
    bool ifTeach11 = false;
    bool ifTeach12 = false;
    bool ifTchPao = false;
    bool ifTeachBatl = false;
    bool ifTeachCfgHero = false;
    bool ifTeachCard1 = false;
    bool ifTchCfgHer3 = false;
    bool ifFst_zhao = false;
    int curRoundNum = 0;
    int LaseRoundNum = 0;
    int lastEasyLv = 0;
    int unlock_sc1_lv1 = 0;
    std::vector<int> unlock_sc1_lv2;
    std::vector<int> unlock_sc1_lv3;
    int unlock_sc2_lv1 = 0;
    std::vector<int> unlock_sc2_lv2;
    std::vector<int> unlock_sc2_lv3;
    int unlock_sc3_lv1 = 0;
    bool ifPassCom_1 = false;
    bool ifPassCom_2 = false;
    bool ifPassCom_3 = false;
    int stateTz1 = 0;
    int stateTz2 = 0;
    int stateTz3 = 0;
    int stateTz4 = 0;
    int degreeTz1 = 0;
    int degreeTz2 = 0;
    int degreeTz3 = 0;
    int degreeTz4 = 0;
    bool heroTypeLeft = false;
    bool bingTypeLeft = false;
    bool ifFirstUpcry = false;
    std::vector<int> lsDropCai;
    std::vector<int> lsEquip;
    std::vector<SavedEqMsg> lsEquips;
    std::vector<int> lsEqAbid;
    std::vector<int> lsHandCardCfg;
    std::vector<int> lsUnlockCard;
    std::vector<GameData::HeroType> lsHandHeroCfg;
    std::vector<GameData::HeroType> lsUnlockHero;
    bool lockPosBd3 = false;
    bool lockPosBd4 = false;
    bool lockPosBd5 = false;
    bool lockPosMod1 = false;
    bool ifOpenQian = false;
    std::string timeQianOne;
    std::vector<int> lsQian;
    SavedCardMsg scardMsg1;
    SavedCardMsg scardMsg2;
    SavedCardMsg scardMsg3;
    SavedCardMsg scardMsg4;
    SavedCardMsg scardMsg5;
    SavedCardMsg scardMsg6;
    SavedCardMsg scardMsg7;
    SavedCardMsg scardMsg8;
    SavedCardMsg scardMsg9;
    SavedCardMsg scardMsg10;
    SavedCardMsg scardMsg11;
    SavedCardMsg scardMsg12;
    SavedCardMsg scardMsg13;
    SavedCardMsg scardMsg14;
    SavedCardMsg scardMsg15;
    SavedCardMsg scardMsg16;
    SavedCardMsg scardMsg17;
    SavedCardMsg scardMsg18;
    SavedCardMsg scardMsg19;
    // Card slots opened on the pre-battle panel (bought), filled or not; the
    // hand's own count opens as many.
    int numCardSlot = 0;
    // Equipment pieces forged at least once, by id, in the order first forged.
    std::vector<int> lsZhuzao;

    // Balances.
    int getGold() const { return hiedGold ^ caoGold; }
    int getZuan() const { return hiedZuan ^ caoZuan; }
    int getSkup() const { return hiedSkup ^ caoSkup; }
    // Signed change of a balance, stored under a fresh mask.
    void setGold(int delta);
    void setZuan(int delta);
    void setSkup(int delta);
    // Sets a balance; `how` is not used.
    void setGold(int value, int how);
    void setZuan(int value, int how);
    void setSkup(int value, int how);

    // The record of a new player, tasks and achievements included.
    static SaveData newPlayer();
    // Parts of the new-player record, also used to repair older files.
    static SavedHeroMsg newHeroMsg(GameData::HeroType ht);
    static SavedCardMsg newCardMsg(int id);
    static QiyData newQiy(int numMax, int cd);
    static std::vector<jobData> newJobs();
    static std::vector<scoreData> newScores();
    // Zero balances, each under a fresh mask.
    void zeroCurrencies();
    // Every level shut but the first of chapter 1; no chapter passed.
    void lockLevels();
    // A new player's tutorial and sound flags.
    void newPlayerFlags();

    // The saved hero record of a kind; throws std::out_of_range for a kind without a row.
    SavedHeroMsg& hero(GameData::HeroType ht);
    const SavedHeroMsg& hero(GameData::HeroType ht) const;
    // The saved hero record of a kind (nullptr for a kind without one) and the
    // saved card record of an id 1 to 19 (nullptr otherwise).
    SavedHeroMsg* heroMsg(GameData::HeroType ht);
    const SavedHeroMsg* heroMsg(GameData::HeroType ht) const;
    SavedCardMsg* cardMsg(int id);
    const SavedCardMsg* cardMsg(int id) const;

    // JSON text of the whole record.
    std::string toJson() const;
    // Parses a save text. Absent fields keep their zero values, except lists and
    // nested records whose absence would break later reads: those get the
    // new-player values. Throws SaveFormatError on text that is not a record.
    static SaveData fromJson(std::string_view text);

    // Visits every field in file order: f("name", field).
    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("crystlNum", s.crystlNum);
        f("boxYaoshi", s.boxYaoshi);
        f("xingNum", s.xingNum);
        f("hideLeftLogo", s.hideLeftLogo);
        f("timeDataDay", s.timeDataDay);
        f("agreeRulse", s.agreeRulse);
        f("sayGood", s.sayGood);
        f("sayNx10", s.sayNx10);
        f("sayNx15", s.sayNx15);
        f("sayNx25", s.sayNx25);
        f("hiedGold", s.hiedGold);
        f("caoGold", s.caoGold);
        f("paoPer", s.paoPer);
        f("hiedSkup", s.hiedSkup);
        f("caoSkup", s.caoSkup);
        f("hiedZuan", s.hiedZuan);
        f("caoZuan", s.caoZuan);
        f("justGo", s.justGo);
        f("justZu", s.justZu);
        f("justSk", s.justSk);
        f("lsEroCfg", s.lsEroCfg);
        f("libao1", s.libao1);
        f("libao2", s.libao2);
        f("libao3", s.libao3);
        f("libao4", s.libao4);
        f("libao5", s.libao5);
        f("perUpNum", s.perUpNum);
        f("saoNum", s.saoNum);
        f("timePaoLast", s.timePaoLast);
        f("timeUpPao", s.timeUpPao);
        f("qySaoVd", s.qySaoVd);
        f("qyFresh", s.qyFresh);
        f("qyZuan", s.qyZuan);
        f("qyWu", s.qyWu);
        f("qygao", s.qygao);
        f("qyshop", s.qyshop);
        f("timeQiyuan", s.timeQiyuan);
        f("timeGao", s.timeGao);
        f("luckGold", s.luckGold);
        f("timeDayJob", s.timeDayJob);
        f("timeDayTz", s.timeDayTz);
        f("timeZhiUp", s.timeZhiUp);
        f("timeZhiGet", s.timeZhiGet);
        f("zhiCd", s.zhiCd);
        f("numGetZhi", s.numGetZhi);
        f("ifZhiCd", s.ifZhiCd);
        f("lsGoods", s.lsGoods);
        f("timeFish", s.timeFish);
        f("fishOnNum", s.fishOnNum);
        f("ownFish", s.ownFish);
        f("timeAdboxji", s.timeAdboxji);
        f("timeShopDay", s.timeShopDay);
        f("timeBoxJili", s.timeBoxJili);
        f("ifShenCd", s.ifShenCd);
        f("boxJlLeft", s.boxJlLeft);
        f("boxLanTm", s.boxLanTm);
        f("boxZuanTm", s.boxZuanTm);
        f("boxShenTm", s.boxShenTm);
        f("lsDayGoods", s.lsDayGoods);
        f("lsJobs", s.lsJobs);
        f("lsScore", s.lsScore);
        f("ifUpShopDay", s.ifUpShopDay);
        f("ifHaveFail", s.ifHaveFail);
        f("ifTchQiyuan", s.ifTchQiyuan);
        f("canPlayEffect", s.canPlayEffect);
        f("canPlayBGM", s.canPlayBGM);
        f("haveTchSped", s.haveTchSped);
        f("ifTchNe1", s.ifTchNe1);
        f("ifTchNe2", s.ifTchNe2);
        f("ifTchNe3", s.ifTchNe3);
        f("ifTchNe4", s.ifTchNe4);
        f("ifTchNe5", s.ifTchNe5);
        f("ifTchNe6", s.ifTchNe6);
        f("ifTchNe7", s.ifTchNe7);
        f("ifTchNe8", s.ifTchNe8);
        f("ifTeach3", s.ifTeach3);
        f("ifTeach7", s.ifTeach7);
        f("ifTeach8", s.ifTeach8);
        f("ifTeach9", s.ifTeach9);
        f("ifTeach10", s.ifTeach10);
        f("ifTeach11", s.ifTeach11);
        f("ifTeach12", s.ifTeach12);
        f("ifTchPao", s.ifTchPao);
        f("ifTeachBatl", s.ifTeachBatl);
        f("ifTeachCfgHero", s.ifTeachCfgHero);
        f("ifTeachCard1", s.ifTeachCard1);
        f("ifTchCfgHer3", s.ifTchCfgHer3);
        f("ifFst_zhao", s.ifFst_zhao);
        f("curRoundNum", s.curRoundNum);
        f("LaseRoundNum", s.LaseRoundNum);
        f("lastEasyLv", s.lastEasyLv);
        f("unlock_sc1_lv1", s.unlock_sc1_lv1);
        f("unlock_sc1_lv2", s.unlock_sc1_lv2);
        f("unlock_sc1_lv3", s.unlock_sc1_lv3);
        f("unlock_sc2_lv1", s.unlock_sc2_lv1);
        f("unlock_sc2_lv2", s.unlock_sc2_lv2);
        f("unlock_sc2_lv3", s.unlock_sc2_lv3);
        f("unlock_sc3_lv1", s.unlock_sc3_lv1);
        f("ifPassCom_1", s.ifPassCom_1);
        f("ifPassCom_2", s.ifPassCom_2);
        f("ifPassCom_3", s.ifPassCom_3);
        f("stateTz1", s.stateTz1);
        f("stateTz2", s.stateTz2);
        f("stateTz3", s.stateTz3);
        f("stateTz4", s.stateTz4);
        f("degreeTz1", s.degreeTz1);
        f("degreeTz2", s.degreeTz2);
        f("degreeTz3", s.degreeTz3);
        f("degreeTz4", s.degreeTz4);
        f("heroTypeLeft", s.heroTypeLeft);
        f("bingTypeLeft", s.bingTypeLeft);
        f("ifFirstUpcry", s.ifFirstUpcry);
        f("lsDropCai", s.lsDropCai);
        f("lsEquip", s.lsEquip);
        f("lsEquips", s.lsEquips);
        f("lsEqAbid", s.lsEqAbid);
        f("lsHandCardCfg", s.lsHandCardCfg);
        f("lsUnlockCard", s.lsUnlockCard);
        f("lsHandHeroCfg", s.lsHandHeroCfg);
        f("lsUnlockHero", s.lsUnlockHero);
        f("lockPosBd3", s.lockPosBd3);
        f("lockPosBd4", s.lockPosBd4);
        f("lockPosBd5", s.lockPosBd5);
        f("lockPosMod1", s.lockPosMod1);
        f("ifOpenQian", s.ifOpenQian);
        f("timeQianOne", s.timeQianOne);
        f("lsQian", s.lsQian);
        // One record per hero row, under the row's key.
        for (const HeroKind* k : heroesInSaveOrder()) f(k->saveKey, s.heroes_[heroRowIndex(*k)]);
        f("scardMsg1", s.scardMsg1);
        f("scardMsg2", s.scardMsg2);
        f("scardMsg3", s.scardMsg3);
        f("scardMsg4", s.scardMsg4);
        f("scardMsg5", s.scardMsg5);
        f("scardMsg6", s.scardMsg6);
        f("scardMsg7", s.scardMsg7);
        f("scardMsg8", s.scardMsg8);
        f("scardMsg9", s.scardMsg9);
        f("scardMsg10", s.scardMsg10);
        f("scardMsg11", s.scardMsg11);
        f("scardMsg12", s.scardMsg12);
        f("scardMsg13", s.scardMsg13);
        f("scardMsg14", s.scardMsg14);
        f("scardMsg15", s.scardMsg15);
        f("scardMsg16", s.scardMsg16);
        f("scardMsg17", s.scardMsg17);
        f("scardMsg18", s.scardMsg18);
        f("scardMsg19", s.scardMsg19);
        f("numCardSlot", s.numCardSlot);
        f("lsZhuzao", s.lsZhuzao);
    }

    bool operator==(const SaveData&) const = default;

private:
    static int drawMask();

    // The hero records, by hero row.
    std::vector<SavedHeroMsg> heroes_ = std::vector<SavedHeroMsg>(heroKinds().size());
};
