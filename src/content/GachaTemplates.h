#pragma once

#include "platform/GameObject.h"

namespace tapquest {

class WindowPrefabs;

// The gacha result window on the 1080×1920 interface reference, with its picture frame and the
// star particle of its burst.
class GachaTemplates {
public:
    // Registers the gacha result window.
    static void Register(WindowPrefabs& prefabs);

    // "WindowGachaGain": the item's picture in a frame of light, its rank before and after,
    // the damage gained, an extra line shown only when an award carries one, and a close
    // button.
    static platform::GameObject& WindowGachaGain(platform::Scene& scene,
                                                 platform::GameObject* parent);
    // "GachaFrame": one hidden picture per weapon item over a glowing background.
    static platform::GameObject& GachaFrame(platform::Scene& scene, platform::GameObject* parent);
    // "StarParticle": one star of the burst, transparent until it starts.
    static platform::GameObject& StarParticle(platform::Scene& scene, platform::GameObject* parent);
};

} // namespace tapquest
