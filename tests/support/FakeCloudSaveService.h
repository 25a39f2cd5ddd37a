#pragma once

#include "platform/CloudSaveService.h"
#include "platform/MainThreadQueue.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A cloud-save service that answers the load with a snapshot the test builds from key names
// (every other key holds "0"), and records the writes; every answer comes through the main
// thread queue, as a real service's would.
class FakeCloudSaveService : public platform::CloudSaveService {
public:
    struct Sent {
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };

    explicit FakeCloudSaveService(platform::MainThreadQueue& queue,
                                  std::map<std::string, std::string> snapshot = {})
        : queue_(queue), snapshot_(std::move(snapshot)) {}

    void Load(const std::vector<std::string>& keys, LoadedHandler onLoaded) override {
        requestedKeys = keys;
        std::vector<std::string> values = Values(keys, snapshot_);
        queue_.Post([onLoaded, values] { onLoaded(true, values); });
    }
    void Write(const std::vector<std::string>& keys, const std::vector<std::string>& values,
               WrittenHandler onWritten) override {
        writes.push_back({keys, values});
        queue_.Post([onWritten] { onWritten(true); });
    }
    void Flush() override { ++flushes; }

    // The snapshot of `keys` with the values of `set` by key name and "0" for the rest.
    static std::vector<std::string> Values(const std::vector<std::string>& keys,
                                           const std::map<std::string, std::string>& set) {
        std::vector<std::string> values;
        for (const std::string& key : keys) {
            const auto found = set.find(key);
            values.push_back(found == set.end() ? "0" : found->second);
        }
        return values;
    }

    std::vector<std::string> requestedKeys;
    std::vector<Sent> writes;
    int flushes = 0;

private:
    platform::MainThreadQueue& queue_;
    std::map<std::string, std::string> snapshot_;
};

} // namespace testsupport
