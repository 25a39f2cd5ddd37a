/*
 * Commits batches of changed keys to SQLite, on a thread of its own or, in inline mode, within the
 * caller's call. Callers leave batches, retries and jobs under the mutex; Turn takes them all at
 * once, releases the mutex for the disk work and then wakes whoever waits. Rows taken stay in
 * rows_ until a commit succeeds, so a failed write loses nothing while the writer lives. Closing
 * runs a last turn before Finish frees the statements and the connection.
 */
#include "platform/StoreWriter.h"

#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Rows written by one statement in a commit; many rows per statement spare SQLite most of its
// per-statement work.
constexpr int kRowsPerStatement = 32;

const char* FaultName(KeyValueStore::SaveFault fault) {
    switch (fault) {
    case KeyValueStore::SaveFault::None:
        return "no fault";
    case KeyValueStore::SaveFault::DiskFull:
        return "the disk is full";
    case KeyValueStore::SaveFault::ReadOnly:
        return "it is read-only";
    case KeyValueStore::SaveFault::Other:
        break;
    }
    return "it cannot be written";
}

// Runs a statement that returns no rows and resets it for the next use; SQLITE_DONE on success.
int Step(sqlite3_stmt* statement) {
    // The reset lets the statement be bound again, which SQLite refuses on one that is still
    // mid-run.
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result;
}

// Binds `key` and `value` as row `row` of an upsert statement; both outlive the step, so
// SQLite need not copy them.
void BindRow(sqlite3_stmt* statement, int row, const std::string& key,
             const MemoryKeyValueStore::Value& value) {
    // SQLite numbers parameters from 1, so row 0 uses 1 and 2, and row 31 uses 63 and 64.
    const int keyIndex = 2 * row + 1;
    sqlite3_bind_text(statement, keyIndex, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, keyIndex + 1, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, keyIndex + 1, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
}

} // namespace

StoreWriter::StoreWriter(Connection db, std::string path, const SaveBackups& backups, Mode mode)
    : path_(std::move(path)), backups_(backups), mode_(mode), db_(std::move(db)),
      begin_(nullptr, sqlite3_finalize), commit_(nullptr, sqlite3_finalize),
      rollback_(nullptr, sqlite3_finalize), upsertOne_(nullptr, sqlite3_finalize),
      upsertMany_(nullptr, sqlite3_finalize) {
    std::string upsertMany = "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)";
    for (int row = 1; row < kRowsPerStatement; ++row) {
        upsertMany += ", (?, ?)";
    }
    const std::pair<Statement*, std::string> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsertOne_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)"},
        {&upsertMany_, upsertMany},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int result = sqlite3_prepare_v3(db_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                              &raw, nullptr);
        statement->reset(raw);
        if (result != SQLITE_OK) {
            throw std::runtime_error("Cannot open the key-value store " + path_ + ": " +
                                     ErrorText());
        }
    }
    sqlite3_busy_timeout(db_.get(), LOCK_WAIT_MS);
    // The thread starts last: an exception thrown after that would destroy a joinable std::thread,
    // which terminates the program.
    if (mode_ == Mode::Thread) {
        thread_ = std::thread(&StoreWriter::Run, this);
    }
}

StoreWriter::~StoreWriter() {
    Close();
}

void StoreWriter::Hand(Batch batch) {
    {
        const std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
            waiting_ = std::move(batch);
        } else {
            // The disk is behind: the frames merge, and the newer value of a key wins.
            for (auto& [key, value] : batch) {
                waiting_.insert_or_assign(key, std::move(value));
            }
        }
        // Counted under the same lock as the merge, so Turn sees a number that matches the rows it
        // takes. If frames 5 and 6 merge, one commit covers both and is recorded as 6.
        ++handed_;
    }
    wake_.notify_one();
    TurnInline();
}

// Brings no rows; it only causes a turn, which tries again the rows kept from a failed commit.
void StoreWriter::Retry() {
    {
        const std::lock_guard lock(mutex_);
        retry_ = true;
    }
    wake_.notify_one();
    TurnInline();
}

void StoreWriter::Flush() {
    WaitFor(std::nullopt);
}

void StoreWriter::Sync() {
    WaitFor(Job{Job::Kind::Checkpoint, {}});
}

void StoreWriter::Backup(const std::string& reason) {
    WaitFor(Job{Job::Kind::Backup, reason});
}

// There is room for one job, and a second caller would overwrite it, so jobs must come from one
// thread at a time.
void StoreWriter::WaitFor(std::optional<Job> job) {
    std::unique_lock lock(mutex_);
    if (job) {
        job_ = std::move(job);
        wake_.notify_one();
    }
    if (mode_ == Mode::Inline) {
        // No other thread would ever signal idle_ in this mode, so the work is done here.
        if (job_ || retry_ || !waiting_.empty()) {
            Turn(lock);
        }
        return;
    }
    // A failed commit ends the wait too, because rows_ is not part of the condition; the outcome
    // shows in Fault().
    idle_.wait(lock, [this] { return waiting_.empty() && !retry_ && !job_ && !busy_; });
}

void StoreWriter::Close() {
    if (mode_ == Mode::Inline) {
        if (!finished_) {
            std::unique_lock lock(mutex_);
            closing_ = true;
            Turn(lock);
            // Finish may call Say, which locks this mutex again, and a std::mutex cannot be locked
            // twice by one thread.
            lock.unlock();
            Finish();
        }
        return;
    }
    // A second call, such as the destructor's after an explicit Close, finds the thread joined and
    // does nothing.
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::TurnInline() {
    if (mode_ == Mode::Inline) {
        std::unique_lock lock(mutex_);
        Turn(lock);
    }
}

KeyValueStore::SaveFault StoreWriter::Fault() const {
    return fault_.load();
}

std::uint64_t StoreWriter::UncommittedFrames() const {
    return handed_ - committed_.load();
}

std::vector<std::pair<Log::Level, std::string>> StoreWriter::TakeLogLines() {
    const std::lock_guard lock(mutex_);
    return std::exchange(logLines_, {});
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (bool closing = false; !closing;) {
        // The condition is tested before sleeping, so work handed over while the last turn was at
        // the disk is found even though its notification met no waiter.
        wake_.wait(lock, [this] { return !waiting_.empty() || retry_ || job_ || closing_; });
        closing = Turn(lock);
    }
    lock.unlock();
    Finish();
}

// Expects the lock held and returns with it held, but lets it go during disk work so that Hand
// need not wait for a commit. The result tells Run whether closing had been asked for when the
// work was taken; if so, that turn also took the last batch.
bool StoreWriter::Turn(std::unique_lock<std::mutex>& lock) {
    Batch batch = std::exchange(waiting_, {});
    const std::uint64_t frame = handed_;
    retry_ = false;
    const std::optional<Job> job = job_;
    const bool closing = closing_;
    // Waiting callers need this flag, since waiting_ is already empty while its rows are still
    // being written.
    busy_ = true;
    lock.unlock();

    if (rows_.empty()) {
        rows_ = std::move(batch);
    } else {
        // Rows left from a failed commit are older than the batch, so the batch wins: a kept 5 and
        // a new 7 for one key leave 7.
        for (auto& [key, value] : batch) {
            rows_.insert_or_assign(key, std::move(value));
        }
    }
    // Rows go before the job, so a checkpoint or backup includes them. The job runs even when this
    // commit fails.
    if (!rows_.empty()) {
        Commit(frame);
    }
    if (job && job->kind == Job::Kind::Checkpoint) {
        Checkpoint();
    } else if (job) {
        std::string failure;
        backups_.Take(db_.get(), job->reason, failure);
        if (!failure.empty()) {
            Say(Log::Level::Warning, failure);
        }
    }

    lock.lock();
    busy_ = false;
    // Clears only a job this turn ran. One that arrived during the disk work stays for the next
    // turn, and its caller goes on waiting.
    if (job) {
        job_.reset();
    }
    idle_.notify_all();
    return closing;
}

void StoreWriter::Finish() {
    finished_ = true;
    if (!rows_.empty()) {
        Say(Log::Level::Error, "Key-value store " + path_ + " closes unsaved because " +
                                   FaultName(fault_) + ": " + std::to_string(rows_.size()) +
                                   " changed keys are lost (" + faultReason_ + ")");
    }
    // Statements go before the connection, because SQLite cannot fully close one that still has
    // unfinalized statements.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsertOne_.reset();
    upsertMany_.reset();
    db_.reset();
}

void StoreWriter::Commit(std::uint64_t frame) {
    std::string error;
    const KeyValueStore::SaveFault fault = WriteRows(error);
    const KeyValueStore::SaveFault previous = fault_.load();
    if (fault == KeyValueStore::SaveFault::None) {
        if (previous != KeyValueStore::SaveFault::None) {
            Say(Log::Level::Info, "Key-value store " + path_ + " commits again; the " +
                                      std::to_string(rows_.size()) +
                                      " changed keys kept meanwhile are saved");
        }
        rows_.clear();
        faultReason_.clear();
        committed_.store(frame);
        fault_.store(fault);
        return;
    }
    // A lasting fault is reported once, and again only when it changes.
    if (fault != previous) {
        Say(Log::Level::Warning,
            "Key-value store " + path_ + " cannot save because " + FaultName(fault) +
                ": could not commit " + std::to_string(rows_.size()) +
                " changed keys, keeping them and trying again each frame (" + error + ")");
    }
    faultReason_ = error;
    fault_.store(fault);
}

// Writes all rows in one transaction, stopping at the first failure. With 70 rows, two statements
// take 32 each and six more take one each. The bound text points into rows_, which must not change
// until the steps are done.
KeyValueStore::SaveFault StoreWriter::WriteRows(std::string& error) {
    int result = Step(begin_.get());
    auto row = rows_.begin();
    for (std::size_t left = rows_.size(); result == SQLITE_DONE && left > 0;) {
        const bool many = left >= kRowsPerStatement;
        sqlite3_stmt* statement = many ? upsertMany_.get() : upsertOne_.get();
        const int count = many ? kRowsPerStatement : 1;
        for (int index = 0; index < count; ++index, ++row) {
            BindRow(statement, index, row->first, row->second);
        }
        left -= count;
        result = Step(statement);
    }
    // The commit may also checkpoint the write-ahead log once it has grown; it runs here too.
    if (result == SQLITE_DONE) {
        result = Step(commit_.get());
    }
    if (result == SQLITE_DONE) {
        return KeyValueStore::SaveFault::None;
    }
    // Read before the rollback, which would replace the message.
    error = ErrorText();
    const KeyValueStore::SaveFault fault = SqliteKeyValueStore::FaultOf(result, path_);
    // SQLite ends the transaction itself after some errors. One still open must be rolled back, or
    // the next BEGIN would fail.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        Step(rollback_.get());
    }
    return fault;
}

void StoreWriter::Checkpoint() {
    // A full checkpoint syncs the log, copies it into the database file and syncs that too, so
    // every commit so far is durable, including those made before this call.
    std::string error;
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) !=
        SQLITE_OK) {
        error = ErrorText();
    }
    // What is committed is safe in the log meanwhile; a lasting fault is reported once.
    if (!error.empty() && error != checkpointError_) {
        Say(Log::Level::Warning, "Key-value store " + path_ + " could not save: " + error);
    }
    // Success stores an empty text, so the same error is reported again if it returns later.
    checkpointError_ = error;
}

// Call it without the mutex held. Lines wait here until TakeLogLines collects them.
void StoreWriter::Say(Log::Level level, std::string line) {
    const std::lock_guard lock(mutex_);
    logLines_.emplace_back(level, std::move(line));
}

std::string StoreWriter::ErrorText() const {
    return sqlite3_errmsg(db_.get());
}

} // namespace platform
