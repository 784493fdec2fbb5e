// Battle state, screen shape and line-up queries.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/ColumnsRound.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

// Clears the picked perks only; the lockZhen flags and lockUpCry keep their values.
void SingtonData::resetPerks() {
    soAddhp50 = sohpPer105 = soDamHp105 = soSjKill = soUpFang22 = false;
    soFKilGod102 = soFDunSj = soFJiansu = soGDieG20 = false;
}

// Leaves the perks, douNum and soneDeTime alone; reInitGameData or initDataRd1 deals with those
// when a battle is prepared.
void SingtonData::resetBattleStart() {
    zhaoGold = 0;
    guaiNumWave = 0;
    guaiDieNumWave = 0;
    ifGameNew = false;
    ifShowXianEff = false;
    timescal = 1.2f;
    canHeroMove = true;
    nowWave = 1;
    allWave = 4;
    sceneNum = 1;
    roundNum = 1;
    roundMod = GameData::RoundMod::basic;
    degree = GameData::EasyLv::com;
    ifBackRd = false;
}

void SingtonData::initScreenData() {
    engine::Engine& e = engine::Engine::current();
    initScreenData(e.screenWidth(), e.screenHeight());
}

void SingtonData::initScreenData(int screenWidth, int screenHeight) {
    using S = GameData::scType;
    paoRect = FatRect(200, 1800, 300, 900);
    paoBornRect = FatRect(300, 1700, 350, 850);
    // Defaults that the st_180 and st_166 shapes replace further down; every other shape keeps
    // these two rectangles.
    sceneRect = FatRect(-7.4f, 16, -4.9f, 5.85f);
    warRect = FatRect(-6.7f, 14.7f, -4.2f, 4.8f);
    bornGuai = 137;

    // A single-precision ratio compared with double bounds.
    const float ratio = screenHeight != 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0.0f;
    const double r = ratio;
    // Tested from widest to narrowest, so the first match wins: 1920x1080 gives about 1.78 and
    // st_180, 2400x1080 about 2.22 and st_220. At exactly 2.3 the float lies just under the double
    // bound, so 2300x1000 also gets st_220. A zero height counts as ratio 0 and ends as st_pad.
    if (r >= 2.3) scType = S::st_230;
    else if (r >= 2.19) scType = S::st_220;
    else if (r >= 2.05) scType = S::st_205;
    else if (r >= 1.85) scType = S::st_190;
    else if (r >= 1.7) scType = S::st_180;
    else if (r >= 1.55) scType = S::st_166;
    else scType = S::st_pad;

    if (scType == S::st_180 || scType == S::st_166) {
        warRect = FatRect(-6.52f, 12, -3.75f, 4);
        sceneRect = FatRect(-7, 13, -4, 5);
        bornGuai = 125;
        bornRect = FatRect(13, 14.6f, -3.2f, 3);
    } else {
        // Shared by the wide shapes and st_pad. In tenths of a unit, 165 means x = 16.5.
        bornGuai = 165;
        bornRect = FatRect(16.5f, 17.6f, -3.2f, 3);
    }
    zuanBsRect = FatRect(2.5f, 9.5f, -3, 2.5f);
}

// Works from the members sceneNum and roundNum, not from the first two arguments, so both members
// must be set before the call. Modes without a case keep their zhaoGold, while the perks, wave
// counters and allWave are renewed for every mode.
void SingtonData::reInitGameData(int /*scNum*/, int /*rdNum*/, GameData::RoundMod rdMod) {
    using M = GameData::RoundMod;
    resetPerks();
    canReborn = true;
    timescal = 1.2f;
    canHeroMove = true;
    switch (rdMod) {
        case M::basic:
            zhaoGold = 100;
            douNum = 0;
            soneDeTime = 0.4f;
            nowWave = 1;
            guaiNumWave = 0;
            guaiDieNumWave = 0;
            lockUpCry = false;
            // The very first round starts with no gold instead of 100 while ifTchNe1 is set.
            if (sceneNum == 1 && roundNum == 1 && mysaveData.ifTchNe1) zhaoGold = 0;
            break;
        case M::fangxian:
            zhaoGold = 0;
            douNum = 0;
            nowWave = 1;
            guaiDieNumWave = 0;
            break;
        case M::kapai:
            zhaoGold = 0;
            nowWave = 1;
            guaiDieNumWave = 0;
            break;
        case M::singHero:
            zhaoGold = 100;
            nowWave = 1;
            guaiDieNumWave = 0;
            break;
        default: break;
    }
    guaiNumWave = 0;
    guaiDieNumWave = 0;
    // The row id packs scene and round: scene 2, round 3 gives 200000 + 300 + 1 = 200301.
    allWave = roundCfgDic.cellInt(sceneNum * 100000 + roundNum * 100 + 1, GameData::zd_rd_allWave);
}

// Keeps sceneNum and roundNum, and takes the difficulty back from the saved record.
void SingtonData::backToRoundAfter() {
    zhaoGold = 0;
    guaiNumWave = 0;
    guaiDieNumWave = 0;
    roundMod = GameData::RoundMod::basic;
    degree = static_cast<GameData::EasyLv>(mysaveData.lastEasyLv);
    nowWave = 1;
    allWave = 8;
}

// Sets the opening battle up by hand, with a fixed allWave of 9 rather than the table's value. It
// changes both the saved hand and the current line-up, so they start with the same three heroes.
void SingtonData::initDataRd1() {
    using H = GameData::HeroType;
    timescal = 1.2f;
    sceneNum = 1;
    roundNum = 1;
    roundMod = GameData::RoundMod::basic;
    degree = GameData::EasyLv::com;
    zhaoGold = 0;
    douNum = 0;
    soneDeTime = 0.4f;
    lockZhen1 = false;
    lockZhen2 = lockZhen3 = lockZhen4 = true;
    nowWave = 1;
    allWave = 9;
    guaiDieNumWave = 0;
    lockUpCry = false;
    resetPerks();
    ifGameNew = true;
    mysaveData.LaseRoundNum = 1;
    mysaveData.lsHandHeroCfg = {H::Qishi, H::Fashi, H::Jujishou};
    ls_hero_WtOn = {H::Qishi, H::Fashi, H::Jujishou};
}

// Returns one of the other two heroes among the first three slots: rank 1 the earlier one, any
// other rank the later. With Qishi, Fashi, Nobody in the slots, Fashi gets Qishi for rank 1 and
// Nobody for rank 2. A hero outside these slots gets Nobody.
GameData::HeroType SingtonData::getRankHt(GameData::HeroType now, int rank) const {
    auto at = [this](size_t i) { return i < ls_hero_WtOn.size() ? ls_hero_WtOn[i] : GameData::HeroType::Nobody; };
    if (ls_hero_WtOn.size() > 0 && now == at(0)) return rank == 1 ? at(1) : at(2);
    if (ls_hero_WtOn.size() > 1 && now == at(1)) return rank == 1 ? at(0) : at(2);
    if (ls_hero_WtOn.size() > 2 && now == at(2)) return rank == 1 ? at(0) : at(1);
    return GameData::HeroType::Nobody;
}

void SingtonData::addDanG(engine::GameObject* dan) {
    // Empty refs are removed only when something is added, so readers of lsDanG can meet them in
    // between.
    std::erase_if(lsDanG, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    lsDanG.emplace_back(dan);
}

int SingtonData::getUnlockHeroNum() const { return static_cast<int>(mysaveData.lsUnlockHero.size()); }

int SingtonData::getCardUnlockNum() const {
    int n = 0;
    // The ids run from 1 to 19, and cardMsg must return a record for each, as the result is
    // dereferenced directly.
    for (int id = 1; id <= 19; ++id)
        if (mysaveData.cardMsg(id)->lv > 0) ++n;
    return n;
}

// Swaps two cards in the saved hand: 4, 7, 9 with ids 4 and 9 becomes 9, 7, 4. Both positions are
// found before either is written, so the first write cannot mislead the search.
void SingtonData::huanCfgCd(int id1, int id2) {
    std::vector<int>& cfg = mysaveData.lsHandCardCfg;
    if (!cfg.empty()) {
        // The last position of each id; an id not in the list counts as position 0.
        size_t p1 = 0, p2 = 0;
        for (size_t i = 0; i < cfg.size(); ++i) {
            if (cfg[i] == id1) p1 = i;
            if (cfg[i] == id2) p2 = i;
        }
        cfg[p1] = id2;
        cfg[p2] = id1;
    }
    // Marks the record as changed even when the hand is empty.
    SaveMyData();
}

namespace {

// "zh_CN.UTF-8" -> language "zh", region "CN".
std::string localeName() {
    // Follows the usual locale precedence; a variable that is set but empty is passed over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "";
}

}  // namespace

std::string SingtonData::GetLanguage() const {
    std::string l = localeName();
    // Without a separator the search gives npos and substr keeps the whole name, so "C" stays "C".
    return l.substr(0, l.find_first_of("_.@"));
}

std::string SingtonData::GetCountry() const {
    std::string l = localeName();
    size_t u = l.find('_');
    if (u == std::string::npos) return "";
    // For "zh_CN.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters
    // remain. Without a dot the length is huge and substr stops at the end.
    return l.substr(u + 1, l.find_first_of(".@", u) - u - 1);
}

// Picks a saved value by number; 1 and unknown numbers yield 1, as the unlock flag belongs to the
// bool overload.
int SingtonData::getIns_of_sv_hero(int rank, GameData::HeroType ht) {
    const SavedHeroMsg* m = s_dataObj(ht);
    switch (rank) {
        case 2: return m->hero_lv;
        case 3: return m->jian_id;
        case 4: return m->kai_id;
        case 5: return m->jie_id;
        case 6: return m->skill_1_lv;
        case 7: return m->skill_2_lv;
        case 8: return m->skill_3_lv;
        case 9: return m->sts_lv;
        case 10: return m->card_num;
        default: return 1;
    }
}

// The unnamed bool only selects this overload; its value is ignored, and ranks other than 1 give
// true.
bool SingtonData::getIns_of_sv_hero(int rank, GameData::HeroType ht, bool /*tof*/) {
    return rank == 1 ? s_dataObj(ht)->unLock : true;
}
