/*
 * Drops both handlers uncalled, so callers must not depend on an answer to go on.
 */
#include "platform/NullCloudSaveService.h"

namespace platform {

void NullCloudSaveService::Load(const std::vector<std::string>&, LoadedHandler) {}

void NullCloudSaveService::Write(const std::vector<std::string>&, const std::vector<std::string>&,
                                 WrittenHandler) {}

} // namespace platform
