#pragma once
// A battle of the scene "Battle2" played only through what a player can
// touch: the crystal, its summon and tower circles, the hands' cards and the
// field, the perk cards and the hero bar's skill buttons.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/CardData.h"
#include "battle/sanOneMgr.h"
#include "combat/AttackFamily.h"
#include "combat/GuaiBase.h"
#include "combat/csk_qiang.h"
#include "core/CommonSet.h"
#include "core/HeroTags.h"
#include "core/SavedHeroMsg.h"
#include "core/UnitStates.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/HeroTemplates.h"
#include "tests/support/BattleDriver.h"
#include "tests/support/BattleFixture.h"

class PlayerBattle : public BattleFixture {
protected:
    using Mod = GameData::RoundMod;
    using H = GameData::HeroType;

    void SetUp() override {
        BattleFixture::SetUp();
        // The default line-up and a soldier hand.
        SaveData& sv = sd->mysaveData;
        sv.ifFst_zhao = true;
        sv.lsHandCardCfg = {1, 2, 3};
        sd->ls_hero_WtOn = {H::Qishi, H::Fashi, H::Nobody, H::Nobody};
        registerHeroTemplates(engine());
    }

    void enter(int round, GameData::EasyLv degree, Mod mode = Mod::basic, int chapter = 1) {
        sd->degree = degree;
        enterBattle(chapter, round, mode);
    }

    sanOneMgr* picker() { return ui()->sanOneUI->getComponent<sanOneMgr>(); }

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

    // A perk deal waiting for the player: the first card is chosen as soon as
    // the game freezes (the picker's taps and their guard are tested on their own).
    bool pickPerk() {
        sanOneMgr* p = picker();
        if (!p->waitingChoice() || engine().time().timeScale() != 0) return false;
        const int offered = p->lsThisSan.empty() ? 0 : p->lsThisSan[0];
        p->handClick(offered);
        stepFrames(2);  // as long as a tap takes
        EXPECT_NE(engine().time().timeScale(), 0) << "the pick resumes the game";
        EXPECT_EQ(p->nowSelID, offered);
        stepFrames(15);
        ++perks;
        return true;
    }

    // The coins to spend: on the boss's level the last wave keeps the wall's and
    // the storm's price for the boss's surfacing.
    int spare() const { return sd->zhaoGold - (guard && sd->nowWave == sd->allWave ? 100 : 0); }

    // Summons the mage at the crystal's first circle once the coins allow it.
    void summonMage() {
        if (online(H::Fashi) || summonTapped || sd->zhaoGold < 40) return;
        ShuijingManager* c = crystal();
        tapWorld(c->fazhen1.get()->transform()->position());
        if (!c->youquan1.get()->activeSelf()) return;
        tapWorld(c->transform()->find("fazhen1/youquan1/hero_1")->gameObject()->transform()->position());
        summonTapped = sd->zhaoGold < 40 || c->ifZhaoOneHero;
    }

    // Spends spare coins on the crystal as a player would once the mage stands:
    // its upgrades first (more lives), then the second circle's hero, then a
    // magic tower on each tower circle.
    void buildCrystal() {
        ShuijingManager* c = crystal();
        if (!online(H::Fashi) || c->isdead) return;
        if (!sd->lockUpCry) {
            tapWorld(c->transform()->position());
            if (c->cry_quan.get()->activeSelf() && spare() >= c->price_upCry) {
                const int lv = c->cry_lv;
                tapWorld(c->cry_up.get()->transform()->position());
                if (c->cry_lv > lv) ++upgrades;
            }
            return;
        }
        const H second = sd->ls_hero_WtOn[2];
        if (second != H::Nobody && !online(second) && !secondTapped && spare() >= 100) {
            tapWorld(c->fazhen2.get()->transform()->position());
            if (!c->youquan2.get()->activeSelf()) return;
            const int gold = sd->zhaoGold;
            tapWorld(c->transform()->find("fazhen2/youquan2/hero_2")->gameObject()->transform()->position());
            secondTapped = sd->zhaoGold < gold;
            return;
        }
        for (const char* circle : {"fazhen3", "fazhen4"}) {
            engine::GameObject* zhen = c->transform()->find(circle)->gameObject();
            if (!zhen->activeInHierarchy() || spare() < 80) continue;
            tapWorld(zhen->transform()->position());
            const std::string ring = std::string(circle) + (circle[6] == '3' ? "/youquan3/ta1_fa" : "/youquan4/ta2_fa");
            engine::GameObject* button = c->transform()->find(ring)->gameObject();
            if (!button->activeInHierarchy()) return;
            const int gold = sd->zhaoGold;
            tapWorld(button->transform()->position());
            if (sd->zhaoGold < gold) ++towers;
            return;
        }
    }

    // The live monster nearest to the crystal inside the battle field, if any.
    engine::GameObject* frontMonster() {
        engine::GameObject* best = nullptr;
        for (const auto& g : spm()->guaiStructList) {
            engine::GameObject* go = g.obj.get();
            if (!go || !CommonSet::inScene(go->transform()->position())) continue;
            if (!best || go->transform()->position().x < best->transform()->position().x) best = go;
        }
        return best;
    }

    // Sends the hero of a bar slot after the caster farthest right: select it on
    // the bar, then tap the field just left of the caster.
    void huntCaster(int slot, bool nestFirst = false) {
        engine::GameObject* caster = nullptr;
        for (const auto& g : spm()->guaiStructList) {
            engine::GameObject* go = g.obj.get();
            auto* gb = go ? go->getComponent<GuaiBase>() : nullptr;
            if (!gb || gb->dead || !CommonSet::inScene(go->transform()->position())) continue;
            // A spider nest or the boss goes first: their spiders keep coming until they fall.
            const bool nest = g.guiaType == static_cast<int>(GameData::GuaiType::RedChao) ||
                              g.guiaType == static_cast<int>(GameData::GuaiType::BossZuandi);
            if (nest && !nestFirst) continue;
            if (nest) {
                caster = go;
                break;
            }
            if (gb->_gongType != attackFamily::kCaster) continue;
            if (!caster || go->transform()->position().x > caster->transform()->position().x) caster = go;
        }
        if (!caster) return;
        tapUi("Canvas/PanelHero/leftBtn_" + std::to_string(slot));
        stepFrames(1);
        tapWorld(caster->transform()->position() + engine::Vec3{-1.0f, 0, 0});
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
        // With the crystal to raise, a couple of soldiers hold while the coins go to it.
        int reserve = 0;
        if (build && !sd->lockUpCry && online(H::Fashi) && countTagged(GameData::heroTagBing) >= 2)
            reserve = crystal()->cry_lv <= 1 ? 80 : crystal()->cry_lv == 2 ? 110 : 150;
        if (best == 0 || (spare() < cost + reserve && !sd->mysaveData.ifFst_zhao)) return;
        const int gold = sd->zhaoGold;
        const bool free = sd->mysaveData.ifFst_zhao;
        tapUi("Canvas/PanelCard3/card" + std::to_string(best));
        stepFrames(8);  // other slots than the first arm after a tenth of a second
        if (!u->ifClickCard) return;
        tapWorld({1.5f, 0.5f, 0});
        if (sd->zhaoGold < gold || (free && !sd->mysaveData.ifFst_zhao)) ++placed;
    }

    // Plays the hand's card `id` at a field point when it is in the hand and the coins allow it.
    bool playCard(int id, engine::Vec3 where) {
        UIManager* u = ui();
        const int ids[] = {u->CardID_1, u->CardID_2, u->CardID_3};
        CardDatObj* c = sd->card_Obj(id);
        for (int k = 0; k < 3; ++k) {
            if (ids[k] != id || !c || sd->zhaoGold < c->cost) continue;
            const int gold = sd->zhaoGold;
            tapUi("Canvas/PanelCard3/card" + std::to_string(k + 1));
            stepFrames(8);
            if (!u->ifClickCard) return false;
            tapWorld(where);
            stepFrames(1);
            return sd->zhaoGold < gold;
        }
        return false;
    }

    // The driller boss while it lives, surfaced or not.
    GuaiBase* driller() {
        for (const auto& g : spm()->guaiStructList) {
            auto* gb = g.obj.get() ? g.obj.get()->getComponent<GuaiBase>() : nullptr;
            if (gb && !gb->dead && g.guiaType == static_cast<int>(GameData::GuaiType::BossZuandi)) return gb;
        }
        return nullptr;
    }

    // The boss above ground: a wall before the crystal against its rings, a
    // storm on it and the heroes sent at it.
    void fightBoss(double t) {
        GuaiBase* boss = driller();
        if (!boss || boss->ifDown) return;
        const engine::Vec3 at = boss->transform()->position();
        if (engine().findObjectsOfType<csk_qiang>().empty() &&
            playCard(15, crystal()->transform()->position() + engine::Vec3{0.9f, 0, 0}))
            ++walls;
        if (playCard(12, at)) ++storms;
        if (t < nextBossHunt) return;
        nextBossHunt = t + 1;
        // The mage shoots from a few steps off.
        for (int slot : {1, 2, 3}) {
            const H h = sd->ls_hero_WtOn[static_cast<std::size_t>(slot - 1)];
            if (h == H::Nobody || !online(h)) continue;
            HeroBase* hb = CommonSet::getHero(h, CommonSet::GetHeroTag(h));
            if (!hb || !chosen(hb->gameObject())) tapUi("Canvas/PanelHero/leftBtn_" + std::to_string(slot));
            stepFrames(1);
            tapWorld(at + engine::Vec3{h == H::Fashi ? -3.0f : -1.0f, 0, 0});
        }
    }

    // Whether a tap at `p` reaches the ground itself, not a hero, a unit or a field control.
    bool bareGround(engine::Vec3 p) {
        const auto hits = engine().service<engine::Physics2D>().overlapPointAll(p.xy());
        return !hits.empty() &&
               std::all_of(hits.begin(), hits.end(), [](const engine::RaycastHit2D& h) { return h.tag == "diban"; });
    }

    // A reaper come up beside a hero of the bar: the hero steps back out of the
    // reaper's reach before the blow lands (it only hits what stands in front,
    // 1.5 across and 0.8 up or down). On the boss's level the player watches the
    // doom mark too: the reaper comes up one step right of its target two seconds
    // after the mark shows, so the hero leaves in the mark's last half second
    // (sent off earlier, it is followed), toward the middle of the field and onto
    // bare ground, so the tap moves the hero instead of opening a circle.
    void dodgeReaper() {
        using S = GameData::GuaiState;
        // A copy: the taps below step frames, and the live list changes under them.
        const auto monsters = spm()->guaiStructList;
        for (const auto& g : monsters) {
            auto* gb = g.obj.get() ? g.obj.get()->getComponent<GuaiBase>() : nullptr;
            if (!gb || gb->dead || g.guiaType != static_cast<int>(GameData::GuaiType::Sishen)) continue;
            const bool up = gb->_state == S::sishenOn || gb->_state == S::WT_shOn || gb->_state == S::sishenAtk ||
                            (gb->_state == S::WT_shAtk && gb->kaAtkTimer >= 0);
            if (!up && (!guard || gb->_state != S::Waiting)) continue;
            engine::GameObject* target = gb->lockHero.get();
            for (int slot = 1; slot <= 3 && target; ++slot) {
                const H h = sd->ls_hero_WtOn[static_cast<std::size_t>(slot - 1)];
                HeroBase* hb = h == H::Nobody ? nullptr : CommonSet::getHero(h, CommonSet::GetHeroTag(h));
                if (!hb || hb->gameObject() != target || !hb->isOnline) continue;
                const engine::Vec3 p = target->transform()->position();
                // Where the reaper stands, or will come up.
                const engine::Vec3 r = up ? gb->transform()->position() : p + engine::Vec3{1, 0, 0};
                if (!up && (!doomRunningOut(*hb) || hb->_state == GameData::QishiState::SeletGo)) continue;
                if (up && (p.x < r.x - 1.7f || std::abs(p.y - r.y) > 0.9f)) continue;  // already out of reach
                if (hb->_state == GameData::QishiState::SeletGo && hb->TogoThere.x < r.x - 1.7f) continue;
                if (!guard) {
                    tapUi("Canvas/PanelHero/leftBtn_" + std::to_string(slot));
                    tapWorld({std::max(r.x - 2.5f, sd->warRect.x1 + 0.5f), p.y, p.z});
                    ++dodges;
                    continue;
                }
                if (hb->_state == GameData::QishiState::SeletGo && std::abs(hb->TogoThere.y - r.y) > 0.9f)
                    continue;  // on its way out
                const FatRect& w = sd->warRect;
                const float far = up ? 1.3f : 2.0f;
                const float mid = p.y > 0.5f ? -1.0f : 1.0f;
                const auto inField = [&](float x, float y) {
                    return engine::Vec3{std::max(x, w.x1 + 1.5f), std::clamp(y, w.y1 + 1.0f, 3.0f), p.z};
                };
                const engine::Vec3 ways[] = {inField(p.x, p.y + mid * far), inField(r.x - 3.0f, p.y),
                                             inField(p.x, p.y - mid * far), inField(p.x - 1.0f, p.y)};
                const auto way = std::find_if(std::begin(ways), std::end(ways), [&](const engine::Vec3& q) {
                    return (q.x < r.x - 1.6f || std::abs(q.y - r.y) > 0.9f) && bareGround(q);
                });
                // A second tap on the bar would let go of a hero already chosen.
                if (!chosen(hb->gameObject())) tapUi("Canvas/PanelHero/leftBtn_" + std::to_string(slot));
                tapWorld(way != std::end(ways) ? *way : ways[0]);
                ++dodges;
            }
        }
    }

    static bool chosen(engine::GameObject* hero) {
        const auto* m = hero->getComponent<HeroHandlMSG>();
        return m && m->getHeroBollIns(1);
    }

    // The last half second of a reaper's doom mark on the hero.
    static bool doomRunningOut(const HeroBase& hb) {
        return std::any_of(hb.lsBuff.begin(), hb.lsBuff.end(), [](const BuffBean& b) {
            return b.id == 5 && b.isGoing && b.timer >= b.goTime - 0.5f && b.timer < b.goTime;
        });
    }

    // Taps a hero's main-skill button when the energy allows it.
    void castSkill(int slot, int& counter) {
        if (sd->douNum < 30) return;
        // On the boss's level the last wave's energy waits for the boss to surface.
        if (guard && sd->nowWave == sd->allWave) {
            GuaiBase* boss = driller();
            bossMet = bossMet || boss;
            if ((boss && boss->ifDown) || (!boss && !bossMet)) return;
        }
        const int energy = sd->douNum;
        tapUi("Canvas/PanelHero/leftBtn_" + std::to_string(slot) + "/skill");
        if (sd->douNum == energy - 30) ++counter;
    }

    // Plays half a second at a time until a result shows or `limit` seconds pass.
    // `extra` runs before the scripted moves, every half second of play.
    Result play(bool scripted, double limit, const std::function<void()>& extra = {}) {
        double t = 0;
        while (t < limit && result() == Result::none) {
            if (pickPerk()) continue;
            if (engine().time().timeScale() == 0) {
                ADD_FAILURE() << "the game froze with nothing to choose";
                return Result::none;
            }
            if (extra) extra();
            if (scripted) {
                summonMage();
                if (guard) fightBoss(t);
                if (build) buildCrystal();
                if (online(H::Qishi) && online(H::Fashi)) bothOnline = true;
                if (online(sd->ls_hero_WtOn[0]) && online(H::Fashi)) leadAndMage = true;
                // Casters at the right edge shoot the crystal from out of the heroes' reach.
                if (hunt && t >= nextHunt) {
                    huntCaster(1, build);
                    nextHunt = t + 4;
                }
                if (hand3) placeSoldier();
                maxSoldiers = std::max(maxSoldiers, countTagged(GameData::heroTagBing));
                // The hero with fewer casts goes first, so both get the energy
                // (the first slot's hero counts as the knight's).
                if (mageSkills < knightSkills && online(H::Fashi)) castSkill(2, mageSkills);
                if (online(sd->ls_hero_WtOn[0])) castSkill(1, knightSkills);
                if (online(H::Fashi)) castSkill(2, mageSkills);
                const H third = sd->ls_hero_WtOn[2];
                if (build && third != H::Nobody && online(third)) {
                    castSkill(3, thirdSkills);
                    if (hunt && t >= nextThirdHunt) {
                        huntCaster(3);
                        nextThirdHunt = t + 4;
                    }
                }
            }
            for (int f = 0; f < 30 && engine().time().timeScale() > 0 && result() == Result::none; ++f) {
                stepFrames(1);
                if (scripted && (guard || dodge)) dodgeReaper();
            }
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

    int perks = 0;
    int placed = 0;
    int maxSoldiers = 0;
    int knightSkills = 0;
    int mageSkills = 0;
    bool bothOnline = false;
    bool leadAndMage = false;
    bool build = false;  // the crystal's upgrades, second hero and towers
    bool hand3 = true;   // the three-card hand is played
    bool dodge = false;  // heroes step back from the reapers' blows
    int upgrades = 0;
    int towers = 0;
    bool secondTapped = false;
    bool hunt = false;  // the first slot's hero goes after the casters
    double nextHunt = 0;
    double nextThirdHunt = 2;
    int thirdSkills = 0;
    bool guard = false;  // the boss level: wall, storm, heroes sent at the boss and back from reapers
    double nextBossHunt = 0;
    bool bossMet = false;  // the boss has come in the last wave
    int walls = 0;
    int dodges = 0;
    int storms = 0;
    bool summonTapped = false;
    double elapsed = 0;
    int maxWave = 0;
};

