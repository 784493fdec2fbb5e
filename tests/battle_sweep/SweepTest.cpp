// Every campaign level in the mode its map gives it, played twice: by a player of
// the level's stage (its heroes, hero levels, cards and built stock) who only
// touches what a player can, and by an idle twin who only starts the level and
// takes the first perk card of each deal. One line per level, the figure last.
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BuidUIMgr.h"
#include "combat/CardMager.h"
#include "combat/Card_Drag2.h"
#include "combat/buidDrag.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "lobby/UISetting.h"
#include "tests/support/CaseName.h"
#include "tests/battle_e2e/PlayerFixture.h"
#include "core/HeroTags.h"

namespace {

using Mod = GameData::RoundMod;
using H = GameData::HeroType;
using Kind = GameData::CardType;

const char* modeName(Mod m) { return m == Mod::fangxian ? "fangxian" : m == Mod::kapai ? "kapai" : "basic"; }

class Sweep : public PlayerBattle {
protected:
    // Another seed for a check of how firm the outcomes are: CL_SWEEP_SEED.
    void configure(engine::EngineConfig& cfg) override {
        if (const char* seed = std::getenv("CL_SWEEP_SEED")) cfg.seed = std::strtoull(seed, nullptr, 10);
    }

    struct Outcome {
        Mod mode = Mod::basic;
        Result result = Result::none;
        int waves = 0;
        int allWaves = 0;
        int lives = 0;
    };

    // The save of a player who reached `round` of `chapter`: every earlier level
    // cleared, the heroes of that stage at its level, the built stock the card
    // screen's one-key build gives.
    void prepare(int chapter, int round, bool player) {
        const int stage = chapter == 1 ? round : 25 + round;
        SaveData& sv = sd->mysaveData;
        if (chapter == 1) {
            sv.unlock_sc1_lv1 = round - 1;
        } else {
            sv.unlock_sc1_lv1 = 25;
            sv.ifPassCom_1 = true;
            sv.unlock_sc2_lv1 = round - 1;
        }
        sv.unlock_sc1_lv2.assign(25, 0);
        sv.unlock_sc2_lv2.assign(35, 0);
        const H melee[] = {H::Tiejuren, H::Yuangu, H::Zhongjian};
        const H lead = chapter == 1 ? H::Qishi : melee[round % 3];
        const H third = chapter == 1 ? (round >= 7 ? H::Jujishou : H::Nobody) : H::Qishi;
        sd->ls_hero_WtOn = {lead, H::Fashi, third, H::Nobody};
        const int skill = std::min(7, 1 + stage / 10);
        for (H kind : {lead, H::Fashi, third}) {
            if (kind == H::Nobody) continue;
            SavedHeroMsg* m = sd->s_dataObj(kind);
            m->unLock = true;
            m->canBd1 = kind == H::Qishi || stage >= 10;
            m->canBd2 = kind == H::Qishi || stage >= 30;
            m->hero_lv = stage;
            m->skill_1_lv = m->skill_2_lv = m->skill_3_lv = skill;
            sd->hesuanHero(kind);
        }
        // Cards raised with the stage like the heroes.
        const int cardLv = std::min(7, 1 + stage / 10);
        for (int id = 1; id <= 19; ++id) {
            if (auto* c = sd->sCardObj(id); c && c->lv < cardLv) {
                c->lv = cardLv;
                sd->setCardIns(id, cardLv);
            }
        }
        sv.lsHandCardCfg = {1, 2, 3};
        sd->lsBdCfg.clear();
        const std::pair<int, int> stock[] = {{1, 10}, {2, 10}, {3, 6}, {12, 3}, {7, 1}};
        for (auto [id, n] : stock) {
            sd->lsBdCfg.push_back(id);
            sd->sCardObj(id)->yesBuid = n;
        }
        if (chapter == 2) sd->lockZhen1 = sd->lockZhen2 = sd->lockZhen3 = sd->lockZhen4 = false;
        sd->ifGameNew = true;
        hunt = player;
        build = player;
        dodge = player;
        guard = player && chapter == 2 && round == 35;
        if (guard) sv.lsHandCardCfg = {1, 15, 12};
    }

    // Bare ground near `p`, as a player picks it: a tower goes to its own seat
    // wherever the ground is tapped, so the tap keeps off heroes and portals.
    engine::Vec3 freeGround(engine::Vec3 p) {
        for (float dy : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f})
            for (float dx : {0.0f, 1.0f, 2.0f}) {
                const engine::Vec3 q = p + engine::Vec3{dx, dy, 0};
                if (bareGround(q)) return q;
            }
        return p;
    }

    // Where a player would play card `id` now, if anywhere: soldiers ahead of
    // the crystal in the front monster's lane (left of `line`), towers on their
    // seat, damage spells on the front monster once it comes near, the heal on
    // the soldiers, the wall before the crystal, traps in the front monster's way.
    std::optional<engine::Vec3> aim(int id, float line) {
        engine::GameObject* m = frontMonster();
        const engine::Vec3 c = crystal()->transform()->position();
        if (CommonSet::cardType(id) == Kind::tower) return freeGround({0, 0.5f, 0});
        // On the boss's level the storms wait for the boss above ground.
        if (guard && id == 12) {
            GuaiBase* boss = driller();
            if (!boss || boss->ifDown) return std::nullopt;
            return boss->transform()->position();
        }
        if (!m || id == 17) return std::nullopt;
        const engine::Vec3 f = m->transform()->position();
        const bool near = f.x < c.x + 9;
        switch (id) {
            case 11: {
                const auto units = engine().findGameObjectsWithTag(GameData::heroTagBing);
                if (units.empty() || !near) return std::nullopt;
                return units.front()->transform()->position();
            }
            case 12:
            case 13:
            case 14: return near ? std::optional(f) : std::nullopt;
            case 15: return near ? std::optional(c + engine::Vec3{0.9f, 0, 0}) : std::nullopt;
            case 16:
            case 18:
            case 19:
                return engine::Vec3{std::clamp(f.x - 1.5f, c.x + 1.5f, 6.0f), std::clamp(f.y, -3.5f, 4.0f), 0};
            default:
                return engine::Vec3{std::clamp(f.x - 1.0f, c.x + 1.5f, line - 0.8f), std::clamp(f.y, -1.5f, 4.0f), 0};
        }
    }

    // The built units last the whole level: each wave gets its share of what is
    // left, and a unit goes out only when a monster comes within reach of the crystal.
    bool unitAllowed() {
        int left = 0;
        for (int id : sd->lsBdCfg)
            if (CommonSet::cardType(id) == Kind::bing) left += sd->sCardObj(id)->yesBuid;
        // Against the boss the last wave keeps a dozen for the spiders it calls.
        if (guard && sd->nowWave < sd->allWave) left = std::max(0, left - 12);
        const int wavesLeft = std::max(1, sd->allWave - sd->nowWave + 1);
        const int share = (left + usedThisWave + wavesLeft - 1) / wavesLeft + 1;
        engine::GameObject* m = frontMonster();
        const bool near = m && m->transform()->position().x < crystal()->transform()->position().x + 8;
        return near && usedThisWave < share && countTagged(GameData::heroTagBing) < 5;
    }

    // The defence mode's panel of built cards: one card a second, what `aim` says.
    // The boss is above ground for a few seconds only: its storms do not wait.
    void defenceMoves() {
        if (sd->nowWave != lastWave) {
            lastWave = sd->nowWave;
            usedThisWave = 0;
        }
        GuaiBase* boss = guard ? driller() : nullptr;
        const bool bossUp = boss && !boss->ifDown;
        const bool waiting = unitWait-- > 0;
        if (waiting && !bossUp) return;
        for (std::size_t k = 0; k < sd->lsBdCfg.size(); ++k) {
            const int id = sd->lsBdCfg[k];
            if (sd->sCardObj(id)->yesBuid <= 0 || (waiting && id != 12)) continue;
            const std::string path = "Canvas/PanelCard5/buidBtn" + std::to_string(k + 1);
            engine::GameObject* btn = engine().find(path);
            if (!btn) continue;
            const bool unit = CommonSet::cardType(id) == Kind::bing;
            if (unit && !unitAllowed()) continue;
            const std::optional<engine::Vec3> at = aim(id, 6.0f);
            if (!at) continue;
            if (unit) ++usedThisWave;
            if (!btn->getComponent<buidDrag>()->ifSel) {
                tapUi(path);
                stepFrames(2);
            }
            tapWorld(*at);
            stepFrames(1);
            unitWait = 1;
            return;
        }
    }

    // The card mode's six-card hand: one card each half second, what `aim` says
    // (soldiers only left of the line the hand keeps).
    void cardMoves() {
        CardMager* hand = ui()->panalCard6->getComponent<CardMager>();
        for (int k = 1; k <= 6; ++k) {
            Card_Drag2* c = hand->dragOf(k);
            if (!c || c->step != 2) continue;
            const std::optional<engine::Vec3> at = aim(c->cardID, 4.3f);
            if (!at) continue;
            tapUi("Canvas/PanelCard6/card" + std::to_string(k));
            stepFrames(4);
            tapWorld(*at);
            stepFrames(1);
            return;
        }
    }

    Outcome run(int chapter, int round, bool player) {
        prepare(chapter, round, player);
        Outcome o;
        o.mode = UISetting::roundModOf(chapter, round);
        enter(round, GameData::EasyLv::com, o.mode, chapter);
        stepFrames(2);
        o.allWaves = sd->allWave;
        std::function<void()> extra;
        if (player && o.mode == Mod::fangxian) extra = [this] { defenceMoves(); };
        if (player && o.mode == Mod::kapai) extra = [this] { cardMoves(); };
        hand3 = o.mode == Mod::basic;
        o.result = play(player && o.mode != Mod::kapai, 2400, extra);
        o.waves = maxWave;
        o.lives = crystal()->sj_life_now;
        return o;
    }

    int unitWait = 0;
    int usedThisWave = 0;
    int lastWave = 0;
};

struct Level {
    int chapter;
    int round;
    bool player;
    std::string name;
};

class SweepLevel : public Sweep, public ::testing::WithParamInterface<Level> {};

// The line goes to the test's output and to a file of its own under "sweep" in the
// working folder, which the figures step gathers once every level has run.
TEST_P(SweepLevel, GoesTheWayItsPlayerDeserves) {
    const Level l = GetParam();
    const Outcome o = run(l.chapter, l.round, l.player);
    const bool won = o.result == Result::victory;
    std::ostringstream line;
    line << (l.player ? "player " : "idle ") << l.chapter << '-' << (l.round < 10 ? "0" : "") << l.round << ' '
         << modeName(o.mode) << ' ' << (won ? "win" : o.result == Result::defeat ? "loss" : "undecided") << " waves "
         << o.waves << '/' << o.allWaves << " lives " << o.lives << '\n';
    std::fputs(line.str().c_str(), stdout);
    std::filesystem::create_directories("sweep");
    std::ofstream(std::filesystem::path("sweep") / (l.name + ".txt")) << line.str();
    const bool gentle = l.chapter == 1 && l.round <= 2;
    if (l.player) {
        EXPECT_TRUE(won) << "lost by a player of its stage";
    } else if (!gentle) {
        EXPECT_FALSE(won) << "won by doing nothing";
    }
}

std::vector<Level> levels() {
    std::vector<Level> out;
    for (bool player : {true, false})
        for (int chapter : {1, 2})
            for (int round = 1; round <= (chapter == 1 ? 25 : 35); ++round)
                out.push_back({chapter, round, player,
                               std::string(player ? "player_" : "idle_") + std::to_string(chapter) + "_" +
                                   (round < 10 ? "0" : "") + std::to_string(round)});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Campaign, SweepLevel, ::testing::ValuesIn(levels()), CaseName{});

}  // namespace
