#include "platform/sdl/FrameDamage.h"

#include "platform/sdl/ShimmerEffect.h"

namespace platform {

namespace {

// How far ahead an item is looked for when the lists part, so that one added or removed
// item does not mark all the following ones as changed.
constexpr std::size_t LOOKAHEAD = 16;

bool SameLook(const FrameDamage::Look& a, const FrameDamage::Look& b) {
    return a.painted.x == b.painted.x && a.painted.y == b.painted.y && a.painted.w == b.painted.w &&
           a.painted.h == b.painted.h && a.labelPixels == b.labelPixels &&
           a.labelCorners == b.labelCorners;
}

} // namespace

bool FrameDamage::Animated(const DrawItem& item) {
    return item.material && item.material->Effect() == ShimmerEffect::NAME &&
           !item.material->HasFloat("dt");
}

bool FrameDamage::Same(const Seen& seen, const DrawItem& item, const Look& look) {
    const DrawItem& old = seen.item;
    if (Animated(item) || Animated(old) || !SameLook(seen.look, look) || old.kind != item.kind ||
        old.corners != item.corners || old.color != item.color ||
        old.fillMethod != item.fillMethod || old.fillAmount != item.fillAmount ||
        old.clip != item.clip || old.text != item.text || old.fontPixels != item.fontPixels ||
        old.alignment != item.alignment || old.bold != item.bold || old.bestFit != item.bestFit ||
        old.textRevision != item.textRevision || old.object != item.object) {
        return false;
    }
    // A sprite of the same name may be another picture once the atlas is reloaded.
    if (old.sprite.has_value() != item.sprite.has_value() ||
        (old.sprite && (old.sprite->name != item.sprite->name ||
                        old.sprite->atlasRect != item.sprite->atlasRect))) {
        return false;
    }
    if (seen.material.has_value() != (item.material != nullptr)) {
        return false;
    }
    return !item.material || *seen.material == *item.material;
}

std::optional<SDL_Rect> FrameDamage::Take(const std::vector<DrawItem>& items,
                                          const std::vector<Look>& looks, SDL_Point window) {
    const bool compare = valid_ && window.x == window_.x && window.y == window_.y;
    SDL_Rect dirty{0, 0, 0, 0};
    const auto add = [&dirty](const SDL_Rect& rect) {
        if (SDL_RectEmpty(&rect) == SDL_FALSE) {
            SDL_UnionRect(&dirty, &rect, &dirty);
        }
    };
    if (compare) {
        std::size_t i = 0, j = 0;
        while (i < last_.size() || j < items.size()) {
            if (i < last_.size() && j < items.size() && Same(last_[i], items[j], looks[j])) {
                ++i, ++j;
                continue;
            }
            // The nearest match ahead on either side tells an added item from a removed one;
            // without one, both are changed.
            std::size_t skipOld = LOOKAHEAD + 1, skipNew = LOOKAHEAD + 1;
            for (std::size_t k = 1; k <= LOOKAHEAD && j < items.size() && i + k < last_.size();
                 ++k) {
                if (Same(last_[i + k], items[j], looks[j])) {
                    skipOld = k;
                    break;
                }
            }
            for (std::size_t k = 1; k <= LOOKAHEAD && i < last_.size() && j + k < items.size();
                 ++k) {
                if (Same(last_[i], items[j + k], looks[j + k])) {
                    skipNew = k;
                    break;
                }
            }
            if (skipOld <= LOOKAHEAD && skipOld <= skipNew) {
                for (std::size_t k = 0; k < skipOld; ++k) {
                    add(last_[i + k].look.painted);
                }
                i += skipOld;
            } else if (skipNew <= LOOKAHEAD) {
                for (std::size_t k = 0; k < skipNew; ++k) {
                    add(looks[j + k].painted);
                }
                j += skipNew;
            } else {
                if (i < last_.size()) {
                    add(last_[i++].look.painted);
                }
                if (j < items.size()) {
                    add(looks[j++].painted);
                }
            }
        }
    }
    last_.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        last_[k].item = items[k];
        if (items[k].material) {
            last_[k].material = *items[k].material;
        } else {
            last_[k].material.reset();
        }
        last_[k].look = looks[k];
    }
    window_ = window;
    valid_ = true;
    const SDL_Rect whole{0, 0, window.x, window.y};
    SDL_Rect shown{0, 0, 0, 0};
    SDL_IntersectRect(&dirty, &whole, &shown);
    if (!compare || double(shown.w) * shown.h > WHOLE_SHARE * double(window.x) * window.y) {
        return std::nullopt;
    }
    return shown;
}

} // namespace platform
