#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

namespace platform {

class Scene;
class Text;

// The placeholder of a sticky banner: a plain strip with a small "Ad" label at the bottom
// centre of the window, of a fixed size in window pixels whatever the interface scale. It lies
// above the game interface built before it and leaves the pointer to what is beneath, so the
// placeholder never takes a tap meant for the game.
class AdBannerStrip : public Component {
public:
    static constexpr const char* OBJECT_NAME = "AdBanner";
    static constexpr const char* STRIP_NAME = "AdBannerStrip";

    // Builds the banner as a new root canvas of `scene` with sort order `sortOrder`,
    // `widthPixels` by `heightPixels` in window pixels.
    static AdBannerStrip& Show(Scene& scene, int sortOrder, int widthPixels, int heightPixels,
                               const std::string& label);
    void SetLabel(const std::string& label);

    // Keeps the strip's size in window pixels when the window is resized.
    void Update() override;

    int WidthPixels() const { return widthPixels_; }
    int HeightPixels() const { return heightPixels_; }

private:
    void Fit();

    int widthPixels_ = 0;
    int heightPixels_ = 0;
    Ref<Text> label_;
};

} // namespace platform
