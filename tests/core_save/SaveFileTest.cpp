/*
 * Checks how SingtonData loads, repairs, backs up and writes the player's save record, using real
 * files in a scratch folder. A typical test puts a save file or backup in place, calls sington()
 * so that the game loads it, then compares the record in memory with what SaveData::fromJson reads
 * back from disk. Loading happens on the first sington() after an engine is made, so files, tables
 * and read failures must be set up before that call. SaveMyData only marks a save as pending; a
 * frame step, flushSave or flushPending writes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveNotice.h"
#include "core/SingtonData.h"
#include "core/TableError.h"
#include "tests/core_save/SaveFixture.h"

namespace {

using H = GameData::HeroType;

// The text of the save notice over the scenes, empty when none was shown.
std::string noticeText() {
    // A missing object, a missing component and a hidden notice all come out as an empty string,
    // so comparing this with a notice text also proves that the notice is shown.
    engine::GameObject* go = engine::Engine::current().find(SaveNotice::kObjectName);
    const SaveNotice* n = go ? go->getComponent<SaveNotice>() : nullptr;
    return n && n->shown() ? n->text() : std::string();
}

TEST_F(SaveTest, FirstStartWritesACompleteNewPlayerFile) {
    // Has to come before sington(), since the first call writes the new player's file.
    ASSERT_FALSE(storage().exists(SingtonData::kSaveName));
    SingtonData* s = sington();
    // The first file is written during set-up and not left for the end of the frame, so nothing
    // may be pending here.
    EXPECT_FALSE(s->savePending());
    const std::optional<std::string> text = saveText();
    ASSERT_TRUE(text);
    const SaveData onDisk = SaveData::fromJson(*text);
    EXPECT_EQ(onDisk, s->mysaveData);
    EXPECT_EQ(onDisk.qyFresh, (QiyData{15, 0, false, "1676798702", 30}));
    EXPECT_EQ(onDisk.qySaoVd, (QiyData{128, 0, false, "1676798702", 10}));
    EXPECT_EQ(onDisk.timeFish, "1676798702");
    EXPECT_EQ(onDisk.timeUpPao, "1676798702");
    EXPECT_EQ(onDisk.getGold(), 0);
    EXPECT_EQ(onDisk.hiedGold, onDisk.caoGold);
    EXPECT_TRUE(onDisk.ifTchNe1);
    EXPECT_NE(SingtonData::JsonPath.find("/saveDat1020.json"), std::string::npos);
}

TEST_F(SaveTest, SecondStartLoadsTheFileUnchanged) {
    sington();
    // Raw text is compared, not parsed records, so a change of format or field order between two
    // starts would show too.
    const std::string first = *saveText();
    restart();
    EXPECT_EQ(*saveText(), first);
    EXPECT_EQ(sington()->mysaveData.toJson(), first);
}

TEST_F(SaveTest, SavesAreWrittenOnceAtTheEndOfTheFrame) {
    SingtonData* s = sington();
    const std::string before = *saveText();
    // setGold adds to the amount held: from 0, first 10 and then 5 give the 15 expected below.
    s->mysaveData.setGold(10);
    s->SaveMyData();
    s->mysaveData.setGold(5);
    s->SaveMyData();
    s->SaveMyData();
    EXPECT_TRUE(s->savePending());
    // storage() waits for background writes first, so a write made too early could not hide from
    // this check.
    EXPECT_EQ(*saveText(), before);
    // One frame turns the three requests into one write. A second write would push the text from
    // before out of the backup.
    eng().step();
    EXPECT_FALSE(s->savePending());
    EXPECT_EQ(SaveData::fromJson(*saveText()).getGold(), 15);
    // The previous file is the backup.
    EXPECT_EQ(*storage().readText(SingtonData::kBackupName), before);
}

TEST_F(SaveTest, FlushWritesAPendingSaveAtOnce) {
    SingtonData* s = sington();
    s->mysaveData.xingNum = 42;
    s->SaveMyData();
    SingtonData::flushPending();
    EXPECT_FALSE(s->savePending());
    EXPECT_EQ(SaveData::fromJson(*saveText()).xingNum, 42);
}

TEST_F(SaveTest, InterruptedWriteLeavesTheOldFile) {
    // Each pass fails the write at another stage. In both the old file must stay whole and the
    // save must stay pending, so that a later flush can try again.
    for (auto point : {engine::Storage::FailPoint::BeforeRename, engine::Storage::FailPoint::DuringWrite}) {
        SCOPED_TRACE(static_cast<int>(point));
        SingtonData* s = sington();
        const std::string before = *saveText();
        s->mysaveData.xingNum += 7;
        s->SaveMyData();
        // Lasts for one write: the second flushSave below succeeds without the point being
        // cleared.
        storage().setFailPoint(point);
        EXPECT_FALSE(s->flushSave());
        EXPECT_TRUE(s->savePending());
        EXPECT_EQ(*saveText(), before);
        EXPECT_TRUE(logged("could not write"));
        // The next write goes through.
        EXPECT_TRUE(s->flushSave());
        EXPECT_EQ(SaveData::fromJson(*saveText()).xingNum, s->mysaveData.xingNum);
        // Replaces the instance, so s from this pass must not be used again; the next pass fetches
        // its own.
        restart();
    }
}

TEST_F(SaveTest, DamagedFileIsKeptAsideAndTheBackupUsed) {
    sington();
    // 9 marks the backup's record. A new player has 0 and the two number cases below carry 2, so
    // the value found later tells which source was used.
    SingtonData::getInstance()->mysaveData.xingNum = 9;
    SingtonData::getInstance()->SaveMyData();
    SingtonData::flushPending();
    const std::string good = *saveText();

    // 1e39 is past the float limit of about 3.4e38, and 1e400 past the double limit of about
    // 1.8e308. The nesting case puts 100000 nested arrays under an unknown key ahead of a good
    // record; good.substr(1) drops the opening brace so that the good fields follow. The last two
    // cases are valid JSON without a single field of the record, and count as damaged, not as a
    // new player.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", "\x01garbage{"},
        {"truncated", good.substr(0, good.size() / 3)},
        {"wrong type", R"({"crystlNum":"many"})"},
        {"number past the float range", R"({"xingNum":2,"paoPer":1e39})"},
        {"number beyond the double range", R"({"xingNum":2,"hiedGold":1e400})"},
        {"very deep nesting", "{\"zz\":" + std::string(100000, '[') + std::string(100000, ']') + "," + good.substr(1)},
        {"empty record", "{}"},
        {"none of the record's fields", R"({"zz":[1,2]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeEngine();
        writeBackup(good);
        writeSave(c.text);
        // Damaged files that were kept are not replaced; a new one gets another number. Without
        // this clearing the second case would find .bad1 taken, and the check below would read the
        // first case's text.
        for (int i = 1; i < 10; ++i) storage().remove(std::string(SingtonData::kSaveName) + ".bad" + std::to_string(i));
        // Cleared just before the start, so the log checks see only what this case reports.
        logLines_.clear();

        SingtonData* s = sington();
        EXPECT_EQ(s->mysaveData.xingNum, 9);
        EXPECT_EQ(*storage().readText("saveDat1020.json.bad1"), c.text);
        EXPECT_TRUE(logged("damaged"));
        EXPECT_TRUE(logged("backup"));
        EXPECT_EQ(noticeText(), SingtonData::kSaveRestoredNotice);
        // The game goes on writing a good file.
        EXPECT_EQ(SaveData::fromJson(*saveText()), s->mysaveData);
    }
}

TEST_F(SaveTest, DamagedFileWithoutBackupStartsANewPlayer) {
    writeSave("{\"xingNum\":");
    SingtonData* s = sington();
    EXPECT_EQ(s->mysaveData.xingNum, 0);
    EXPECT_TRUE(s->mysaveData.ifTchNe1);
    EXPECT_EQ(*storage().readText("saveDat1020.json.bad1"), "{\"xingNum\":");
    EXPECT_TRUE(SaveData::fromJson(*saveText()).ifTchNe1);
    // The player is told, and where the damaged file is.
    EXPECT_EQ(noticeText(), std::string(SingtonData::kSaveDamagedNotice) +
                                (storage().dir() / "saveDat1020.json.bad1").string());
}

TEST_F(SaveTest, DamagedFileAndDamagedBackupAreBothKept) {
    writeSave("bad main");
    writeBackup("bad backup");
    sington();
    EXPECT_EQ(*storage().readText("saveDat1020.json.bad1"), "bad main");
    EXPECT_EQ(*storage().readText("saveDat1020.json.bak.bad1"), "bad backup");
    EXPECT_TRUE(logged("new player"));
    // Only the main file's new path is in the notice, although the backup was set aside as well.
    EXPECT_EQ(noticeText(), std::string(SingtonData::kSaveDamagedNotice) +
                                (storage().dir() / "saveDat1020.json.bad1").string());
    // Two more starts write over neither.
    restart();
    restart();
    // The first start has already written a good main file, so the later ones had nothing to set
    // aside.
    EXPECT_EQ(*storage().readText("saveDat1020.json.bad1"), "bad main");
    EXPECT_EQ(*storage().readText("saveDat1020.json.bak.bad1"), "bad backup");
}

TEST_F(SaveTest, EarlierDamagedFilesAreNotReplaced) {
    writeSave("first bad");
    sington();
    makeEngine();
    writeSave("second bad");
    // With the backup gone the second start finds no good copy either. Its damaged file goes to
    // .bad2 because .bad1 is taken.
    storage().remove(SingtonData::kBackupName);
    sington();
    EXPECT_EQ(*storage().readText("saveDat1020.json.bad1"), "first bad");
    EXPECT_EQ(*storage().readText("saveDat1020.json.bad2"), "second bad");
}

TEST_F(SaveTest, MissingFileWithBackupUsesTheBackup) {
    SaveData d;
    d.xingNum = 5;
    // No main file is written. With a backup present that is not a first start, so the player gets
    // the restored notice.
    writeBackup(d.toJson());
    EXPECT_EQ(sington()->mysaveData.xingNum, 5);
    EXPECT_EQ(noticeText(), SingtonData::kSaveRestoredNotice);
}

TEST_F(SaveTest, ValuesThatIndexTablesAreBroughtIntoTheirRange) {
    using Json = nlohmann::ordered_json;
    // Each case edits this record as JSON, starts the game on it, and checks the record in memory
    // and then in the saved file. Editing the JSON brings bad values to the loader the way a file
    // would.
    SaveData base = SaveData::newPlayer();
    base.crystlNum = 4321;  // progress that must stay
    base.lsUnlockHero = {H::Qishi, H::Fashi};
    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        std::function<void(const SaveData&)> check;
    } cases[] = {
        {"hero level below 1", [](Json& j) { j["qishiMsg"]["hero_lv"] = -7; },
         [](const SaveData& d) { EXPECT_EQ(d.hero(H::Qishi).hero_lv, 1); }},
        {"hero level 0", [](Json& j) { j["fashiMsg"]["hero_lv"] = 0; },
         [](const SaveData& d) { EXPECT_EQ(d.hero(H::Fashi).hero_lv, 1); }},
        {"hero level past the top", [](Json& j) { j["qishiMsg"]["hero_lv"] = 2147483647; },
         [](const SaveData& d) { EXPECT_EQ(d.hero(H::Qishi).hero_lv, 200); }},
        {"skill levels", [](Json& j) {
             j["qishiMsg"]["skill_1_lv"] = 0;
             j["qishiMsg"]["skill_2_lv"] = 99;
             // The smallest int, written as a subtraction because 2147483648 alone does not fit an
             // int.
             j["dilongMsg"]["skill_3_lv"] = -2147483647 - 1;
         },
         [](const SaveData& d) {
             EXPECT_EQ(d.hero(H::Qishi).skill_1_lv, 1);
             EXPECT_EQ(d.hero(H::Qishi).skill_2_lv, 7);
             EXPECT_EQ(d.hero(H::Dilong).skill_3_lv, 1);
         }},
        {"relic level", [](Json& j) { j["qishiMsg"]["sts_lv"] = 7; j["cikeMsg"]["sts_lv"] = -1; },
         [](const SaveData& d) {
             EXPECT_EQ(d.hero(H::Qishi).sts_lv, 6);
             EXPECT_EQ(d.hero(H::Cike).sts_lv, 0);
         }},
        {"equipment that is no table row", [](Json& j) {
             // Moving a bad id to the nearest row would hand the player some other item, so an id
             // without a row becomes 0.
             j["qishiMsg"]["jian_id"] = 999;
             j["qishiMsg"]["kai_id"] = -5;
             j["fashiMsg"]["jie_id"] = 63;
         },
         [](const SaveData& d) {
             EXPECT_EQ(d.hero(H::Qishi).jian_id, 0);
             EXPECT_EQ(d.hero(H::Qishi).kai_id, 0);
             EXPECT_EQ(d.hero(H::Fashi).jie_id, 63);  // a row: kept
         }},
        {"card levels", [](Json& j) {
             // The top level differs by card: card 2 goes from 100000 to 200, card 11 from 50 to
             // 20. The stored MaxLv of 500 is cut to 20 as well and does not lift that limit.
             j["scardMsg1"]["lv"] = -3;
             j["scardMsg2"]["lv"] = 100000;
             j["scardMsg11"]["lv"] = 50;
             j["scardMsg11"]["MaxLv"] = 500;
         },
         [](const SaveData& d) {
             EXPECT_EQ(d.scardMsg1.lv, 0);
             EXPECT_EQ(d.scardMsg2.lv, 200);
             EXPECT_EQ(d.scardMsg11.lv, 20);
             EXPECT_EQ(d.scardMsg11.MaxLv, 20);
         }},
        {"card and hero ids", [](Json& j) {
             // The fixture's card ids run from 1 to 19, so 0, 20 and -1 are dropped and the list
             // shrinks to 1 and 5.
             j["lsHandCardCfg"] = {1, 0, 20, 5, -1};
             j["lsUnlockCard"] = {1, 5, 2147483647};
             // The hand keeps its length: 13 and -4 turn into Nobody in their places. The unlock
             // list on the next line drops 0 and 99 instead.
             j["lsHandHeroCfg"] = {1, 13, -4};
             j["lsUnlockHero"] = {1, 10, 0, 99};
             j["numCardSlot"] = 2147483647;
         },
         [](const SaveData& d) {
             EXPECT_EQ(d.lsHandCardCfg, (std::vector<int>{1, 5}));
             EXPECT_EQ(d.lsUnlockCard, (std::vector<int>{1, 5}));
             EXPECT_EQ(d.lsHandHeroCfg, (std::vector<H>{H::Qishi, H::Nobody, H::Nobody}));
             EXPECT_EQ(d.lsUnlockHero, (std::vector<H>{H::Qishi, H::Fashi}));
             EXPECT_EQ(d.numCardSlot, 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeEngine();
        // Removes what the pass before may have left: a backup could stand in for the edited file,
        // and an old .bad1 would fail the check further down.
        for (const char* name : {"saveDat1020.json.bak", "saveDat1020.json.bad1"}) storage().remove(name);
        Json j = Json::parse(base.toJson());
        c.edit(j);
        writeSave(j.dump());
        SingtonData* s = nullptr;
        // ASSERT ends the test on a throw, so s is not used while null.
        ASSERT_NO_THROW(s = sington());
        c.check(s->mysaveData);
        EXPECT_EQ(s->mysaveData.crystlNum, 4321);
        // A value out of range is not damage: the record is mended and the file is not set aside.
        EXPECT_FALSE(storage().exists("saveDat1020.json.bad1"));
        // What the screens compute from the record reads the tables without failing.
        EXPECT_NO_THROW(s->initDataStart());
        for (int k = 1; k <= 12; ++k) {
            const auto ht = static_cast<H>(k);
            EXPECT_NO_THROW(s->getUpGold(s->getHeroLv(ht))) << k;
            EXPECT_NO_THROW(s->hesuanHero(ht)) << k;
        }
        // The file holds the values in range.
        SingtonData::flushPending();
        c.check(SaveData::fromJson(*saveText()));
    }
}

TEST_F(SaveTest, AGoodFileOrAFirstStartShowsNoNotice) {
    sington();
    // Looks for the object itself, not its text: a good start must not create one, not even
    // hidden.
    EXPECT_EQ(eng().find(SaveNotice::kObjectName), nullptr);
    restart();
    EXPECT_EQ(eng().find(SaveNotice::kObjectName), nullptr);
}

TEST_F(SaveTest, OlderFileIsBroughtUpToDate) {
    // Absent fields such as qyFresh and timeUpPao get their start values, while timeFish and the
    // start time of qySaoVd stay. Two stored values give way: qygao.cd goes from 120 to 30 and
    // paoPer from 0 to 1.
    writeSave(R"({"xingNum":3,"qygao":{"numMax":15,"cd":120},"timeFish":"1700000000","paoPer":0,
                  "qySaoVd":{"numMax":48,"timeStr":"1690000000","cd":30}})");
    const SaveData& d = sington()->mysaveData;
    EXPECT_EQ(d.xingNum, 3);
    EXPECT_EQ(d.qyFresh, (QiyData{15, 0, false, "1676798702", 30}));
    EXPECT_EQ(d.qySaoVd, (QiyData{48, 0, false, "1690000000", 30}));  // it has a start time
    EXPECT_EQ(d.qygao.cd, 30);
    EXPECT_EQ(d.timeFish, "1700000000");
    EXPECT_EQ(d.timeUpPao, "1676798702");
    EXPECT_EQ(d.paoPer, 1.0f);
    EXPECT_EQ(SaveData::fromJson(*saveText()), d);
}

TEST_F(SaveTest, SetUpState) {
    // The size is spelled out because the scType checked below depends on the ratio of width to
    // height.
    makeEngine(1600, 720);
    SingtonData* s = sington();
    EXPECT_EQ(SingtonData::singtonData, s);
    EXPECT_EQ(SingtonData::getInstance(), s);
    EXPECT_EQ(s->zhaoGold, 0);
    EXPECT_EQ(s->nowWave, 1);
    EXPECT_EQ(s->allWave, 4);
    EXPECT_EQ(s->sceneNum, 1);
    EXPECT_EQ(s->roundNum, 1);
    EXPECT_EQ(s->roundMod, GameData::RoundMod::basic);
    EXPECT_EQ(s->degree, GameData::EasyLv::com);
    EXPECT_FLOAT_EQ(s->timescal, 1.2f);
    EXPECT_TRUE(s->canHeroMove);
    EXPECT_EQ(s->ls_hero_WtOn, (std::vector<H>{H::Qishi, H::Fashi, H::Nobody, H::Nobody}));
    ASSERT_EQ(s->lsMod_sc1.size(), 25u);
    ASSERT_EQ(s->lsMod_sc2.size(), 35u);
    EXPECT_EQ(s->lsMod_sc1.back(), 6);
    EXPECT_EQ(s->lsMod_sc2.back(), 6);
    EXPECT_EQ(s->scType, GameData::scType::st_220);  // 1600 / 720 = 2.22
    EXPECT_EQ(s->heroConfigDic.name(), "heroData");
    EXPECT_TRUE(s->UpGoldDataDic.hasRow(200));
    EXPECT_FLOAT_EQ(s->warRect_x1(), -6.7f);
    EXPECT_FLOAT_EQ(s->sceneRect_y2(), 5.85f);
}

TEST_F(SaveTest, FailedSetUpLeavesNoInstanceAndNoWrite) {
    // Takes effect because SetUp makes only the engine; the tables are read when sington() first
    // runs.
    removeTable("qianData");
    try {
        sington();
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "qianData");
    }
    // A half-built instance must not stay reachable, or the next getInstance would hand it out
    // instead of trying again.
    EXPECT_EQ(SingtonData::singtonData, nullptr);
    EXPECT_FALSE(storage().exists(SingtonData::kSaveName));
    // Once the table is back the next call builds a whole instance.
    writeTable("qianData", "ID,djID,name,count\nid,d,n,c\n,,,\n1,2,钻石,50\n");
    SingtonData* s = sington();
    // Row 1, and column 3 counted from 0: ID, djID, name, count.
    EXPECT_EQ(s->getQianData(1, 3), "50");
    EXPECT_TRUE(storage().exists(SingtonData::kSaveName));
}

TEST_F(SaveTest, BrokenTableNamesItsLine) {
    writeTable("roundCfg", "ID,waveTotle\nid,w\n,\n100101,6\n100201\n");
    try {
        sington();
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "roundCfg");
        EXPECT_EQ(e.line(), 5);
        EXPECT_EQ(e.column(), "waveTotle");
    }
}

// The empty subclass gives its tests a suite name of their own, so they can be filtered apart
// while set-up stays that of SaveTest.
class ResetTest : public SaveTest {};

TEST_F(ResetTest, FullResetDiffersFromANewPlayerWhereItShould) {
    ScopedZone zone("Asia/Shanghai");
    SingtonData* s = sington();
    SaveData& d = s->mysaveData;
    // The values set here fall into three groups: record fields that must be reset, record fields
    // that must survive (agreeRulse, lsGoods and timeUpPao), and battle state held in the instance
    // outside the record.
    d.agreeRulse = true;
    d.xingNum = 50;
    d.setGold(999);
    d.hero(H::Fashi).hero_lv = 80;
    d.hero(H::Tianlong).unLock = true;
    d.lsUnlockHero = {H::Qishi, H::Tianlong, H::Fashi};
    d.lsGoods.resize(2);
    d.timeUpPao = "1700000001";
    s->zhaoGold = 300;
    s->soFJiansu = true;
    s->roundMod = GameData::RoundMod::kapai;

    // A fixed time keeps the result independent of the test machine's clock.
    s->ResetData(engine::DateTime(2024, 3, 12, 10, 0, 0));
    EXPECT_FALSE(d.hero(H::Fashi).unLock);
    EXPECT_EQ(d.hero(H::Fashi).hero_lv, 1);
    EXPECT_FALSE(d.hero(H::Tianlong).unLock);
    EXPECT_TRUE(d.hero(H::Qishi).unLock);
    // A new player has 0 here, the full reset gives 1.
    EXPECT_EQ(d.xingNum, 1);
    EXPECT_EQ(d.stateTz1, 1);
    EXPECT_EQ(d.getGold(), 0);
    EXPECT_EQ(d.qyZuan.numMax, 36);
    EXPECT_EQ(d.qyWu.numMax, 36);
    EXPECT_EQ(d.qyshop.cd, 10);
    EXPECT_EQ(d.lsUnlockHero, std::vector<H>{H::Qishi});
    // Left as they were.
    EXPECT_TRUE(d.agreeRulse);
    EXPECT_EQ(d.lsGoods.size(), 2u);
    EXPECT_EQ(d.timeUpPao, "1700000001");
    // The daily reset ran with the time given.
    EXPECT_EQ(d.qyFresh.numMax, 128);
    EXPECT_NE(d.timePaoLast, "");
    EXPECT_EQ(d.lsJobs, SaveData::newJobs());
    EXPECT_EQ(d.lsScore, SaveData::newScores());
    // Battle state.
    EXPECT_EQ(s->zhaoGold, 0);
    EXPECT_FALSE(s->soFJiansu);
    EXPECT_EQ(s->roundMod, GameData::RoundMod::basic);
    // Statistics were recomputed and the whole record saved.
    EXPECT_EQ(s->heroData(H::Qishi).heroMsg.gong, 100);
    EXPECT_EQ(s->cardObj_1.name, "card100");
    s->flushSave();
    EXPECT_EQ(SaveData::fromJson(*saveText()), d);
}

}  // namespace

TEST_F(SaveTest, NonFiniteNumbersNeverMakeAnUnreadableFile) {
    // JSON has no notation for NaN or infinity, so these values must not reach the file as they
    // are.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        SingtonData* s = sington();
        s->mysaveData.paoPer = bad;
        s->mysaveData.xingNum = 5;
        s->SaveMyData();
        ASSERT_TRUE(SingtonData::flushPending());
        // The second save moves the first file to the backup, so both files come from the record
        // with the bad number.
        s->SaveMyData();
        ASSERT_TRUE(SingtonData::flushPending());
        // Both the file and its backup read back.
        const SaveData main = SaveData::fromJson(*saveText());
        EXPECT_EQ(main.xingNum, 5);
        EXPECT_TRUE(std::isfinite(main.paoPer));
        EXPECT_NO_THROW(SaveData::fromJson(*storage().readText(SingtonData::kBackupName)));
        restart();
        EXPECT_EQ(sington()->mysaveData.xingNum, 5);
    }
}

TEST_F(SaveTest, AFileThatCannotBeReadIsKeptAndNeverWrittenOver) {
    sington()->mysaveData.xingNum = 9;
    sington()->SaveMyData();
    ASSERT_TRUE(SingtonData::flushPending());
    const std::string good = *saveText();
    makeEngine();
    // Set on the new engine's storage and before sington(), which does the reading.
    storage().setReadFailure(std::string(SingtonData::kSaveName));
    logLines_.clear();
    SingtonData* s = sington();
    EXPECT_TRUE(logged("cannot be read"));
    // A read error says nothing about the content, so the file must not be taken for damaged and
    // set aside.
    EXPECT_FALSE(logged("damaged"));
    engine::GameObject* notice = eng().find(SaveNotice::kObjectName);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getComponent<SaveNotice>()->text(), SingtonData::kSaveUnreadableNotice);
    s->mysaveData.xingNum = 1;
    s->SaveMyData();
    // The record in memory did not come from the file, so writing it would destroy the player's
    // progress; the flush has to refuse.
    EXPECT_FALSE(SingtonData::flushPending());
    storage().setReadFailure("");
    EXPECT_EQ(*saveText(), good);
    EXPECT_FALSE(storage().exists("saveDat1020.json.bad1"));
}

TEST_F(SaveTest, AWriteThatKeepsFailingIsShownOnceAndReportedAtTheEnd) {
    SingtonData* s = sington();
    int errors = 0;
    // Takes the place of the fixture's sink, so logLines_ collects nothing more in this test. The
    // condition adds 1 for an error line that starts with "save:" and 0 otherwise.
    engine::log::setSink([&](engine::log::Level level, std::string_view m) {
        errors += level == engine::log::Level::Error && m.starts_with("save:");
    });
    for (int i = 0; i < 3; ++i) {
        s->mysaveData.xingNum += 1;
        s->SaveMyData();
        // One failing write uses the point up, so each pass sets it again.
        storage().setFailPoint(engine::Storage::FailPoint::DuringWrite);
        EXPECT_FALSE(SingtonData::flushPending());
    }
    EXPECT_EQ(errors, 1);
    engine::GameObject* notice = eng().find(SaveNotice::kObjectName);
    ASSERT_NE(notice, nullptr);
    auto* n = notice->getComponent<SaveNotice>();
    EXPECT_EQ(n->text(), SingtonData::kSaveFailedNotice);
    EXPECT_TRUE(n->shown());
    // With no fail point set the pending save goes through, and the file holds 3: the new player's
    // 0 plus three steps.
    EXPECT_TRUE(SingtonData::flushPending());
    EXPECT_EQ(SaveData::fromJson(*saveText()).xingNum, s->mysaveData.xingNum);
}
