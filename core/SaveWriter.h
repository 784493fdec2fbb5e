#pragma once
// Writes save records on a thread of its own: the frame only hands over a copy
// of the record, the thread serialises it. Each write checks that the text reads back,
// writes a temporary file and flushes it to disk, keeps the last good file as the
// backup (a hard link renamed over it) and renames the new file over the save: the
// save file is there at every instant. While a write is in flight only
// the newest record waits: older waiting ones are dropped, never written late.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/SaveData.h"

namespace engine {
class Storage;
}

class SaveWriter {
public:
    SaveWriter(std::string_view saveName, std::string_view backupName);
    // Writes what still waits, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues a record for the data folder `dir`, written in the background.
    void submit(std::filesystem::path dir, SaveData record);
    // Writes a record through `storage` and waits for it; the caller keeps
    // `storage` alive. Returns the error, or nullopt when the file is written.
    std::optional<std::string> writeAndWait(engine::Storage& storage, SaveData record);
    // Waits until nothing waits or is being written; false when `limit` passed first.
    bool waitIdle(std::chrono::milliseconds limit);
    bool idle() const;

    // The error of the last background write, once, if it failed.
    std::optional<std::string> takeFailure();
    // Whether the file on disk holds a good record (the next write keeps it as the backup).
    void setMainFileGood(bool good);
    bool mainFileGood() const;

private:
    struct Job {
        std::unique_ptr<engine::Storage> own;  // background writes use their own
        engine::Storage* storage = nullptr;
        SaveData record;
        std::uint64_t id = 0;
    };
    void run();
    std::optional<std::string> write(engine::Storage& st, const SaveData& record);

    const std::string saveName_;
    const std::string backupName_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stop_ = false;
    bool mainFileGood_ = false;
    std::uint64_t nextId_ = 0;
    std::uint64_t doneId_ = 0;  // id of the last finished job
    std::optional<std::string> lastError_;  // of the last finished job
    std::optional<std::string> failure_;    // a background failure not taken yet
    std::thread thread_;
};
