/*
 * Polls the store's fault each frame and mirrors it in the banner, so no event has to announce a
 * failed or recovered commit.
 */
#include "ui/SaveWarningScript.h"

#include "core/GameSession.h"
#include "core/Vocab.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

#include <string>

namespace tapquest {

using SaveFault = platform::KeyValueStore::SaveFault;

void SaveWarningScript::Update() {
    const SaveFault fault = GameSession::Current().Store().Fault();
    if (banner_) {
        banner_->SetActive(fault != SaveFault::None);
    }
    // The text is set again on each frame of a fault, so a change from one fault to another shows
    // without extra tracking.
    if (label_ && fault != SaveFault::None) {
        label_->SetText(Vocab::GetString(TextKey(fault)));
    }
}

std::string_view SaveWarningScript::TextKey(SaveFault fault) {
    switch (fault) {
    case SaveFault::DiskFull:
        return "SaveFaultDiskFull";
    case SaveFault::ReadOnly:
        return "SaveFaultReadOnly";
    case SaveFault::None:
    case SaveFault::Other:
        break;
    }
    return "SaveFaultOther";
}

} // namespace tapquest
