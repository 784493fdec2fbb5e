/*
 * Gives each test its own game start: CSV tables and save files in temporary folders, an engine on
 * top of them, and a log sink that collects lines for logged(). SetUp stops short of creating the
 * SingtonData instance, which comes with the first sington(), so a test can change tables or save
 * files before they are loaded. makeEngine drops the instance and the engine but keeps the
 * folders, and restart also loads the game again. Table cells mostly follow formulas on the row
 * number, so expected values can be worked out by hand.
 */
#pragma once
// A fresh engine per test with a scratch data folder and a scratch content
// folder holding small tables, plus helpers for the save file and the log.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "tests/support/ScopedZone.h"
#include "tests/support/TempDir.h"

namespace savetest {

// Hero rows: band b of each kind has hp 1000 (b+1), levelup_hp 20 + b, atk 100 (b+1),
// levelup_atk 10 + b, mag 50 (b+1), levelup_mag 5 + b, def 30 (b+1), levelup_def 3 + b,
// mag_def 20 (b+1), levelup_magdef 2 + b, star gains 7 b, 6 b, 5 b, 4 b, 3 b.
inline std::string heroTable() {
    // Three lines come before the data: keys, labels and defaults. Row 12, for example, is base 11
    // with b = 1: hp 2000, levelup_hp 21, atk 200, mag 100, def 60, mag_def 40, star gains 7, 6,
    // 5, 4, 3.
    std::string t =
        "ID,name,hp,levelup_hp,atk,mag,levelup_atk,levelup_mag,def,levelup_def,mag_def,levelup_magdef,"
        "star_hp_add,star_atk_add,star_mag_add,star_def_add,star_magdef_add,crt,dodge,speed,atk_speed,taunt,is_air\n"
        "编号,名字,生命,生命成长,攻击,法攻,攻击成长,法攻成长,防御,防御成长,法防,法防成长,星生命,星攻击,星法攻,星防御,"
        "星法防,暴击,闪避,速度,攻速,嘲讽,飞行\n"
        ",,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,3,2,1.2,1,0\n";
    // Eleven kinds with eight bands each: rows 1 to 8, 11 to 18 and so on up to 101 to 108. Ids
    // ending in 9 or 0 have no row.
    for (int base = 1; base <= 101; base += 10)
        for (int b = 0; b <= 7; ++b) {
            auto n = [](int v) { return std::to_string(v); };
            // The cells after the star gains are mostly left empty, for the defaults line to
            // matter. Only row 1 has an atk_speed of its own, 0.9, and only rows 21 to 28 set
            // is_air.
            t += n(base + b) + ",hero" + n(base) + "," + n(1000 * (b + 1)) + "," + n(20 + b) + "," +
                 n(100 * (b + 1)) + "," + n(50 * (b + 1)) + "," + n(10 + b) + "," + n(5 + b) + "," +
                 n(30 * (b + 1)) + "," + n(3 + b) + "," + n(20 * (b + 1)) + "," + n(2 + b) + "," + n(7 * b) + "," +
                 n(6 * b) + "," + n(5 * b) + "," + n(4 * b) + "," + n(3 * b) + ",,,," +
                 (base == 1 && b == 0 ? "0.9" : "") + ",," + (base == 21 ? "1" : "") + "\n";
        }
    return t;
}

// Card rows id x 100 + band: hp 100 id + 1000 b, atk 10 id + 100 b, def id + b,
// mag_def 2 id + b, growth hp 10 + b, atk 2 + b, def 1, magdef 3, costUp 5 + b.
inline std::string cardTable() {
    std::string t =
        "ID,cardId,name,info,level,type,is_magic,hp,atk,def,mag_def,atk_speed,speed,levelup_hp,levelup_atk,"
        "levelup_mag,levelup_def,levelup_magdef,costUp,number,cost,cd,range,taunt,target\n"
        "编号,卡牌,名字,说明,等级,类型,魔法,生命,攻击,防御,法防,攻速,速度,生命成长,攻击成长,法攻成长,防御成长,法防成长,"
        "升级花费,数量,费用,冷却,范围,嘲讽,目标\n"
        ",,,,1,,否,0,0,0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,\n";
    auto n = [](int v) { return std::to_string(v); };
    for (int id = 1; id <= 19; ++id) {
        // Cards 1 to 10 are units with six rows each, cards 11 to 19 spells with a single row,
        // which makes 69 rows.
        const int bands = id <= 10 ? 6 : 1;
        for (int b = 0; b < bands; ++b) {
            // Card 4 in band 3 gives row 403: hp 400 + 3000 = 3400, atk 40 + 300 = 340, def 7,
            // mag_def 11, costUp 8.
            const int row = id * 100 + b;
            t += n(row) + "," + n(id) + ",card" + n(row) + ",info" + n(id) + ",," + (id <= 10 ? "unit" : "spell") +
                 "," + (id == 4 || id >= 11 ? "是" : "否") + "," + n(100 * id + 1000 * b) + "," +
                 n(10 * id + 100 * b) + "," + n(id + b) + "," + n(2 * id + b) + ",1.5," + n(id) + "," + n(10 + b) +
                 "," + n(2 + b) + ",9," + "1,3," + n(5 + b) + ",2," + n(30 + id) + "," + n(8) + ",3," + n(id % 3) +
                 ",ground\n";
        }
    }
    return t;
}

inline std::string simpleTable(const std::string& keys, const std::vector<std::string>& rows) {
    std::string t = keys + "\n" + keys + "\n";
    // An all-empty defaults line with as many cells as keys.
    std::string defaults;
    for (char c : keys)
        if (c == ',') defaults += ',';
    t += defaults + "\n";
    for (const std::string& r : rows) t += r + "\n";
    return t;
}

// The sixteen tables of the fixture content folder.
inline std::vector<std::pair<std::string, std::string>> fixtureTables() {
    std::vector<std::string> upGold, pao;
    // Runs to 200 because that is the top hero level the range test expects, and getUpGold is
    // called with it. Level 200 costs 2000.
    for (int lv = 1; lv <= 200; ++lv) upGold.push_back(std::to_string(lv) + "," + std::to_string(10 * lv));
    // Five amounts per row, r * 10 + k: row 7 holds 71 to 75.
    for (int r = 1; r <= 29; ++r) {
        auto n = [r](int k) { return std::to_string(r * 10 + k); };
        pao.push_back(std::to_string(r) + "," + n(1) + "," + n(2) + "," + n(3) + "," + n(4) + "," + n(5));
    }
    // Tests rely on single rows here, such as equipment 63 as a valid id, so a row can't be
    // dropped or renumbered without checking them.
    return {
        {"heroData", heroTable()},
        {"stsData", simpleTable("ID,name,hero,level,show,price", {"11,s11,1,1,show11,110", "20,s20,1,0,show20,200",
                                                                    "21,s21,1,1,show21,210"})},
        {"skillData", simpleTable("ID,level,shuoming,name,show_default,show_up,cd,other,per_damage",
                                  {"1001,1,,k1,d,u,10,o,1.0", "1017,3,,k17,d17,u17,20,o17,2.0",
                                   "1801,1,,f1,df,uf,30,of,1.5"})},
        {"shopConfig", simpleTable("ID,name", {"1,a"})},
        {"languageConfig", simpleTable("ID,text", {"1,a"})},
        {"sanOneData", simpleTable("ID,show", {"101,perk101"})},
        {"roundCfg", simpleTable("ID,scNum,roundNum,waveTotle,wave,monster,amount,zhenType,delay",
                                 {"100101,1,1,6,1,0,3,1,2", "100201,1,2,8,1,0,3,1,2", "200501,2,5,12,1,0,3,1,2"})},
        {"roundData", simpleTable("ID,round,scene,scene_name,day,level_mode,hp_add,atk_add,drop_coin,drop_gem,"
                                  "drop_type,drop_number,ming",
                                  {"1001,1,1,森林,0,0,1.0,1.0,200,50,1,1,m"})},
        {"guaiData", simpleTable("ID,name,type,isMagic,speed,hp,atk,mag_atk,drop", {"1,slm,0,0,1,100,10,0,5"})},
        {"kapaiData", simpleTable("ID,name", {"1,a"})},
        {"CardData", cardTable()},
        {"shopDay", simpleTable("ID,name,show,num,pers,zuan,gold", {"1,g,s,1,50,10,100"})},
        {"paoCfg", simpleTable("ID,jin1,jin2,jin3,jin4,jin5", pao)},
        {"qianData", simpleTable("ID,djID,name,count", {"1,2,钻石,50"})},
        {"EquipsData", simpleTable("ID,equip_name,type,quality,level,EngName,suit,distribute,effect1,effect2,material1,"
                                   "material_amount,material2,material2_amount,coin_cost",
                                   {"23,yueWq,0,1,1,w,1,0,100,0,1,1,2,2,300", "46,yueFj,1,1,1,a,1,0,40,25,1,1,2,2,300",
                                    "63,yueSp,2,1,1,s,1,0,500,0,1,1,2,2,300", "33,xlWq,0,1,1,w,1,0,90,0,1,1,2,2,300",
                                    "40,fj,1,1,1,a,0,0,40,25,1,1,2,2,300"})},
        {"upGold", simpleTable("ID,gold", upGold)},
    };
}

}  // namespace savetest

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance is static and outlives a test, so one left behind must go before new
        // folders and a new engine are made.
        SingtonData::resetForTests();
        dataDir_ = TempDir::make("cl-save-data");
        contentDir_ = TempDir::make("cl-save-content");
        // Checked before use: an empty path joined with "Text" would be a relative one, and the
        // tables would land in the working directory.
        ASSERT_FALSE(dataDir_.empty());
        ASSERT_FALSE(contentDir_.empty());
        std::filesystem::create_directories(contentDir_ / "Text");
        for (const auto& [name, text] : savetest::fixtureTables()) writeTable(name, text);
        // Set before the engine is made, so its start-up lines are collected too. The view is
        // copied into a string, since its text need not outlive the call.
        engine::log::setSink([this](engine::log::Level, std::string_view m) { logLines_.emplace_back(m); });
        makeEngine();
    }

    void TearDown() override {
        SingtonData::resetForTests();
        eng_.reset();
        // The sink holds this, so it has to be replaced before the fixture is destroyed.
        engine::log::setSink({});
        TempDir::remove(dataDir_);
        TempDir::remove(contentDir_);
    }

    // A new engine on the same folders (a second start of the game).
    void makeEngine(int width = 1600, int height = 720) {
        // The instance goes before the engine it was built on, and the old engine before the new
        // one is made, so two engines are never alive at once here.
        SingtonData::resetForTests();
        eng_.reset();
        engine::EngineConfig cfg;
        cfg.dataDir = dataDir_;
        cfg.contentDir = contentDir_;
        // A fixed seed, the same for each engine made here.
        cfg.seed = 777;
        cfg.screenWidth = width;
        cfg.screenHeight = height;
        eng_ = std::make_unique<engine::Engine>(cfg);
    }

    // Pointers and references taken from sington() before this call are dead afterwards.
    void restart() {
        makeEngine();
        sington();
    }

    SingtonData* sington() { return SingtonData::getInstance(); }
    engine::Engine& eng() { return *eng_; }
    // The data folder, once the background save writes are done.
    engine::Storage& storage() {
        SingtonData::waitForWrites();
        return eng_->storage();
    }

    void writeTable(const std::string& name, const std::string& text) {
        // Replaces a table of the same name. Binary mode keeps the line ends as given on Windows,
        // and the temporary stream closes at the end of the statement, so the file is complete
        // when the call returns.
        std::ofstream(contentDir_ / "Text" / (name + ".csv"), std::ios::binary) << text;
    }
    void removeTable(const std::string& name) { std::filesystem::remove(contentDir_ / "Text" / (name + ".csv")); }

    std::optional<std::string> saveText() { return storage().readText(SingtonData::kSaveName); }
    // Writes past SingtonData, so it only has an effect on loading when called before the first
    // sington() of an engine.
    void writeSave(const std::string& text) { ASSERT_TRUE(storage().writeTextAtomic(SingtonData::kSaveName, text)); }
    void writeBackup(const std::string& text) {
        ASSERT_TRUE(storage().writeTextAtomic(SingtonData::kBackupName, text));
    }

    bool logged(std::string_view part) const {
        // Lines pile up over restarts, so a test that asks about one start clears logLines_ first.
        for (const std::string& l : logLines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logLines_;

private:
    std::filesystem::path dataDir_;
    std::filesystem::path contentDir_;
    std::unique_ptr<engine::Engine> eng_;
};
