/*
 * Sets up the common ground for the monster tests on top of the fresh engine of FreshGameTest.
 * SetUp installs tables with known figures, fixes the round state, registers the monster templates
 * and creates a disabled SpawnManager whose lists stand for the field. The placing helpers append
 * to those lists, and tests then step frames and read the results from the monsters, the lists or
 * the shared SingtonData. All of them work through sd and spm, which are null until SetUp has run,
 * so a derived SetUp must call this one first.
 */
#pragma once
// A fresh engine with the monster templates, tables of the test's own, a
// resting wave director (its lists only) and helpers to place monsters,
// units and a crystal.
#include <string>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "combat/EffectTemplates.h"
#include "combat/GuaiCtrl.h"
#include "combat/MonsterTemplates.h"
#include "core/CommonSet.h"
#include "core/ExcelData.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "tests/support/FreshGameTest.h"

class MonstersTest : public FreshGameTest {
protected:
    using G = GameData::GuaiType;
    using S = GameData::GuaiState;

    // Every monster row: the given statistics (rows 0 to 60).
    static std::string guaiTable(int atk, int hp, int speed, int drop, int magic = 0, int magAtk = 0) {
        // Two heading rows and a row with an empty ID come before the data; roundTable keeps the
        // same layout.
        std::string t = "ID,name,type,isMagic,speed,hp,atk,mag_atk,drop\n编号,名称,类别,法系,移速,生命,物理攻击,法术攻击,掉落\n"
                        ",,0,0,0,0,0,0,0\n";
        // The columns follow the heading, not the order of the arguments: speed and hp come before
        // atk. With atk 10, hp 100, speed 50 and drop 7, row 5 reads "5,m,0,0,50,100,10,0,7".
        for (int id = 0; id <= 60; ++id)
            t += std::to_string(id) + ",m,0," + std::to_string(magic) + "," + std::to_string(speed) + "," +
                 std::to_string(hp) + "," + std::to_string(atk) + "," + std::to_string(magAtk) + "," +
                 std::to_string(drop) + "\n";
        return t;
    }
    // The factors are passed as text and go into the cells unchanged, so a test can give a
    // fraction such as "1.5" without any rounding.
    static std::string roundTable(const std::string& hpAdd, const std::string& atkAdd) {
        return "ID,hp_add,atk_add\n编号,生命,攻击\n,1,1\n1001," + hpAdd + "," + atkAdd + "\n";
    }

    void SetUp() override {
        FreshGameTest::SetUp();
        sd = SingtonData::getInstance();
        // Arguments run attack, life, speed, drop: here 10, 100, 50 and 7 for each kind.
        setTables(10, 100, 50, 7);
        sd->sceneNum = 1;
        sd->roundNum = 1;
        sd->nowWave = 1;
        sd->degree = GameData::EasyLv::com;
        sd->roundMod = GameData::RoundMod::basic;
        // Must come before the first spawn, which instantiates the templates by name.
        registerMonsterTemplates(engine());
        engine::GameObject* s = engine().createObject("SpawnManager");
        s->setTag(GameData::tagSpwan);
        spm = s->addComponent<SpawnManager>();
        spm->setEnabled(false);  // lists only, no waves
        wireTemplates();
        sd->guaiNumWave = 1000;  // deaths never finish the wave here
    }

    // The director's monster templates (splits, drops, spiders, giants).
    void wireTemplates() {
        // Makes a prefab handle from the same template name that spawn uses, so a split or a call
        // yields the same kind of object as a direct spawn.
        const auto t = [](G k) { return engine::Prefab(monsterTemplateName(k)); };
        spm->slHuang = t(G::SlameHg);
        spm->slHuang_xiao = t(G::SlameHg_xiao);
        spm->slHuang_big = t(G::SlameHg_big);
        spm->slHuang_sup = t(G::SlameHg_sup);
        spm->slmLv = t(G::SlameLv);
        spm->slmLvxiao = t(G::SlameLv_xiao);
        spm->slmLvbig = t(G::SlameLv_big);
        spm->slmLvsup = t(G::SlameLv_sup);
        spm->slmRed = t(G::SlameRed);
        spm->slmRedxiao = t(G::SlameRed_xiao);
        spm->slmRedbig = t(G::SlameRed_big);
        spm->slmRedsup = t(G::SlameRed_sup);
        spm->spider = t(G::zhizhu_xiao);
        spm->bianfu = t(G::Bianfu);
        spm->bianfuBig = t(G::BianfuBig);
        spm->bianfuTou = t(G::BianfuTou);
        spm->bianfuShi = t(G::BianfuShi);
        spm->bianfuTu = t(G::BianfuTu);
        spm->FengJuRen = t(G::FengJuRen);
        spm->fengjrDun = t(G::FengJuRen_dun);
    }

    void TearDown() override {
        FreshGameTest::TearDown();
    }

    // Replaces both dictionaries as a whole, so leaving out hpAdd and atkAdd sets them back to 1.
    // Magic figures are not offered here and stay 0; a test that needs them has to parse a
    // guaiTable of its own.
    void setTables(int atk, int hp, int speed, int drop, const std::string& hpAdd = "1", const std::string& atkAdd = "1") {
        sd->guaiDataDic = ExcelData::parse("guaiData", guaiTable(atk, hp, speed, drop));
        sd->roundDataDic = ExcelData::parse("roundData", roundTable(hpAdd, atkAdd));
    }

    // A monster of a kind made from its template, set up and entered in the live list.
    GuaiCtrl* spawn(G kind, engine::Vec3 at) {
        // No frame is stepped here, so the monster has its kind's settings on return but its start
        // has not run yet.
        engine::GameObject* go = engine().templates().instantiate(monsterTemplateName(kind), at);
        auto* g = go->getComponent<GuaiCtrl>();
        g->initSetByType(static_cast<int>(kind));
        SpawnManager::GuaiStruct entry;
        entry.setValue(go, static_cast<int>(kind));
        spm->guaiStructList.push_back(entry);
        return g;
    }

    // A soldier-like unit on the field.
    engine::GameObject* addUnit(engine::Vec3 at) {
        // Has only a tag, a place and a list entry: enough to be found and locked, but there is no
        // hero component with a life to lose.
        engine::GameObject* u = engine().createObject("unit");
        u->setTag(GameData::heroTagBing);
        u->transform()->setPosition(at);
        SpawnManager::HeroStruct entry;
        entry.setValue(u, static_cast<int>(GameData::HeroType::Bing_jian));
        spm->heroListOnline.push_back(entry);
        return u;
    }

    // The crystal with its lives; its own behaviour rests.
    ShuijingManager* addCrystal(engine::Vec3 at, int lives) {
        engine::GameObject* c = engine().createObject("shuijing");
        c->setTag(GameData::tagShuij);
        c->transform()->setPosition(at);
        auto* sj = c->addComponent<ShuijingManager>();
        // As the component is disabled, the data it works with is filled in by hand below.
        sj->setEnabled(false);
        sj->singlData = sd;
        sj->sj_life_begin = sj->sj_life_now = lives;
        return sj;
    }

    // The real effect templates and factory.
    void withEffects() {
        // Registration goes first, because the factory itself is instantiated by its template
        // name.
        registerEffectTemplates(engine());
        engine().templates().instantiate("EffectManager", {0, 0, 0});
    }
    int liveOfKind(G kind) const {
        int n = 0;
        // An entry can outlast its object, so an entry counts only while its reference still
        // resolves.
        for (const auto& g : spm->guaiStructList) n += g.obj.get() && g.guiaType == static_cast<int>(kind);
        return n;
    }
    // Steps until `done` or `seconds` have passed.
    template <class F> bool stepUntil(double seconds, F done) {
        // Counts 60 frames to the second, so 2 seconds allow 120 steps. The condition is tested
        // after each step, never before the first: one that already holds still costs a frame, and
        // on success the clock stands at the first frame where it held.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            stepFrames(1);
            if (done()) return true;
        }
        return false;
    }

    bool inLiveList(engine::GameObject* go) const {
        for (const auto& g : spm->guaiStructList)
            if (g.obj.get() == go) return true;
        return false;
    }

    SingtonData* sd = nullptr;
    SpawnManager* spm = nullptr;
};
