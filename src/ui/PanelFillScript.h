#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

namespace platform {
class GameObject;
}

namespace tapquest {

// A fill bar with a label whose fill glides toward a target: it eases down when the target
// falls and climbs steadily when it rises. The enemy health bar "EnemyHealthBar" is one.
class PanelFillScript : public platform::Component {
public:
    // Moves the shown fill one frame toward the target.
    void Update() override;

    // Sets the bar's label.
    void SetText(const std::string& text);
    // Sets the fill to move toward, 0 to 1 (the enemy's health over its base health).
    void SetFillCoef(float coef);
    // Writes the shown fill into the fill image.
    void UpdateFillTexture();

    // The object carrying the label.
    platform::Ref<platform::GameObject> text_;
    // The object carrying the fill image, whose fill amount is what the bar shows.
    platform::Ref<platform::GameObject> fill_;
    // The bar's backdrop; nothing reads it.
    platform::Ref<platform::GameObject> background_;
    float targetFill_ = 1.0f;
    float currentFill_ = 1.0f;
};

} // namespace tapquest
