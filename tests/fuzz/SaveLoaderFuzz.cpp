// Fuzzes the loading of a save: a key-value table of any keys and values, of either type, is
// loaded into the player data as a start of the game loads it.
//
// The input is one entry a line, "KEY TYPE VALUE": KEY is a key name or "@N", the N-th of the
// keys the loader reads (counted at start-up, so a new key is fuzzed without a list to keep);
// TYPE is "i" for an int (the 64-bit VALUE cut to its low 32 bits, as a store reading a wider
// integer would) or "s" for a string, VALUE is the rest of the line. Other lines are skipped.
#include "core/GameSession.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/WallClock.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 1 June 2024, 12:00 in Moscow time, as the game's tests start.
constexpr double START = 1717232400.0;

// A store that notes every key asked of it.
class RecordingStore : public platform::MemoryKeyValueStore {
public:
    int GetInt(const std::string& key, int fallback) const override {
        keys.insert(key);
        return MemoryKeyValueStore::GetInt(key, fallback);
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        keys.insert(key);
        return MemoryKeyValueStore::GetString(key, fallback);
    }
    bool HasKey(const std::string& key) const override {
        keys.insert(key);
        return MemoryKeyValueStore::HasKey(key);
    }

    mutable std::set<std::string> keys;
};

void Load(platform::KeyValueStore& store) {
    platform::WallClock clock;
    clock.Freeze(START);
    const platform::FrameClock frames;
    tapquest::GameSession session(store, clock, frames, 7);
    tapquest::PlayerData::Get();
}

const std::vector<std::string>& LoadedKeys() {
    static const std::vector<std::string> keys = [] {
        RecordingStore store;
        Load(store);
        return std::vector<std::string>(store.keys.begin(), store.keys.end());
    }();
    return keys;
}

std::string KeyOf(std::string_view word) {
    std::size_t index = 0;
    const char* end = word.data() + word.size();
    if (word.starts_with('@') && std::from_chars(word.data() + 1, end, index).ptr == end) {
        return LoadedKeys()[index % LoadedKeys().size()];
    }
    return std::string(word);
}

void Put(platform::MemoryKeyValueStore& store, std::string_view line) {
    const auto space = line.find(' ');
    if (space == line.npos || space + 2 > line.size()) {
        return;
    }
    const std::string key = KeyOf(line.substr(0, space));
    const char type = line[space + 1];
    const std::string_view value = line.substr(std::min(space + 3, line.size()));
    if (type == 's') {
        store.SetString(key, std::string(value));
    } else if (type == 'i') {
        std::int64_t number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        store.SetInt(key, static_cast<int>(static_cast<std::uint32_t>(number)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The loader logs what it reads; a million runs need not print it.
    platform::Log::SetEchoToStderr(false);
    // Local dates (the daily rewards) must not depend on the machine.
    setenv("TZ", "MSK-3", 1);
    LoadedKeys();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::MemoryKeyValueStore store;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        Put(store, text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    Load(store);
    return 0;
}
