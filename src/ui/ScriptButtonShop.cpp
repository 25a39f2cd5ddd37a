/*
 * Connects a button to the window manager's crystal shop.
 */
#include "ui/ScriptButtonShop.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "ui/WindowGui.h"

namespace tapquest {

void ScriptButtonShop::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        // OpenShop is static, so the listener holds no reference to this component.
        button->AddListener(&ScriptButtonShop::OpenShop);
    }
}

void ScriptButtonShop::OpenShop() {
    WindowGui::Get().CreateWindowShop();
}

} // namespace tapquest
