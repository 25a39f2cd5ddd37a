#include "ui/WindowPrefabs.h"

#include "ui/WindowGui.h"

namespace tapquest {

void WindowPrefabs::Start() {
    WindowGui::Get().SetWindowPrefabs(*this);
}

} // namespace tapquest
