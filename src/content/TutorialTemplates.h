#pragma once

#include "platform/GameObject.h"

namespace tapquest {

class WindowPrefabs;

// The tutorial overlay on the 1080×1920 interface reference.
class TutorialTemplates {
public:
    // Fills the registry's tutorial overlay slot.
    static void Register(WindowPrefabs& prefabs);

    // "TutorialOverlay": the full-screen dimming image with its highlight hole, which takes
    // every tap, the arrow, and the text panel with the skip button below it.
    static platform::GameObject& Overlay(platform::Scene& scene, platform::GameObject* parent);
};

} // namespace tapquest
