// Whole basic-mode battles of chapter 1 in the scene "Battle2", played only
// through what a player can touch: the crystal's summon circle, the hand's
// cards and the field, the perk cards and the hero bar's skill buttons.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "battle/CardData.h"
#include "battle/CrystalBuild.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "combat/EffectTemplates.h"
#include "combat/MonsterTemplates.h"
#include "core/CommonSet.h"
#include "core/GameData.h"
#include "core/SavedHeroMsg.h"
#include "core/SingtonData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "heroes/DilongCtrl.h"
#include "heroes/HeroTemplates.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/Xiaolong.h"
#include "heroes/xuanwo_shou.h"
#include "tests/support/TestEngine.h"

namespace {

using Mod = GameData::RoundMod;
using H = GameData::HeroType;

constexpr const char* kVictoryLog = "胜利胜利胜利胜利胜利胜利胜利";

class PlayerBattle : public TestEngine {
protected:
    enum class Result { none, victory, defeat };

    void SetUp() override {
        SingtonData::resetForTests();
        TestEngine::SetUp();
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log_.emplace_back(m); });
        // The battle-end lines are developer detail: the tests read them.
        engine::log::setDebugEnabled(true);
        sd = SingtonData::getInstance();
        sd->initDataStart();
        // A save past the tutorials with the default line-up and a soldier hand.
        SaveData& sv = sd->mysaveData;
        sv.ifTchNe1 = sv.ifTchNe2 = false;
        sv.ifTeach10 = false;
        sv.ifTchNe6 = false;
        sv.ifHaveFail = true;
        sv.ifFst_zhao = true;
        sv.lsHandCardCfg = {1, 2, 3};
        sd->ls_hero_WtOn = {H::Qishi, H::Fashi, H::Nobody, H::Nobody};
        registerEffectTemplates(engine());
        registerMonsterTemplates(engine());
        registerCrystalTemplates(engine());
        registerBattleTemplates(engine());
        registerHeroTemplates(engine());
        registerBattleScene(engine());
        engine().scenes().registerScene("0508", [](engine::Engine&) {});
    }

    void TearDown() override {
        engine::log::setDebugEnabled(false);
        engine::log::setSink({});
        TestEngine::TearDown();
        SingtonData::resetForTests();
    }

    void enter(int round, GameData::EasyLv degree) {
        sd->sceneNum = 1;
        sd->roundNum = round;
        sd->roundMod = Mod::basic;
        sd->degree = degree;
        sd->reInitGameData(1, round, Mod::basic);
        loadScene("Battle2");
        stepFrames(2);
    }

    SpawnManager* spm() { return tagged<SpawnManager>(GameData::tagSpwan); }
    UIManager* ui() { return tagged<UIManager>(GameData::tagUi); }
    ShuijingManager* crystal() { return tagged<ShuijingManager>(GameData::tagShuij); }
    sanOneMgr* picker() { return ui()->sanOneUI->getComponent<sanOneMgr>(); }

    Result result() {
        UIManager* u = ui();
        if (!u || u->uiSuccess->transform()->localPosition().y != 0) return Result::none;
        return u->fail_show->activeSelf() ? Result::defeat : Result::victory;
    }

    bool online(H kind) {
        for (const auto& h : spm()->heroListOnline)
            if (h.heroType == static_cast<int>(kind) && h.obj) return true;
        return false;
    }
    int countTagged(const std::string& tag) { return static_cast<int>(engine().findGameObjectsWithTag(tag).size()); }

    void tapWorld(engine::Vec3 p) {
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(p);
        tapAt({s.x, s.y});
    }

    // A perk deal waiting for the player: the first card is tapped.
    bool pickPerk() {
        sanOneMgr* p = picker();
        if (!p->waitingChoice() || engine().time().timeScale() != 0) return false;
        const int offered = p->lsThisSan.empty() ? 0 : p->lsThisSan[0];
        tapUi("Canvas/sanOneUI/bean1");
        EXPECT_NE(engine().time().timeScale(), 0) << "the pick resumes the game";
        EXPECT_EQ(p->nowSelID, offered);
        stepFrames(15);
        ++perks;
        return true;
    }

    // Summons the mage at the crystal's first circle once the coins allow it.
    void summonMage() {
        if (online(H::Fashi) || summonTapped || sd->zhaoGold < 40) return;
        ShuijingManager* c = crystal();
        tapWorld(c->fazhen1.get()->transform()->position());
        if (!c->youquan1.get()->activeSelf()) return;
        tapWorld(c->transform()->find("fazhen1/youquan1/hero_1")->gameObject()->transform()->position());
        summonTapped = sd->zhaoGold < 40 || c->ifZhaoOneHero;
    }

    // Plays the cheapest soldier card in the hand on the field ahead of the crystal.
    void placeSoldier() {
        UIManager* u = ui();
        int best = 0, cost = 1 << 30;
        const int ids[] = {u->CardID_1, u->CardID_2, u->CardID_3};
        for (int k = 0; k < 3; ++k) {
            CardDatObj* c = sd->card_Obj(ids[k]);
            if (!c || ids[k] < 1 || ids[k] > 6) continue;
            if (c->cost < cost) {
                cost = c->cost;
                best = k + 1;
            }
        }
        if (best == 0 || (sd->zhaoGold < cost && !sd->mysaveData.ifFst_zhao)) return;
        const int gold = sd->zhaoGold;
        const bool free = sd->mysaveData.ifFst_zhao;
        tapUi("Canvas/PanelCard3/card" + std::to_string(best));
        stepFrames(8);  // other slots than the first arm after a tenth of a second
        if (!u->ifClickCard) return;
        tapWorld({1.5f, 0.5f, 0});
        if (sd->zhaoGold < gold || (free && !sd->mysaveData.ifFst_zhao)) ++placed;
    }

    // Taps a hero's main-skill button when the energy allows it.
    void castSkill(int slot, int& counter) {
        if (sd->douNum < 30) return;
        const int energy = sd->douNum;
        tapUi("Canvas/PanelHero/leftBtn_" + std::to_string(slot) + "/skill");
        if (sd->douNum == energy - 30) ++counter;
    }

    // Plays half a second at a time until a result shows or `limit` seconds pass.
    Result play(bool scripted, double limit) {
        double t = 0;
        while (t < limit && result() == Result::none) {
            if (pickPerk()) continue;
            if (engine().time().timeScale() == 0) {
                ADD_FAILURE() << "the game froze with nothing to choose";
                return Result::none;
            }
            if (scripted) {
                summonMage();
                if (online(H::Qishi) && online(H::Fashi)) bothOnline = true;
                placeSoldier();
                maxSoldiers = std::max(maxSoldiers, countTagged(GameData::heroTagBing));
                // The hero with fewer casts goes first, so both get the energy.
                if (mageSkills < knightSkills && online(H::Fashi)) castSkill(2, mageSkills);
                if (online(H::Qishi)) castSkill(1, knightSkills);
                if (online(H::Fashi)) castSkill(2, mageSkills);
            }
            for (int f = 0; f < 30 && engine().time().timeScale() > 0 && result() == Result::none; ++f)
                stepFrames(1);
            maxWave = std::max(maxWave, sd->nowWave);
            t += 0.5;
        }
        elapsed = t;
        return result();
    }

    // Taps a hero on the field, then the switch button of its group by name.
    bool tapSwitch(H from, const std::string& button) {
        HeroBase* h = CommonSet::getHero(from, CommonSet::GetHeroTag(from));
        if (!h || !h->isOnline || h->isbeCtrl || sd->zhaoGold < 50) return false;
        tapWorld(h->transform()->position() + engine::Vec3{0, 0.6f, 0});
        engine::GameObject* b = button == "leftHero" ? h->leftHero.get() : h->rightHero.get();
        if (!b || !b->activeInHierarchy()) return false;
        const int gold = sd->zhaoGold;
        tapWorld(b->transform()->position());
        return sd->zhaoGold == gold - 50 && !h->isOnline;
    }

    int logCount(std::string_view line) const {
        return static_cast<int>(std::count(log_.begin(), log_.end(), std::string(line)));
    }

    SingtonData* sd = nullptr;
    std::vector<std::string> log_;
    int perks = 0;
    int placed = 0;
    int maxSoldiers = 0;
    int knightSkills = 0;
    int mageSkills = 0;
    bool bothOnline = false;
    bool summonTapped = false;
    double elapsed = 0;
    int maxWave = 0;
};

class ScriptedPlayer : public PlayerBattle, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptedPlayer, WinsWithBothHeroesSoldiersPerksAndMainSkills) {
    const int round = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = round;
    sv.unlock_sc1_lv2.assign(25, 0);
    sd->ifGameNew = true;
    enter(round, GameData::EasyLv::com);
    const int waves = sd->allWave;
    ASSERT_GT(waves, 1);
    EXPECT_FALSE(online(H::Fashi)) << "the mage waits for its summon";

    EXPECT_EQ(play(true, 1500), Result::victory) << "after " << elapsed << " s, wave " << maxWave << " of " << waves;
    EXPECT_EQ(logCount(kVictoryLog), 1);
    EXPECT_EQ(maxWave, waves);
    EXPECT_TRUE(bothOnline);
    EXPECT_GE(placed, 2);
    EXPECT_GT(maxSoldiers, 0);
    EXPECT_FALSE(sv.ifFst_zhao) << "the free first soldier card was used";
    EXPECT_GE(perks, waves);  // the first deal and one after each wave but the last
    EXPECT_GE(picker()->lsSelSkill.size(), 1u);
    EXPECT_GE(knightSkills, 1);
    EXPECT_GE(mageSkills, 1);
    EXPECT_FALSE(crystal()->isdead);
    EXPECT_GT(crystal()->sj_life_now, 0);
    // The first clear is written to the save.
    EXPECT_EQ(sv.unlock_sc1_lv1, round + 1);
    EXPECT_EQ(sv.unlock_sc1_lv2[static_cast<std::size_t>(round - 1)], 1);
    stepFrames(1);
    const auto saved = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"unlock_sc1_lv1\":" + std::to_string(round + 1)), std::string::npos);
}

// The knight switches to the earth dragon, back, then to the sky dragon; each
// dragon fights with its attack, both passives and its main skill, and the
// scripted player wins the level.
TEST_F(PlayerBattle, KnightSwitchesToEachDragonAndTheyFightToVictory) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 5;
    sv.unlock_sc1_lv2.assign(25, 0);
    for (H kind : {H::Dilong, H::Tianlong}) {
        SavedHeroMsg* m = sd->s_dataObj(kind);
        m->unLock = true;
        m->hero_lv = 30;  // both passives open
    }
    sd->initDataStart();
    enter(5, GameData::EasyLv::com);
    auto* earth = CommonSet::getHero(H::Dilong, GameData::heroTagDilong);
    auto* sky = CommonSet::getHero(H::Tianlong, GameData::heroTagTianlong);
    ASSERT_NE(dynamic_cast<DilongCtrl*>(earth), nullptr) << "no stand-in for the earth dragon";
    ASSERT_NE(dynamic_cast<TianlongCtrl*>(sky), nullptr) << "no stand-in for the sky dragon";
    std::set<int> earthSkills, skySkills;
    earth->OnDamagedHandler.subscribe(
        [&](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& e) { earthSkills.insert(e->skill_ID); });
    sky->OnDamagedHandler.subscribe(
        [&](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& e) { skySkills.insert(e->skill_ID); });

    int phase = 0, earthMains = 0, skyMains = 0, unused = 0;
    bool vortex = false, little = false;
    double t = 0, phaseStart = 0;
    const auto earthDone = [&] {
        return earthSkills.count(1) && earthSkills.count(2) && earthSkills.count(31) && vortex;
    };
    while (t < 1500 && result() == Result::none) {
        if (pickPerk()) continue;
        ASSERT_NE(engine().time().timeScale(), 0) << "the game froze with nothing to choose";
        summonMage();
        switch (phase) {
            case 0:  // the knight calls the earth dragon
                if (t > 3 && tapSwitch(H::Qishi, "leftHero")) phase = 1, phaseStart = t;
                break;
            case 1:  // the earth dragon fights, then hands back to the knight
                if (earth->isOnline && !earth->isMainSking) castSkill(1, earthMains);
                if ((earthDone() || t - phaseStart > 150) && tapSwitch(H::Dilong, "leftHero"))
                    phase = 2, phaseStart = t;
                break;
            case 2:  // the knight calls the sky dragon
                if (online(H::Qishi) && tapSwitch(H::Qishi, "rightHero")) phase = 3, phaseStart = t;
                break;
            default:
                if (sky->isOnline && !sky->isMainSking) castSkill(1, skyMains);
                break;
        }
        if (phase != 0 && phase != 2) placeSoldier();
        if (online(H::Fashi)) castSkill(2, unused);
        for (int f = 0; f < 30 && engine().time().timeScale() > 0 && result() == Result::none; ++f) {
            stepFrames(1);
            vortex = vortex || !engine().findObjectsOfType<xuanwo_shou>().empty();
            little = little || !engine().findObjectsOfType<Xiaolong>().empty();
        }
        maxWave = std::max(maxWave, sd->nowWave);
        t += 0.5;
    }
    EXPECT_EQ(result(), Result::victory) << "after " << t << " s, wave " << maxWave << ", phase " << phase;
    EXPECT_EQ(phase, 3);
    EXPECT_TRUE(earthSkills.count(1)) << "earth dragon strike";
    EXPECT_TRUE(earthSkills.count(2)) << "earth dragon defence boost";
    EXPECT_TRUE(earthSkills.count(31)) << "earth dragon charge";
    EXPECT_GE(earthMains, 1);
    EXPECT_TRUE(vortex);
    EXPECT_TRUE(skySkills.count(1)) << "sky dragon tornado";
    EXPECT_TRUE(skySkills.count(2)) << "sky dragon roar";
    EXPECT_TRUE(skySkills.count(3)) << "sky dragon summon";
    EXPECT_TRUE(skySkills.count(4)) << "sky dragon landing blow";
    EXPECT_GE(skyMains, 1);
    EXPECT_TRUE(little);
    // The sky dragon finished the battle on the field; the earth dragon waits off it.
    EXPECT_TRUE(online(H::Tianlong));
    EXPECT_GT(sky->_life_now, 0);
    EXPECT_FALSE(online(H::Dilong));
}

// The first level and a later one that an idle player loses on normal.
INSTANTIATE_TEST_SUITE_P(ChapterOne, ScriptedPlayer, ::testing::Values(1, 5));

struct IdleCase {
    int round;
    GameData::EasyLv degree;
};

class IdlePlayer : public PlayerBattle, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdlePlayer, LosesWhenItOnlyPicksPerks) {
    const IdleCase c = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.unlock_sc1_lv2.assign(25, 2);
    enter(c.round, c.degree);
    const Result r = play(false, 1500);
    EXPECT_EQ(r, Result::defeat) << "after " << elapsed << " s, wave " << maxWave << " of " << sd->allWave;
    EXPECT_GE(perks, 1);
    EXPECT_LE(crystal()->sj_life_now, 0);
    EXPECT_EQ(logCount(kVictoryLog), 0);
    EXPECT_FALSE(online(H::Fashi));
    EXPECT_EQ(countTagged(GameData::heroTagBing), 0);
    EXPECT_TRUE(crystal()->isdead);
    EXPECT_EQ(sv.unlock_sc1_lv1, 25);
}

// Level 5 on normal is the one the scripted player wins above; the knight on
// its own and the crystal's perk skills hold the first four levels on normal.
INSTANTIATE_TEST_SUITE_P(ChapterOne, IdlePlayer,
                         ::testing::Values(IdleCase{5, GameData::EasyLv::com}, IdleCase{12, GameData::EasyLv::com},
                                           IdleCase{3, GameData::EasyLv::hard}, IdleCase{1, GameData::EasyLv::diyu}));

}  // namespace
