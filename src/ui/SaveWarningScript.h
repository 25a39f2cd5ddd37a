#pragma once

#include "platform/Component.h"
#include "platform/KeyValueStore.h"
#include "platform/Object.h"

#include <string_view>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

// The small banner that tells the player the game cannot save, and why, for as long as the
// store's commits fail; what failed is kept and retried, so the banner goes once a commit
// works again.
class SaveWarningScript : public platform::Component {
public:
    // Shows the banner with the store's current fault, or hides it.
    void Update() override;

    // The string key of the text that explains `fault` (not None).
    static std::string_view TextKey(platform::KeyValueStore::SaveFault fault);

    platform::Ref<platform::GameObject> banner_;
    platform::Ref<platform::Text> label_;
};

} // namespace tapquest
