#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "core/SaveNotice.h"
#include "core/SaveWriter.h"
#include "core/SingtonData.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "tests/core_save/SaveFixture.h"

namespace {

constexpr auto kWait = std::chrono::seconds(10);

SaveData recordWith(const SaveData& base, int stars) {
    SaveData d = base;
    d.xingNum = stars;
    return d;
}

TEST_F(SaveTest, WhileAWriteIsInFlightOnlyTheNewestRecordWaits) {
    const SaveData base = SaveData::newPlayer();
    const std::filesystem::path dir = storage().dir();
    SaveWriter w(SingtonData::kSaveName, SingtonData::kBackupName);
    // A first file, so that a backup exists however the later records coalesce.
    w.submit(dir, recordWith(base, 1));
    ASSERT_TRUE(w.waitIdle(kWait));
    for (int i = 2; i <= 200; ++i) w.submit(dir, recordWith(base, i));
    ASSERT_TRUE(w.waitIdle(kWait));
    EXPECT_FALSE(w.takeFailure());
    EXPECT_EQ(SaveData::fromJson(*saveText()).xingNum, 200);
    // The backup is one of the records written before the last one.
    const std::optional<std::string> backupText = storage().readText(SingtonData::kBackupName);
    ASSERT_TRUE(backupText.has_value());
    const int backup = SaveData::fromJson(*backupText).xingNum;
    EXPECT_GE(backup, 1);
    EXPECT_LT(backup, 200);
}

TEST_F(SaveTest, TheFrameHandsTheRecordOverAndTheFileFollows) {
    SingtonData* s = sington();
    s->mysaveData.xingNum = 77;
    s->SaveMyData();
    s->handOverSave();
    EXPECT_FALSE(s->savePending());
    EXPECT_EQ(SaveData::fromJson(*saveText()).xingNum, 77);
}

TEST_F(SaveTest, AFailedBackgroundWriteLeavesTheRecordPendingAndShowsTheNotice) {
    SingtonData* s = sington();
    ASSERT_TRUE(SingtonData::flushPending());
    const std::string good = *saveText();
    // A folder where the temporary file should be: writes of the save fail.
    const std::filesystem::path blocker = storage().dir() / engine::Storage::tempNameFor(SingtonData::kSaveName);
    std::filesystem::create_directories(blocker / "x");
    s->mysaveData.xingNum = 5;
    s->SaveMyData();
    s->handOverSave();
    SingtonData::waitForWrites();
    s->handOverSave();  // takes the outcome, hands the record over again
    SingtonData::waitForWrites();
    EXPECT_TRUE(logged("could not write"));
    engine::GameObject* notice = eng().find(SaveNotice::kObjectName);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getComponent<SaveNotice>()->text(), SingtonData::kSaveFailedNotice);
    EXPECT_FALSE(SingtonData::flushPending());
    EXPECT_TRUE(s->savePending());
    EXPECT_EQ(*saveText(), good);
    std::filesystem::remove_all(blocker);
    EXPECT_TRUE(SingtonData::flushPending());
    EXPECT_EQ(SaveData::fromJson(*saveText()).xingNum, 5);
}

// Moments when the player may be leaving: the record reaches the disk in that
// frame, before the frame returns, not later on the writer thread.
TEST_F(SaveTest, BeforeASceneChangeWhilePausedAndOnFocusLossTheRecordIsWrittenAtOnce) {
    struct Case {
        const char* what;
        void (*arrange)(engine::Engine& e);
    };
    const Case cases[] = {
        {"scene change", [](engine::Engine& e) {
             e.scenes().registerScene("Empty", [](engine::Engine&) {});
             e.scenes().loadScene("Empty");
         }},
        {"paused", [](engine::Engine& e) { e.time().setTimeScale(0); }},
        {"focus lost", [](engine::Engine& e) { e.service<engine::Input>().injectFocusLost(); }},
    };
    int stars = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SingtonData* s = sington();
        c.arrange(eng());
        s->mysaveData.xingNum = ++stars;
        s->SaveMyData();
        eng().step();
        // Read without waiting for the writer.
        const engine::Storage direct(eng().storage().dir());
        EXPECT_EQ(SaveData::fromJson(*direct.readText(SingtonData::kSaveName)).xingNum, stars);
        restart();
    }
}

// A child process writes records as fast as it can and is killed at a random
// moment; the folder always holds a complete record, never a torn or empty one.
TEST_F(SaveTest, TheSaveFileIsThereAtEveryStepOfAWrite) {
    SingtonData* s = sington();
    const std::filesystem::path main = storage().dir() / std::string(SingtonData::kSaveName);
    const std::filesystem::path backup = storage().dir() / std::string(SingtonData::kBackupName);
    auto starsIn = [](const std::filesystem::path& p) -> std::optional<int> {
        std::ifstream in(p, std::ios::binary);
        if (!in) return std::nullopt;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            return SaveData::fromJson(text).xingNum;
        } catch (const SaveFormatError&) {
            return std::nullopt;
        }
    };
    int steps = 0;
    int before = s->mysaveData.xingNum;
    storage().setChangeHook([&](std::string_view changed) {
        ++steps;
        SCOPED_TRACE(std::string(changed));
        // The save file is there and holds the old or the new record, whatever step the write is at.
        const std::optional<int> stars = starsIn(main);
        ASSERT_TRUE(stars.has_value());
        EXPECT_TRUE(*stars == before || *stars == s->mysaveData.xingNum) << *stars;
    });
    for (int stars = 31; stars <= 33; ++stars) {
        SCOPED_TRACE(stars);
        s->mysaveData.xingNum = stars;
        s->SaveMyData();
        ASSERT_TRUE(s->flushSave());
        EXPECT_EQ(starsIn(main), stars);
        EXPECT_EQ(starsIn(backup), before);  // the previous record is the backup
        before = stars;
    }
    storage().setChangeHook({});
    EXPECT_GE(steps, 6);
    EXPECT_FALSE(storage().exists(engine::Storage::tempNameFor(SingtonData::kSaveName)));
}

TEST_F(SaveTest, AKilledWriterLeavesThePreviousOrTheNewRecord) {
    const SaveData base = SaveData::newPlayer();
    const std::filesystem::path dir = storage().dir();
    std::mt19937 rnd(20240607);
    int seen = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const int first = seen + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveWriter w(SingtonData::kSaveName, SingtonData::kBackupName);
            w.setMainFileGood(std::filesystem::exists(dir / std::string(SingtonData::kSaveName)));
            for (int i = first;; ++i) {
                w.submit(dir, recordWith(base, i));
                if (i % 4 == 0) w.waitIdle(kWait);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 50000)(rnd)));
        // On a slow machine (a sanitizer build under load) no write may have ended yet by
        // the last round: that round waits for the first file, so one kill lands after it.
        if (round == 24 && seen == 0)
            for (int ms = 0; ms < 30000 && !std::filesystem::exists(dir / std::string(SingtonData::kSaveName)); ++ms)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // As the loader reads it: the save file, or the backup when the save is gone.
        std::optional<std::string> text = storage().readText(SingtonData::kSaveName);
        if (!text) text = storage().readText(SingtonData::kBackupName);
        if (!text) {
            // Killed before the first file; once one was there, one always is.
            ASSERT_EQ(seen, 0);
            continue;
        }
        ASSERT_FALSE(text->empty());
        SaveData found;
        ASSERT_NO_THROW(found = SaveData::fromJson(*text));
        EXPECT_GE(found.xingNum, seen);
        seen = found.xingNum;
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
