#pragma once

#include "platform/Component.h"
#include "platform/ObjectTemplate.h"

#include <concepts>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace tapquest {

// The registry of window templates, keyed by the window's component type: the type callers
// open the window by (WindowGui::Open<T>) and the component its template must put on the
// window's root. The game scene holds one; it hands itself to the window manager when it
// starts. A type without a template is a window the game does not have: opening it is an error.
class WindowPrefabs : public platform::Component {
public:
    // Registers this registry with the window manager.
    void Start() override;

    // Makes `windowTemplate` the window of type T, in place of any earlier one; an empty
    // template takes T's window away.
    template <std::derived_from<platform::Component> T>
    void Register(platform::ObjectTemplate windowTemplate) {
        Register(typeid(T), std::move(windowTemplate));
    }
    void Register(std::type_index type, platform::ObjectTemplate windowTemplate);

    // The template of the window of `type`, or null when none is registered.
    const platform::ObjectTemplate* Find(std::type_index type) const;

    // A window type's name for messages, without its namespace ("WindowTextScript").
    static std::string NameOf(std::type_index type);

    // The tutorial overlay's template, opened by WindowGui::OpenOverlay. Not a window: the overlay
    // goes on the tutorial canvas, not through the window manager, so it keeps a slot of its own.
    platform::ObjectTemplate TutorialOverlay;

private:
    std::unordered_map<std::type_index, platform::ObjectTemplate> windows_;
};

} // namespace tapquest
