/*
 * Finds the window rectangles that differ between two successive lists of draw items. Take walks
 * the remembered list and the new one side by side, asks Same whether a pair draws alike, and
 * collects the painted rectangles of the items left unmatched. It then stores the new list for the
 * next call and has Gathered turn the rectangles into a few disjoint parts. The remembered list,
 * the window size and both flags last from one call to the next, so Take has to see every frame
 * that is drawn, including those it answers with nullopt.
 */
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

// Comparisons are exact, without tolerance: a wrong "different" only costs drawing, while a wrong
// "same" would leave stale pixels on screen.
bool FrameDamage::Same(const Seen& seen, const DrawItem& item, const Look& look) const {
    const DrawItem& old = seen.item;
    if (materialsChanged_ && (old.material || item.material)) {
        return false;
    }
    // One animated side is enough to differ. A shimmering item therefore matches nothing ahead
    // either, and Take marks its old and new rectangles and steps past both.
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
    // The copy kept in `seen` is compared, not old.material: that may be the very object
    // item.material points to, and would then show no difference.
    return !item.material || *seen.material == *item.material;
}

std::int64_t FrameDamage::Area(const SDL_Rect& rect) {
    // Widened before multiplying, so that the product is not limited to the range of int.
    return SDL_RectEmpty(&rect) == SDL_TRUE ? 0 : std::int64_t(rect.w) * rect.h;
}

// Overlaps count twice here, so the sum is the covered area only for disjoint rectangles such as
// those from Gathered.
std::int64_t FrameDamage::Area(const std::vector<SDL_Rect>& rects) {
    std::int64_t area = 0;
    for (const SDL_Rect& rect : rects) {
        area += Area(rect);
    }
    return area;
}

std::vector<SDL_Rect> FrameDamage::Gathered(const std::vector<SDL_Rect>& rects) {
    // What joining two rectangles adds to the pixels drawn.
    const auto added = [](const SDL_Rect& a, const SDL_Rect& b) {
        // Two 10x10 squares with a gap of 10 between them join to 30x10, which adds 300 - 200 =
        // 100 pixels. For overlapping rectangles the result can be negative.
        SDL_Rect both{0, 0, 0, 0};
        SDL_UnionRect(&a, &b, &both);
        return Area(both) - Area(a) - Area(b);
    };
    std::vector<SDL_Rect> parts;
    // Adds `rect`, joined with every part it meets or lies close to, and with every part the
    // joined rectangle then meets, so that the parts never overlap.
    const auto insert = [&parts, &added](SDL_Rect rect) {
        // The search starts over after each join, because the grown rectangle may now meet parts
        // already passed and the erase has invalidated the iterator. Each join removes one part,
        // so the loop ends.
        for (bool joined = true; joined;) {
            joined = false;
            for (auto it = parts.begin(); it != parts.end(); ++it) {
                if (SDL_HasIntersection(&*it, &rect) == SDL_TRUE ||
                    added(*it, rect) <= JOIN_PIXELS) {
                    SDL_UnionRect(&*it, &rect, &rect);
                    parts.erase(it);
                    joined = true;
                    break;
                }
            }
        }
        parts.push_back(rect);
    };
    for (const SDL_Rect& rect : rects) {
        if (SDL_RectEmpty(&rect) == SDL_FALSE) {
            insert(rect);
        }
    }
    // Past MAX_PARTS, the two whose joining adds least are joined.
    while (parts.size() > MAX_PARTS) {
        std::size_t first = 0, second = 1;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                if (added(parts[i], parts[j]) < added(parts[first], parts[second])) {
                    first = i, second = j;
                }
            }
        }
        SDL_Rect both{0, 0, 0, 0};
        SDL_UnionRect(&parts[first], &parts[second], &both);
        // `second` is the larger index and goes first; erasing `first` before it would shift it by
        // one.
        parts.erase(parts.begin() + std::ptrdiff_t(second));
        parts.erase(parts.begin() + std::ptrdiff_t(first));
        // Inserted anew rather than just appended, since the joined rectangle may meet other
        // parts. Two parts go and at most one comes back, so the count falls on each round.
        insert(both);
    }
    return parts;
}

// `looks` runs parallel to `items` and needs an entry for each of them.
std::optional<std::vector<SDL_Rect>> FrameDamage::Take(const std::vector<DrawItem>& items,
                                                       const std::vector<Look>& looks,
                                                       SDL_Point window) {
    const bool compare = valid_ && window.x == window_.x && window.y == window_.y;
    const SDL_Rect whole{0, 0, window.x, window.y};
    std::vector<SDL_Rect> dirty;
    const auto add = [&dirty, &whole](const SDL_Rect& rect) {
        SDL_Rect shown{0, 0, 0, 0};
        if (SDL_IntersectRect(&rect, &whole, &shown) == SDL_TRUE) {
            dirty.push_back(shown);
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
            // A skip of LOOKAHEAD + 1 means that no match was found on that side.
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
            // The nearer match wins, and a tie counts as a removal. From A B C to A C, B meets C,
            // C is found one ahead in the old list, and only B's old rectangle is marked. From A B
            // to B A, A is marked as removed, B matches, and A is marked again as added, so the
            // swapped overlap is redrawn.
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
    // Remembered before any return, so that a frame drawn whole also serves as the base for the
    // next comparison.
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
    materialsChanged_ = false;
    if (!compare) {
        return std::nullopt;
    }
    std::vector<SDL_Rect> parts = Gathered(dirty);
    // Reached with an empty list when nothing changed; that comes back as an empty vector, which
    // is not the same answer as nullopt.
    if (double(Area(parts)) > WHOLE_SHARE * double(Area(whole))) {
        return std::nullopt;
    }
    return parts;
}

} // namespace platform
