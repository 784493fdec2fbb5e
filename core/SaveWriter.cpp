#include "core/SaveWriter.h"

#include <utility>

#include "engine/Storage.h"

namespace {
std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }
}  // namespace

SaveWriter::SaveWriter(std::string_view saveName, std::string_view backupName)
    : saveName_(saveName), backupName_(backupName), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

void SaveWriter::submit(std::filesystem::path dir, SaveData record) {
    Job job;
    job.own = std::make_unique<engine::Storage>(std::move(dir));
    job.storage = job.own.get();
    job.record = std::move(record);
    {
        std::lock_guard<std::mutex> lock(m_);
        job.id = ++nextId_;
        waiting_ = std::move(job);  // an older waiting record is dropped
    }
    cv_.notify_all();
}

std::optional<std::string> SaveWriter::writeAndWait(engine::Storage& storage, SaveData record) {
    std::unique_lock<std::mutex> lock(m_);
    Job job;
    job.storage = &storage;
    job.record = std::move(record);
    job.id = ++nextId_;
    const std::uint64_t id = job.id;
    waiting_ = std::move(job);
    cv_.notify_all();
    cv_.wait(lock, [&] { return doneId_ >= id; });
    return lastError_;
}

bool SaveWriter::waitIdle(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_);
    return cv_.wait_for(lock, limit, [this] { return !busy_ && !waiting_; });
}

bool SaveWriter::idle() const {
    std::lock_guard<std::mutex> lock(m_);
    return !busy_ && !waiting_;
}

std::optional<std::string> SaveWriter::takeFailure() {
    std::lock_guard<std::mutex> lock(m_);
    return std::exchange(failure_, std::nullopt);
}

void SaveWriter::setMainFileGood(bool good) {
    std::lock_guard<std::mutex> lock(m_);
    mainFileGood_ = good;
}

bool SaveWriter::mainFileGood() const {
    std::lock_guard<std::mutex> lock(m_);
    return mainFileGood_;
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        cv_.wait(lock, [this] { return stop_ || waiting_; });
        if (!waiting_) return;  // stopping with nothing left
        Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        std::optional<std::string> error = write(*job.storage, job.record);
        lock.lock();
        busy_ = false;
        doneId_ = job.id;
        lastError_ = error;
        // The newest outcome counts: a later write that went through clears a failure,
        // and the caller of writeAndWait takes its own.
        if (job.own) failure_ = error;
        else failure_.reset();
        cv_.notify_all();
    }
}

std::optional<std::string> SaveWriter::write(engine::Storage& st, const SaveData& record) {
    const std::string text = record.toJson();
    // A text that would not read back never replaces the file or its backup.
    try {
        (void)SaveData::fromJson(text);
    } catch (const SaveFormatError& e) {
        return std::string("the record does not read back: ") + e.what();
    }
    bool good;
    {
        std::lock_guard<std::mutex> lock(m_);
        good = mainFileGood_;
    }
    // The last good file becomes the backup; the save file stays in place until the new one replaces it.
    const bool written = good && st.exists(saveName_) ? st.writeTextKeepingBackup(saveName_, backupName_, text)
                                                      : st.writeTextAtomic(saveName_, text);
    if (!written) return "could not write " + inQuotes(saveName_);
    std::lock_guard<std::mutex> lock(m_);
    mainFileGood_ = true;
    return std::nullopt;
}
