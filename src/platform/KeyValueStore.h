#pragma once

#include <string>

namespace platform {

// The persistent store of ints and strings the game keeps all progress in. Reads are served
// from memory; implementations decide when writes reach the disk, but Save() makes every
// earlier write durable before it returns.
class KeyValueStore {
public:
    // What keeps writes from reaching the disk; the game tells the player while it lasts.
    enum class SaveFault { None, DiskFull, ReadOnly, Other };

    virtual ~KeyValueStore() = default;

    // The stored int, or `fallback` when the key is absent or holds a string.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    // The stored string, or `fallback` when the key is absent or holds an int.
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Called by the main loop once at the end of every frame: the frame's writes are committed
    // together.
    virtual void CommitFrame() = 0;
    // Makes every write so far durable now (explicit save, pause, quit).
    virtual void Save() = 0;
    // Keeps a copy of every write so far among the save's rolling backups, before a step the
    // player may want to undo (a reincarnation, an import); `reason` names the step in the log.
    virtual void Backup(const std::string& reason) = 0;
    // Why the latest writes are not on the disk, or None once every write so far is committed.
    // A store keeps what failed and tries again at the next commit, so a passing fault loses
    // nothing.
    virtual SaveFault Fault() const = 0;
};

} // namespace platform
