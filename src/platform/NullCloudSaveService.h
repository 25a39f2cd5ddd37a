#pragma once

#include "platform/CloudSaveService.h"

namespace platform {

// No cloud copy: a load is never answered and writes go nowhere, so the game runs on the local
// store alone.
class NullCloudSaveService : public CloudSaveService {
public:
    void Load(const std::vector<std::string>& keys, LoadedHandler onLoaded) override;
    void Write(const std::vector<std::string>& keys, const std::vector<std::string>& values,
               WrittenHandler onWritten) override;
    void Flush() override {}
};

} // namespace platform
