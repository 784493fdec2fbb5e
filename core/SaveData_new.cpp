// The record of a new player.
#include <array>

#include "core/HeroKind.h"
#include "core/SaveData.h"

namespace {

constexpr const char* kOldDayStamp = "1654332252";

// Ten numbers rising by 10: steps(4) gives 4, 14 and so on up to 94.
std::vector<int> steps(int first) {
    std::vector<int> v;
    for (int i = 0; i < 10; ++i) v.push_back(first + 10 * i);
    return v;
}

// Indexed by task id minus 1: task 6 has target 1, which is why newJobs() gives it a fishNum of 1.
constexpr std::array<int, 18> kJobTargets = {3, 5, 5, 10, 50, 1, 5, 10, 10, 5, 2, 5, 1, 10, 5, 5, 3, 10};

struct ScoreRow {
    int needNum;
    int zuan;
};
// Indexed by id minus 1, so id 24 is the row {10000, 100}.
constexpr std::array<ScoreRow, 26> kScores = {{
    {3, 100},   {5, 200},   {8, 300},   {3, 100},    {5, 200},   {10, 300},     {1, 200},
    {5, 300},   {1, 300},   {1, 300},   {1, 100},    {5, 300},   {1, 100},      {5, 300},
    {1, 100},   {5, 200},   {10, 300},  {1, 100},    {1, 100},   {1, 200},      {1, 200},
    {1, 300},   {1, 300},   {10000, 100}, {50000, 200}, {100000, 300},
}};

}  // namespace

// A kind without a row still gets a record with its levels at 1; unLock, canBd1 and canBd2 then
// keep the defaults of SavedHeroMsg.
SavedHeroMsg SaveData::newHeroMsg(GameData::HeroType ht) {
    SavedHeroMsg m;
    m.hero_lv = 1;
    m.skill_1_lv = m.skill_2_lv = m.skill_3_lv = 1;
    if (const HeroKind* k = heroKind(ht)) {
        m.unLock = k->startsUnlocked;
        m.canBd1 = m.canBd2 = k->startsBonded;
    }
    return m;
}

// Card 1 alone starts at level 1, in step with the {1} that newPlayer() puts in lsUnlockCard and
// lsHandCardCfg.
SavedCardMsg SaveData::newCardMsg(int id) {
    SavedCardMsg c;
    c.lv = id == 1 ? 1 : 0;
    c.MaxLv = (id == 11 || id == 17) ? 20 : id == 15 ? 10 : 200;
    return c;
}

QiyData SaveData::newQiy(int numMax, int cd) {
    QiyData q;
    q.setValues(numMax, 0, false, cd, "");
    return q;
}

// fromJson() puts this whole list in place of a saved one with fewer than 18 tasks, so the loop's
// count and that limit must agree.
std::vector<jobData> SaveData::newJobs() {
    std::vector<jobData> jobs;
    for (int i = 1; i <= 18; ++i) {
        jobData j;
        j.setValues(i, 0, 0, i);
        j.needNum = kJobTargets[static_cast<size_t>(i - 1)];
        jobs.push_back(j);
    }
    // Task 6 starts complete.
    jobs[5].fishNum = 1;
    jobs[5].step = 1;
    return jobs;
}

// fromJson() also completes a short saved list from here by position: one with 20 entries gets ids
// 21 to 26 appended. New rows therefore belong at the end.
std::vector<scoreData> SaveData::newScores() {
    std::vector<scoreData> scores;
    for (int i = 1; i <= 26; ++i) {
        scoreData s;
        s.setValues(i, kScores[static_cast<size_t>(i - 1)].needNum, kScores[static_cast<size_t>(i - 1)].zuan);
        scores.push_back(s);
    }
    return scores;
}

void SaveData::lockLevels() {
    unlock_sc1_lv1 = 0;
    // The lengths 25 and 35 are also the ones fromJson() pads short lists to; change them
    // together.
    unlock_sc1_lv2.assign(25, 0);
    unlock_sc1_lv3.assign(25, 0);
    unlock_sc2_lv1 = -1;
    unlock_sc2_lv2.assign(35, 0);
    unlock_sc2_lv3.assign(35, 0);
    ifPassCom_1 = ifPassCom_2 = ifPassCom_3 = false;
    unlock_sc3_lv1 = 0;
}

// Flags not named here, such as haveTchSped, keep the value they had, which in newPlayer() is the
// false of their initialisers.
void SaveData::newPlayerFlags() {
    ifHaveFail = ifTchQiyuan = false;
    canPlayEffect = canPlayBGM = true;
    ifTchNe1 = ifTchNe2 = ifTchNe3 = ifTchNe4 = true;
    ifTchNe5 = ifTchNe6 = ifTchNe7 = ifTchNe8 = true;
    ifTeach3 = true;
    ifTeach7 = ifTeach8 = ifTeach9 = ifTeach10 = ifTeach11 = ifTeach12 = true;
    heroTypeLeft = bingTypeLeft = ifFirstUpcry = true;
    ifTchPao = false;
    ifTeachBatl = ifTeachCfgHero = ifTeachCard1 = ifTchCfgHer3 = ifFst_zhao = true;
}

// Fields not set here keep the initialisers of the class, mostly zero, false or empty.
SaveData SaveData::newPlayer() {
    SaveData d;
    // Balance 0: masked value and mask are the same number.
    int m = drawMask();
    d.hiedGold = d.caoGold = m;
    m = drawMask();
    d.hiedZuan = d.caoZuan = m;
    m = drawMask();
    d.hiedSkup = d.caoSkup = m;

    d.perUpNum = 5;
    d.saoNum = 5;
    d.paoPer = 1.0f;
    d.zhiCd = 120;
    d.ifShenCd = true;
    d.boxJlLeft = 10;
    d.timeDataDay = d.timeAdboxji = d.timeShopDay = d.timeBoxJili = kOldDayStamp;
    d.boxZuanTm = 1;
    d.boxShenTm = 1;
    d.curRoundNum = 1;
    d.LaseRoundNum = 1;

    d.libao1 = steps(1);
    d.libao2 = steps(2);
    d.libao3 = steps(3);
    d.libao4 = steps(4);
    d.libao5 = steps(4);
    d.lsQian.assign(28, 0);

    d.qySaoVd = newQiy(48, 30);
    d.qyFresh = newQiy(15, 30);
    d.qyZuan = newQiy(48, 120);
    d.qyWu = newQiy(48, 120);
    d.qygao = newQiy(15, 30);
    d.qyshop = newQiy(5, 30);

    // The sizes 14 and 68 and the leading 1 are repeated in the padding of fromJson(), because
    // these lists are read by index.
    d.lsDropCai.assign(14, 0);
    d.lsDropCai[0] = 1;
    d.lsEquip.assign(68, 0);
    d.lsHandCardCfg = {1};
    d.lsUnlockCard = {1};

    d.lockLevels();
    d.newPlayerFlags();

    for (int id = 1; id <= 19; ++id) *d.cardMsg(id) = newCardMsg(id);
    // Tries the values 1 to 12 as kinds and skips those without a row. A kind numbered above 12 is
    // not reached by this loop.
    for (int k = 1; k <= 12; ++k) {
        auto ht = static_cast<GameData::HeroType>(k);
        if (SavedHeroMsg* h = d.heroMsg(ht)) *h = newHeroMsg(ht);
    }

    d.lsUnlockHero = {GameData::HeroType::Qishi};
    // Three places with only the first filled; Nobody holds the others so that the list keeps its
    // length.
    d.lsHandHeroCfg = {GameData::HeroType::Qishi, GameData::HeroType::Nobody, GameData::HeroType::Nobody};

    d.lsScore = newScores();
    d.lsJobs = newJobs();
    return d;
}
