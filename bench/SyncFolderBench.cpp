// What a stored change costs the frame when a sync folder keeps the cloud copy: the mirrored
// write only updates the snapshot in memory, and hands it to the writer thread at most once
// every few seconds, so the file is never written on the frame.

#include "BenchFolder.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/SyncFolderCloudService.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// As many keys as the game's snapshot holds.
constexpr int KEYS = 235;

void BM_SyncFolderMirroredWrite(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    const BenchFolder folder;
    platform::MainThreadQueue queue;
    platform::SyncFolderCloudService service(folder.Path(), "bench", queue, {});
    std::vector<std::string> keys;
    for (int i = 0; i < KEYS; ++i) {
        keys.push_back("key" + std::to_string(i));
    }
    service.Load(keys, [](bool, const std::vector<std::string>&) {});
    queue.RunPending();
    const std::vector<std::string> changed{"key7"};
    double coins = 0.0;
    for (auto _ : state) {
        coins += 1.0;
        service.Write(changed, {std::to_string(coins)}, [](bool) {});
    }
    queue.RunPending();
    platform::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_SyncFolderMirroredWrite)->Unit(benchmark::kNanosecond);

} // namespace
