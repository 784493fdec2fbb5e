// The hub that turns hero, soldier and little-dragon skill events into hits,
// launched objects and buffs.
#include <cmath>
#include <string>
#include <vector>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "combat/EffectManager.h"
#include "combat/GuaiTarget.h"
#include "combat/dan_xl.h"
#include "core/CardKind.h"
#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"

using HT = GameData::HeroType;
using engine::Vec3;
using Args = std::shared_ptr<AttackEventArgs>;

// A battle scene without the object's template launches nothing.
engine::GameObject* SpawnManager::skillObject(const engine::Prefab& tmpl, Vec3 at) {
    return tmpl.empty() ? nullptr : engine().templates().instantiate(tmpl, at);
}

// Copies the record into shared ownership, because launched objects and delayed routines keep it
// beyond this call. Changes made by a skill, such as the facing set in miniDragons, therefore
// touch the copy and not the sender's record.
void SpawnManager::receiveSkillMessage(engine::GameObject* sender, const AttackEventArgs& record) {
    receiveSkillMessage(sender, std::make_shared<AttackEventArgs>(record));
}

// Hits the monsters inside an area, in list order and not by distance. A limit of 0 means no
// limit; with limit 3 and five monsters inside, the first three in the list are hit. Hits are
// counted only under a limit, so an unlimited call returns 0.
int SpawnManager::hitArea(engine::GameObject* sender, const Args& e, Vec3 anchor, bool circle, float len,
                          float half, int limit, bool liveInScene) {
    int hits = 0;
    // Walks a copy, so a hit that adds or removes monsters can't invalidate the loop. Entries
    // whose object has gone are passed over.
    const std::vector<GuaiStruct> snapshot = guaiStructList;
    for (const GuaiStruct& g : snapshot) {
        engine::GameObject* go = g.obj.get();
        if (!go) continue;
        const Vec3 m = go->transform()->position();
        // A circle uses len alone, so callers pass 0 for half; a rectangle uses both.
        const bool inside = circle ? CommonSet::ifInRange(m, anchor, e->skill_ToRight, GameData::RangeType::yuan, len, 0)
                                   : CommonSet::ifInRange(m, anchor, e->skill_ToRight, GameData::RangeType::juxing, len, half);
        if (!inside) continue;
        // Checked before the hit is counted, so dead or off-scene monsters don't use up the limit.
        if (liveInScene && !(GuaiTarget::alive(go) && CommonSet::allInScene(m))) continue;
        hitGuai(go, sender, *e);
        if (limit > 0 && ++hits >= limit) break;
    }
    return hits;
}

// Entry point for skill events. The order of the checks matters: selection is handled for all
// kinds first, then soldiers, then the little dragon, and what remains goes to the skill method in
// the hero kind's table row.
void SpawnManager::receiveSkillMessage(engine::GameObject* sender, const Args& e) {
    testInt = static_cast<int>(heroListOnline.size());
    // Fetched again on each event because the skill methods called below read saved levels through
    // singData.
    singData = SingtonData::getInstance();
    if (!e) return;
    const Vec3 P = e->skill_pos;
    const int lv = e->skill_lv;
    const int sk = e->skill_ID;
    const SkillCall c{sender, e, P, e->skill_ToRight, lv, sk};

    if (sk == 5) {
        // A unit was selected: every unit of another kind lets go.
        const std::vector<HeroStruct> snapshot = heroListOnline;
        // The comparison is by kind and not by object, so further units of the selected kind get
        // no message.
        for (const HeroStruct& h : snapshot)
            if (h.heroType != static_cast<int>(e->hType))
                if (engine::GameObject* go = h.obj.get()) sendHeroMsg(go, 5);
        return;
    }

    // Every soldier kind hits the same way.
    if (soldierCard(e->hType)) {
        if (sk == 1) hitArea(sender, e, P, false, 2, 1.1f, 0);
        return;
    }
    // The little dragon is a summon, not a hero kind.
    if (e->hType == HT::Xiaolong) {
        littleDragonSkill(c);
        return;
    }
    // mainSkill is a pointer to a member function, hence the call through this. A kind without a
    // row or without a skill method is ignored.
    if (const HeroKind* k = heroKind(e->hType); k && k->mainSkill) (this->*(k->mainSkill))(c);
}

// The melee hit reaches at most three monsters; skill 4 throws the huixuan object, which carries
// the record with it.
void SpawnManager::ironGiantSkill(const SkillCall& c) {
    if (c.sk == 1) hitArea(c.sender, c.e, c.P, false, 2, 1.1f, 3);
    else if (c.sk == 4) launchHuixuan(c.e);
}

// The thrust of skill 2 hits everything in a narrow rectangle, while skill 4 shakes the camera and
// hits at most three in a circle of 2.
void SpawnManager::lancerSkill(const SkillCall& c) {
    if (c.sk == 2) hitArea(c.sender, c.e, c.P, false, 2.1f, 0.6f, 0);
    else if (c.sk == 4) {
        shakeCamera();
        hitArea(c.sender, c.e, c.P, true, 2, 0, 3);
    }
}

void SpawnManager::mageSkill(const SkillCall& c) {
    if (c.sk == 4) mageHeal(c.lv);
}

void SpawnManager::knightSkill(const SkillCall& c) {
    switch (c.sk) {
        case 1: hitArea(c.sender, c.e, c.P, false, 1.5f, 0.6f, 0); break;
        // Launches a blade slightly ahead of the knight. Facing is expressed twice, by the sign of
        // the x scale and by the speed, whose sign is the opposite: facing right gives scale 2.5
        // and speed -10.
        case 2: {
            engine::GameObject* w =
                skillObject(jianqi, {c.P.x + (c.right ? 0.2f : -0.2f), c.P.y + 0.4f, c.P.z - 0.3f});
            if (!w) break;
            w->setName("jianqi");
            w->transform()->setLocalScale({c.right ? 2.5f : -2.5f, 2.5f, 2.5f});
            setBlade(w, c.right ? -10.f : 10.f, c.e);
            break;
        }
        // The anchor is moved 0.5 against the facing, so the long rectangle is measured from just
        // behind the record's point.
        case 3: hitArea(c.sender, c.e, {c.P.x + (c.right ? -0.5f : 0.5f), c.P.y, c.P.z}, false, 3.5f, 1.1f, 0); break;
        case 4: {
            shakeCamera();
            // The size grows from 2 to 3 once the saved skill_3_lv is at least 3; a knight without
            // saved data gets 2.
            const SavedHeroMsg* s = singData->s_dataObj(HT::Qishi);
            hitArea(c.sender, c.e, c.P, true, s && s->skill_3_lv >= 3 ? 3.f : 2.f, 0, 3);
            break;
        }
        // Strikes a single monster: the living one with the smallest x.
        case 6: {
            if (guaiStructList.empty()) break;
            engine::GameObject* best = nullptr;
            // Also the cut-off: a monster at x 20 or beyond is never chosen here. With living
            // monsters at 12, 7 and 21, the one at 7 is hit.
            float bestX = 20;
            for (const GuaiStruct& g : guaiStructList) {
                engine::GameObject* go = g.obj.get();
                if (!GuaiTarget::alive(go)) continue;
                const float x = go->transform()->position().x;
                if (x < bestX) {
                    bestX = x;
                    best = go;
                }
            }
            // When no living monster stands left of 20, the first entry of the list is taken
            // instead, provided its object still exists.
            if (!best) best = guaiStructList.front().obj.get();
            if (best) hitGuai(best, c.sender, c.e);
            break;
        }
        default: break;
    }
}

void SpawnManager::earthDragonSkill(const SkillCall& c) {
    switch (c.sk) {
        case 1: hitArea(c.sender, c.e, c.P, false, 1.5f, 0.6f, 0); break;
        case 2: {
            // Strength and duration come from the level: level 1 gives 0.2 for 10 seconds, level 4
            // gives 0.3 for 10, level 6 gives 0.4 for 13. A level outside 1 to 7 leaves the amount
            // at 0 and nobody is buffed.
            float amount = 0, secs = 10;
            if (c.lv == 1) amount = 0.2f;
            else if (c.lv >= 2 && c.lv <= 4) amount = 0.3f;
            else if (c.lv == 5) amount = 0.4f;
            else if (c.lv == 6 || c.lv == 7) { amount = 0.4f; secs = 13; }
            if (amount <= 0) break;
            const std::vector<HeroStruct> snapshot = heroListOnline;
            // Level 7 has the same figures as level 6 but also passes true for the healing chance.
            for (const HeroStruct& h : snapshot)
                if (engine::GameObject* go = h.obj.get()) heroAddFang(go, amount, secs, c.lv == 7);
            break;
        }
        case 31: miniDragons(c.e); break;
        case 32: hitArea(c.sender, c.e, c.P, false, 3, 1.5f, 0); break;
        default: break;
    }
}

void SpawnManager::skyDragonSkill(const SkillCall& c) {
    switch (c.sk) {
        case 1: launchLongjuan(c.e); break;
        // The limit rises with the level: 4 monsters at level 1, 6 at levels 2 to 4 and 8 from
        // level 5. It is the one area hit that asks for living monsters inside the scene.
        case 2: hitArea(c.sender, c.e, c.P, true, 11, 0, c.lv < 2 ? 4 : (c.lv <= 4 ? 6 : 8), true); break;
        case 3: {
            // The dragons appear around the sender itself; the record's point stands in when there
            // is no sender.
            const Vec3 s = c.sender ? c.sender->transform()->position() : c.P;
            summonXiaolong({s.x, s.y - 1, s.z - 1}, c.lv);
            // From level 4 a second dragon joins, up and to the right of the first.
            if (c.lv >= 4) summonXiaolong({s.x + 1, s.y + 1.5f, s.z - 1}, c.lv);
            break;
        }
        case 4: hitArea(c.sender, c.e, c.P, false, 14.5f, 2.5f, 0); break;
        default: break;
    }
}

void SpawnManager::littleDragonSkill(const SkillCall& c) {
    engine::log::debug(std::to_string(c.lv));
    if (c.sk == 1) {
        launchDanXl(c.e, c.P, c.right ? engine::Vec2{1, 0} : engine::Vec2{-1, 0}, !c.right);
        // From level 7 two more shots fan out 15 degrees to each side: 15 and 345 when facing
        // right, 165 and 195 when facing left.
        if (c.lv >= 7) {
            launchDanXl(c.e, c.P, CommonSet::AngleToDir(c.right ? 15.f : 165.f), false);
            launchDanXl(c.e, c.P, CommonSet::AngleToDir(c.right ? 345.f : 195.f), false);
        }
    }
}

void SpawnManager::heavySwordSkill(const SkillCall& c) {
    switch (c.sk) {
        case 1: hitArea(c.sender, c.e, c.P, false, 1.5f, 0.6f, 0); break;
        case 2: {
            // Levels 1 and 2 add 0.1, levels 3 to 5 add 0.2 and any other level adds 0.3, for 5
            // seconds in each case.
            const float amount = c.lv <= 2 && c.lv >= 1 ? 0.1f : (c.lv >= 3 && c.lv <= 5 ? 0.2f : 0.3f);
            const std::vector<HeroStruct> snapshot = heroListOnline;
            for (const HeroStruct& h : snapshot)
                if (engine::GameObject* go = h.obj.get()) heroAddGong(go, amount, 5);
            break;
        }
        case 3: {
            engine::log::debug("spm     >>>>> msk skill 重斩");
            shakeCamera();
            // The shards are launched before the direct hit and share its record.
            if (c.lv >= 4) heavySlashShards(c.sender, c.e);
            hitArea(c.sender, c.e, c.P, false, 2.1f, 0.6f, 0);
            break;
        }
        case 4: {
            const std::vector<HeroStruct> snapshot = heroListOnline;
            for (const HeroStruct& h : snapshot)
                if (engine::GameObject* go = h.obj.get()) {
                    heroTodoByType(go, 4, 1);
                    engine::log::debug(go->name() + "     >>>>> msk skill 圣盾");
                }
            break;
        }
        default: break;
    }
}

// From level 4 every listed unit is healed; below that a single one is, preferably the hero with
// the lowest share of life left.
void SpawnManager::mageHeal(int lv) {
    if (heroListOnline.empty()) return;
    const std::vector<HeroStruct> snapshot = heroListOnline;
    auto heal = [this, lv](engine::GameObject* go) {
        if (go) heroTodoByType(go, 1, lv);
    };
    if (lv >= 4) {
        for (const HeroStruct& h : snapshot) heal(h.obj.get());
        return;
    }
    engine::GameObject* pick = nullptr;
    if (snapshot.size() > 1) {
        // Starting at 1 with a strict comparison means a hero at full life is never picked, and on
        // a tie the earlier entry wins: shares of 0.8, 0.5 and 0.5 pick the second.
        double best = 1;
        for (const HeroStruct& h : snapshot) {
            engine::GameObject* go = h.obj.get();
            double r = 1;
            if (!go || !heroLifeRatio(go, r)) continue;
            if (r < best) {
                best = r;
                pick = go;
            }
        }
    }
    // With one unit listed, or no hurt hero found, the first entry is healed, which may also be a
    // soldier.
    heal(pick ? pick : snapshot.front().obj.get());
}

// Schedules a burst of small dragons from 5 units left of the skill's point, each with its own
// random offset. The saved skill_2_lv decides the number: four below level 4, eight from level 4,
// with the last one due after 1.3 seconds either way.
void SpawnManager::miniDragons(const Args& e) {
    const SavedHeroMsg* s = singData->s_dataObj(HT::Dilong);
    const int q = s ? s->skill_2_lv : 0;
    engine::log::debug("独角11111111");
    // The routines share this record, so the facing must be set before they start; the dragons are
    // launched with the speed used for facing right.
    e->skill_ToRight = true;
    const Vec3 base{e->skill_pos.x - 5, e->skill_pos.y, e->skill_pos.z};
    static const float few[] = {0.3f, 0.7f, 0.9f, 1.3f};
    static const float many[] = {0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.2f, 1.3f};
    if (q < 4)
        for (float t : few) startRoutine(zhaohuan_dl(e, getPosRd(base), t));
    else
        for (float t : many) startRoutine(zhaohuan_dl(e, getPosRd(base), t));
}

// The record and point are taken by value so that they live in the routine across the wait, when
// the caller's variables are gone.
engine::Routine SpawnManager::zhaohuan_dl(std::shared_ptr<AttackEventArgs> record, Vec3 point, float t) {
    co_await engine::wait::seconds(t);
    engine::GameObject* d = skillObject(mini_dl, point);
    if (!d) co_return;
    d->setName("mini_dl");
    d->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
    setBlade(d, -10, record);
}

// Shifts x by up to 2 and y by up to 3. The same draw moves y and z, so height and depth change
// together: a = 50 and b = 20 give x - 1, y + 0.6 and z + 0.6.
Vec3 SpawnManager::getPosRd(Vec3 point) {
    const int a = CommonSet::getRandInt(-100, 100);
    const int b = CommonSet::getRandInt(-100, 100);
    return {point.x - static_cast<float>(a) * 0.02f, point.y + static_cast<float>(b) * 0.03f,
            point.z + static_cast<float>(b) * 0.03f};
}

void SpawnManager::launchDanXl(const Args& e, Vec3 at, engine::Vec2 dir, bool mirrored) {
    engine::GameObject* d = skillObject(dan_xl, at);
    if (!d) return;
    d->setName("dan_xl");
    d->transform()->setLocalScale({mirrored ? -0.8f : 0.8f, 0.8f, 0.8f});
    // The leading :: is needed because the template member dan_xl hides the class of the same name
    // inside this method.
    if (auto* c = d->getComponent<::dan_xl>()) {
        c->_dir = dir;
        c->args = e;
    }
}

void SpawnManager::heavySlashShards(engine::GameObject* sender, const Args& e) {
    const Vec3 s = sender ? sender->transform()->position() : e->skill_pos;
    // The shards start one unit ahead of the sender on the side it faces.
    const Vec3 at{s.x + (e->skill_ToRight ? 1.f : -1.f), s.y, s.z};
    // The order matters: the last three angles, 270, 150 and 210, belong to the shards that are
    // flipped vertically below.
    const float angles[] = {30, 330, 90, 270, 150, 210};
    EffectManager* fx = effMgr.get();
    if (!fx) return;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* w = fx->getEff2(12);
        // The factory may have no object to give; that shard is left out and the others still fly.
        if (!w) continue;
        w->transform()->setPosition(at);
        if (i >= 3) {
            engine::Vec3 sc = w->transform()->localScale();
            sc.y = -sc.y;
            w->transform()->setLocalScale(sc);
        }
        setQiZj(w, CommonSet::AngleToDir(angles[i]), e);
    }
}

void SpawnManager::launchLongjuan(const Args& e) {
    const Vec3 P = e->skill_pos;
    engine::GameObject* w =
        skillObject(longjuan, {P.x + (e->skill_ToRight ? 0.2f : -0.2f), P.y + 0.4f, P.z - 0.3f});
    if (!w) return;
    w->setName("longjuan");
    setBlade(w, e->skill_ToRight ? -7.f : 7.f, e);
}

// The dragon joins heroListOffline although its own flag says online, so buffs and heals that walk
// heroListOnline don't reach it from there.
void SpawnManager::summonXiaolong(Vec3 at, int lv) {
    engine::GameObject* d = skillObject(xiaolong, at);
    if (!d) return;
    setUpXiaolong(d, lv);
    heroStru.setValue(d, static_cast<int>(HT::Xiaolong));
    heroListOffline.push_back(heroStru);
}

// The template's scale, mirrored when thrown to the left.
void SpawnManager::launchHuixuan(const Args& e) {
    const Vec3 P = e->skill_pos;
    engine::GameObject* w =
        skillObject(huixuan, {P.x + (e->skill_ToRight ? 0.5f : -0.5f), P.y + 0.6f, P.z - 0.3f});
    if (!w) return;
    w->setName("huixuan");
    if (!e->skill_ToRight) {
        engine::Vec3 sc = w->transform()->localScale();
        sc.x = -sc.x;
        w->transform()->setLocalScale(sc);
    }
    // As with the other blades, a throw to the right has the negative speed.
    setBlade(w, e->skill_ToRight ? -13.f : 13.f, e);
    // Read back after placement, so the blade remembers the point where it really appeared.
    setBladeStart(w, w->transform()->position());
}
