// What one store write costs the game: the write into memory plus its share of the frame's
// commit, against a store that writes every change through in its own transaction; and what
// the main thread pays for CommitFrame itself, on average and at its worst over many frames.

#include "platform/SqliteKeyValueStore.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWritesPerFrame = 200;
constexpr int kKeys = 500;

std::string MakeTempFolder() {
    std::string folder = "/tmp/kvstore-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder under /tmp");
    }
    return folder;
}

// Keys shaped like the game's; even ones hold ints, odd ones the text of a double.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("playeritem" + std::to_string(i) + (i % 2 == 0 ? "lvl" : "dmg"));
    }
    return keys;
}

const std::array<std::string, 4> kTexts = {"1234.5", "1.23456789012345E+20", "0.000123",
                                           "98765432101234"};

void ReportPerWrite(benchmark::State& state) {
    const auto writes = static_cast<double>(state.iterations()) * kWritesPerFrame;
    state.SetItemsProcessed(static_cast<std::int64_t>(writes));
    state.counters["per_write"] =
        benchmark::Counter(writes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame's writes: the next kWritesPerFrame keys of the cycle, ints and texts alternating.
void WriteFrame(platform::KeyValueStore& store, const std::vector<std::string>& keys,
                std::size_t& next, int frame) {
    for (int write = 0; write < kWritesPerFrame; ++write) {
        if (next % 2 == 0) {
            store.SetInt(keys[next], frame);
        } else {
            store.SetString(keys[next], kTexts[frame % kTexts.size()]);
        }
        next = (next + 1) % keys.size();
    }
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Frames of 200 changed keys, one after another; `commitOnly` times CommitFrame alone, else the
// whole frame's writes with it.
void RunFrames(benchmark::State& state, bool commitOnly) {
    const std::string folder = MakeTempFolder();
    {
        const auto keys = Keys();
        auto store = platform::SqliteKeyValueStore::Open(folder + "/tapquest.db");
        std::size_t next = 0;
        int frame = 0;
        for (auto _ : state) {
            WriteFrame(*store, keys, next, ++frame);
            const auto start = std::chrono::steady_clock::now();
            store->CommitFrame();
            if (commitOnly) {
                state.SetIterationTime(MillisecondsSince(start) / 1000.0);
            }
        }
    }
    fs::remove_all(folder);
}

void BM_StoreWriteAsTheGameSeesIt(benchmark::State& state) {
    RunFrames(state, false);
    ReportPerWrite(state);
}
BENCHMARK(BM_StoreWriteAsTheGameSeesIt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The main thread's cost of CommitFrame alone, after a frame that changed 200 keys.
void BM_StoreCommitFrameOnTheMainThread(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_StoreCommitFrameOnTheMainThread)->Unit(benchmark::kMicrosecond)->UseManualTime();

// 5,000 frames of 200 changed keys, a millisecond apart, which is long enough for the write-ahead
// log to reach its auto-checkpoint several times: the slowest CommitFrame is what a frame may
// lose to the store, and the most frames not yet committed is what a kill could have lost.
void BM_StoreWorstCommitFrameOver5000Frames(benchmark::State& state) {
    constexpr int kFrames = 5000;
    const auto keys = Keys();
    for (auto _ : state) {
        const std::string folder = MakeTempFolder();
        std::vector<double> costs;
        std::uint64_t uncommitted = 0;
        {
            auto store = platform::SqliteKeyValueStore::Open(folder + "/tapquest.db");
            std::size_t next = 0;
            for (int frame = 1; frame <= kFrames; ++frame) {
                WriteFrame(*store, keys, next, frame);
                const auto start = std::chrono::steady_clock::now();
                store->CommitFrame();
                costs.push_back(MillisecondsSince(start));
                uncommitted = std::max(uncommitted, store->UncommittedFrames());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            store->Save();
        }
        fs::remove_all(folder);
        std::sort(costs.begin(), costs.end());
        state.counters["worst_ms"] = costs.back();
        state.counters["p99_ms"] = costs[costs.size() * 99 / 100];
        state.counters["median_ms"] = costs[costs.size() / 2];
        state.counters["most_uncommitted"] = static_cast<double>(uncommitted);
        state.counters["over_1ms"] =
            static_cast<double>(costs.end() - std::upper_bound(costs.begin(), costs.end(), 1.0));
    }
}
BENCHMARK(BM_StoreWorstCommitFrameOver5000Frames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The same writes, each an INSERT OR REPLACE in its own autocommit transaction, with the same
// WAL and synchronous settings.
void BM_NaiveAutocommitUpsertPerWrite(benchmark::State& state) {
    const std::string folder = MakeTempFolder();
    sqlite3* db = nullptr;
    sqlite3_open(std::string(folder + "/naive.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
                 " text_value TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO kv (key, int_value, text_value) VALUES (?, ?, ?)",
                       -1, &upsert, nullptr);
    const auto keys = Keys();
    std::size_t next = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int write = 0; write < kWritesPerFrame; ++write) {
            const std::string& key = keys[next];
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (next % 2 == 0) {
                sqlite3_bind_int(upsert, 2, frame);
                sqlite3_bind_null(upsert, 3);
            } else {
                const std::string& text = kTexts[frame % kTexts.size()];
                sqlite3_bind_null(upsert, 2);
                sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            }
            if (sqlite3_step(upsert) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            sqlite3_reset(upsert);
            next = (next + 1) % keys.size();
        }
    }
    ReportPerWrite(state);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    fs::remove_all(folder);
}
BENCHMARK(BM_NaiveAutocommitUpsertPerWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
