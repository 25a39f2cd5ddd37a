#pragma once

#include "platform/KeyValueStore.h"

#include <string>
#include <unordered_map>
#include <variant>

namespace platform {

// A key-value store that lives only in memory: the store of tests, and the in-memory copy a
// persistent store serves its reads from. Each key holds either an int or a string.
class MemoryKeyValueStore : public KeyValueStore {
public:
    using Value = std::variant<int, std::string>;

    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;

    // A later set of either type replaces whatever the key held before.
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    // Nothing to write; the calls are counted so tests can check when the game commits and saves.
    void CommitFrame() override { ++commitCount_; }
    void Save() override { ++saveCount_; }
    void Backup(const std::string& /*reason*/) override { ++backupCount_; }
    // Memory never fails; tests set the fault a persistent store would report.
    SaveFault Fault() const override { return fault_; }
    void SetFault(SaveFault fault) { fault_ = fault; }

    // The value of `key` with its type, or null when absent; lets a persistent store write the
    // value back as it was set.
    const Value* Find(const std::string& key) const;

    int CommitCount() const { return commitCount_; }
    int SaveCount() const { return saveCount_; }
    int BackupCount() const { return backupCount_; }
    std::size_t Size() const { return values_.size(); }

private:
    std::unordered_map<std::string, Value> values_;
    int commitCount_ = 0;
    int saveCount_ = 0;
    int backupCount_ = 0;
    SaveFault fault_ = SaveFault::None;
};

} // namespace platform
