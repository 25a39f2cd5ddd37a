/*
 * Passes the click straight to WindowGui, which creates the confirmation window.
 */
#include "ui/ButtonReincarnationScript.h"

#include "ui/WindowGui.h"

namespace tapquest {

void ButtonReincarnationScript::OnClickReincarnate() {
    WindowGui::Get().CreateWindowConfirmReincarnation();
}

} // namespace tapquest
