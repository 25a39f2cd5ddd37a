#pragma once

#include "game/GameSceneFixture.h"
#include "meta/TutorialOverlayScript.h"
#include "meta/TutorialProcessor.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"

#include <optional>

namespace tapquest {

// The whole game scene with its tutorials, and the ways a test looks at the overlay on screen.
struct TutorialFixture : GameSceneFixture {
    std::optional<int> Shown() {
        return Scene().FindObjectOfType<TutorialProcessor>()->GetShownTutorial();
    }
    TutorialOverlayScript* Overlay() { return Scene().FindObjectOfType<TutorialOverlayScript>(); }
    // Marks the listed tutorials shown, so that the others can be looked at alone.
    void Complete(std::initializer_list<int> tutorials) {
        for (int tutorial : tutorials) {
            Player().SetPlayerTutorialCompleted(tutorial);
        }
    }
    // Where the enemy's sprite is drawn, in window pixels.
    platform::Vector2 EnemyOnScreen() {
        const auto* sprite = Enemy().GetGameObject().GetComponent<platform::SpriteRenderer>();
        return platform::Camera::Main(Scene())->WorldToScreenPoint(sprite->WorldBounds().Center());
    }
    // Frames until a tutorial shows, at most `limit`; how many it took.
    int FramesUntilShown(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (Shown()) {
                return frame;
            }
        }
        return -1;
    }
};

} // namespace tapquest
