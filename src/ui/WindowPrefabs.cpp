/*
 * Keeps one window template per component type and hands itself to the window manager on start,
 * after which the manager looks templates up here.
 */
#include "ui/WindowPrefabs.h"

#include "ui/WindowGui.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace tapquest {

void WindowPrefabs::Start() {
    WindowGui::Get().SetWindowPrefabs(*this);
}

void WindowPrefabs::Register(std::type_index type, platform::ObjectTemplate windowTemplate) {
    if (windowTemplate) {
        // Replacing a template assigns to the existing entry, so a pointer from Find stays valid
        // and sees the new template; erasing the entry ends it.
        windows_.insert_or_assign(type, std::move(windowTemplate));
    } else {
        windows_.erase(type);
    }
}

const platform::ObjectTemplate* WindowPrefabs::Find(std::type_index type) const {
    const auto found = windows_.find(type);
    return found != windows_.end() ? &found->second : nullptr;
}

std::string WindowPrefabs::NameOf(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, which the caller must release with free, hence
    // the deleter. When demangling fails, the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "tapquest::WindowTextScript" reads "WindowTextScript"; nested names keep their class.
    constexpr std::string_view PREFIX = "tapquest::";
    if (name.starts_with(PREFIX)) {
        name.erase(0, PREFIX.size());
    }
    return name;
}

} // namespace tapquest
