/*
 * Keeps each value in a hash map as a variant, so the type it was set with decides which getter
 * can see it.
 */
#include "platform/MemoryKeyValueStore.h"

namespace platform {

int MemoryKeyValueStore::GetInt(const std::string& key, int fallback) const {
    const Value* value = Find(key);
    // Null when the key holds a string: "5" set as text reads as `fallback`, not as 5.
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : fallback;
}

std::string MemoryKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
    const Value* value = Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : fallback;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    values_.insert_or_assign(key, value);
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, value);
}

const MemoryKeyValueStore::Value* MemoryKeyValueStore::Find(const std::string& key) const {
    const auto found = values_.find(key);
    // Points into the map: it survives rehashing, but a later set of the same key changes the
    // value behind it.
    return found != values_.end() ? &found->second : nullptr;
}

} // namespace platform
