/*
 * Picks one picture from gachaImages_ by comparing sprites, then drives that picture's colour and
 * material on every frame. InitializePlayerItem stores the match in gachaObject_, and Update does
 * nothing until there is one. ShowAppearAnimation only resets the shared counter colorDt_ to zero;
 * Update does the lighting up. The counter starts at 1, so a frame that never gets that call shows
 * its picture at full brightness at once.
 */
#include "meta/GachaFrameScript.h"

#include "economy/PlayerItem.h"
#include "platform/FrameClock.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/ItemPictures.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

// The shimmer runs at this many shader units per millisecond of play.
constexpr float SHIMMER_PER_MS = 0.002f;

} // namespace

void GachaFrameScript::InitializePlayerItem(PlayerItem& playerItem) {
    playerItem_ = &playerItem;
    std::optional<platform::Sprite> sprite;
    try {
        sprite = ItemPictures::GetSprite(playerItem);
    } catch (const std::logic_error& error) {
        // A scene without its sprite sets shows the result without a picture.
        platform::Log::Error(std::string("Gacha picture error ") + error.what());
    }
    for (const platform::Ref<platform::GameObject>& picture : gachaImages_) {
        if (!picture) {
            continue;
        }
        auto* image = picture->GetComponent<platform::Image>();
        // After a failed lookup `sprite` is unset, so nothing is chosen and the loop hides every
        // picture.
        const bool chosen = sprite && image != nullptr && image->sprite == sprite;
        picture->SetActive(chosen);
        if (chosen) {
            gachaObject_ = picture;
            // Update writes the shimmer into this material; without one the picture only
            // brightens.
            image->material = gachaMaterial_;
        }
    }
}

void GachaFrameScript::ShowAppearAnimation() {
    colorDt_ = 0.0f;
    if (!starParticle_) {
        return;
    }
    for (int i = 0; i < STAR_COUNT; ++i) {
        GetScene().Instantiate(starParticle_, &GetGameObject());
    }
}

void GachaFrameScript::Update() {
    if (!gachaObject_) {
        return;
    }
    auto* image = gachaObject_->GetComponent<platform::Image>();
    if (image == nullptr) {
        return;
    }
    const platform::FrameClock& clock = GetScene().Clock();
    // After 0.25 s the counter is 0.5, a half-dark picture; after 0.5 s it reaches 1 and goes on
    // growing.
    colorDt_ += BRIGHTEN_PER_SECOND * static_cast<float>(clock.DeltaTime());
    // Colour channels end at full brightness, where the picture then stays.
    const float brightness = std::min(colorDt_, 1.0f);
    image->color = {brightness, brightness, brightness, 1.0f};
    if (image->material) {
        image->material->SetFloat("dt", static_cast<float>(clock.Milliseconds()) * SHIMMER_PER_MS);
    }
}

} // namespace tapquest
