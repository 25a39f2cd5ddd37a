#include "platform/sdl/SdlRenderer.h"

#include "platform/Log.h"
#include "platform/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using State = AtlasTextures::Lookup::State;

// Light labels get a dark outline; dark ones stand on light panels and need none.
constexpr float OUTLINE_LUMINANCE = 0.6f;

float Luminance(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AtlasTextures& atlas, TextCache& text,
                         SDL_Surface* surface)
    : renderer_(renderer), atlas_(atlas), text_(text), painter_(renderer, surface),
      maskedIcon_(renderer), atlasGeneration_(atlas.Generation()) {}

bool SdlRenderer::Replaces(const DrawItem& item) const {
    return item.kind != DrawItem::Kind::Text && item.sprite && item.sprite->opaque &&
           !item.material && item.fillMethod == Image::FillMethod::None && item.color.a >= 1.0f &&
           !item.clip && Painter::Upright(item.corners) && !Painter::Mirrored(item.corners) &&
           atlas_.Find(*item.sprite).state == State::Ready;
}

SdlRenderer::Cover SdlRenderer::Covered(const std::vector<DrawItem>& items,
                                        SDL_Point window) const {
    // Opaque pictures across the whole width hide what is drawn before them in their rows (a
    // level's picture over its dimmed copy, with the copy showing below it). Going from the
    // top of the list down, hiddenTop to hiddenBottom are the rows hidden so far; an item
    // wholly in them is not drawn, and an opaque one that is partly in them is drawn only
    // outside them.
    float hiddenTop = 0.0f, hiddenBottom = 0.0f;
    Cover cover{std::vector<bool>(items.size(), true),
                std::vector<std::optional<Rect>>(items.size()), true};
    for (std::size_t i = items.size(); i-- > 0;) {
        const std::optional<Rect> visible = items[i].VisibleBounds();
        if (!visible) {
            continue;
        }
        const float top = std::max(0.0f, visible->y);
        const float bottom = std::min(float(window.y), visible->Max().y);
        if (top >= hiddenTop && bottom <= hiddenBottom) {
            cover.drawn[i] = false;
            continue;
        }
        if (!Replaces(items[i]) || visible->x > 0.0f || visible->Max().x < float(window.x)) {
            continue;
        }
        // A pixel less each way, for the rounding of either edge.
        const float coverTop = top > 0.0f ? top + 1.0f : top;
        const float coverBottom = bottom < float(window.y) ? bottom - 1.0f : bottom;
        if (hiddenBottom <= hiddenTop) {
            hiddenTop = coverTop;
            hiddenBottom = coverBottom;
        } else if (coverTop < hiddenTop && coverBottom >= hiddenTop) {
            // Bounded below by what is hidden: it shows above it (and, were it to reach past
            // the hidden rows, is drawn whole).
            if (coverBottom <= hiddenBottom) {
                cover.shown[i] = Rect{0.0f, top, float(window.x), hiddenTop - top};
            }
            hiddenTop = coverTop;
            hiddenBottom = std::max(hiddenBottom, coverBottom);
        } else if (coverBottom > hiddenBottom && coverTop <= hiddenBottom) {
            cover.shown[i] = Rect{0.0f, hiddenBottom, float(window.x), bottom - hiddenBottom};
            hiddenBottom = coverBottom;
        }
    }
    cover.clears = hiddenTop > 0.0f || hiddenBottom < float(window.y);
    return cover;
}

void SdlRenderer::Draw(const std::vector<DrawItem>& items) {
    DrawFrame(items);
    text_.Sweep();
    labelSizes_.EndFrame();
    painter_.EndFrame();
}

void SdlRenderer::DrawFrame(const std::vector<DrawItem>& items) {
    SDL_Point window{0, 0};
    SDL_GetRendererOutputSize(renderer_, &window.x, &window.y);
    if (atlas_.Generation() != atlasGeneration_) {
        atlasGeneration_ = atlas_.Generation();
        painter_.ForgetCopies();
        damage_.Invalidate();
    }
    const Cover cover = Covered(items, window);
    labels_.assign(items.size(), std::nullopt);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == DrawItem::Kind::Text && items[i].color.a > 0.0f) {
            labels_[i] = Place(items[i]);
        }
    }
    // A target that is not the window's own surface, or pictures come in from the atlas
    // (which change what unchanged items draw), take the whole frame; pixels come in for the
    // effects, the items drawn with one.
    const bool kept = painter_.Frame().has_value();
    if (atlas_.Changes() != atlasChanges_ || !kept) {
        atlasChanges_ = atlas_.Changes();
        damage_.Invalidate();
    }
    if (atlas_.PixelChanges() != pixelChanges_) {
        pixelChanges_ = atlas_.PixelChanges();
        damage_.ChangeMaterials();
    }
    // Only the window's own surface keeps its pixels from one frame to the next: any other is
    // drawn whole (the accelerated renderer's, the browser's), with nothing to compare.
    std::optional<std::vector<SDL_Rect>> changed;
    if (kept) {
        looks_.assign(items.size(), FrameDamage::Look{});
        for (std::size_t i = 0; i < items.size(); ++i) {
            looks_[i].painted = Painted(items[i], labels_[i], window);
            if (labels_[i]) {
                looks_[i].labelPixels = labels_[i]->pixels;
                looks_[i].labelCorners = labels_[i]->corners;
            }
        }
        changed = damage_.Take(items, looks_, window);
    }
    const SDL_Color background = Painter::ToSdl(BACKGROUND);
    bool whole = true;
    if (changed) {
        // Drawing parts can show that more is to be drawn again with them: that is then drawn
        // again, and past a few times (or most of the window) the whole frame is.
        constexpr int MAX_PASSES = 4;
        std::vector<SDL_Rect> parts = *changed;
        std::vector<SDL_Rect> drawn;
        for (int pass = 0; pass < MAX_PASSES; ++pass) {
            if (cover.clears) {
                for (const SDL_Rect& part : parts) {
                    Part(part);
                    Clip(std::nullopt);
                    painter_.Fill(part, background);
                }
            }
            const std::vector<SDL_Rect> again = DrawItems(items, cover, parts);
            drawn.insert(drawn.end(), parts.begin(), parts.end());
            if (again.empty()) {
                whole = false;
                break;
            }
            parts = FrameDamage::Gathered(again);
            if (double(FrameDamage::Area(drawn) + FrameDamage::Area(parts)) >
                FrameDamage::WHOLE_SHARE * window.x * window.y) {
                break;
            }
        }
        Part(std::nullopt);
        if (!whole) {
            changed_.insert(changed_.end(), drawn.begin(), drawn.end());
        }
    }
    if (whole) {
        drawnWhole_ = true;
        Clip(std::nullopt);
        if (cover.clears) {
            SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b,
                                   background.a);
            SDL_RenderClear(renderer_);
        }
        DrawItems(items, cover, std::nullopt);
    }
    Clip(std::nullopt);
}

void SdlRenderer::Part(const std::optional<SDL_Rect>& part) {
    const auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    if (part.has_value() == part_.has_value() && (!part || same(*part, *part_))) {
        return;
    }
    part_ = part;
    painter_.SetPart(part);
    clipStale_ = true;
}

std::optional<std::vector<SDL_Rect>> SdlRenderer::TakeChanged() {
    std::optional<std::vector<SDL_Rect>> changed;
    if (!drawnWhole_) {
        changed = changed_;
    }
    changed_.clear();
    drawnWhole_ = false;
    return changed;
}

std::vector<SDL_Rect> SdlRenderer::DrawItems(const std::vector<DrawItem>& items, const Cover& cover,
                                             const std::optional<std::vector<SDL_Rect>>& parts) {
    std::vector<SDL_Rect> again;
    const auto draw = [&](std::size_t i) {
        const DrawItem& item = items[i];
        Clip(cover.shown[i] ? cover.shown[i] : item.clip);
        if (item.kind != DrawItem::Kind::Text) {
            DrawPicture(item);
        } else if (labels_[i]) {
            DrawLabel(item, *labels_[i]);
        }
    };
    const auto drawIn = [&](std::size_t i, const SDL_Rect& part) {
        Part(part);
        const std::uint64_t fresh = painter_.FreshCopies();
        draw(i);
        // Drawn from a copy prepared in this frame, the item's picture changes in the last
        // bit of a channel, outside the part too.
        const SDL_Rect& painted = looks_[i].painted;
        SDL_Rect inside{0, 0, 0, 0};
        if (painter_.FreshCopies() != fresh &&
            (SDL_IntersectRect(&painted, &part, &inside) == SDL_FALSE || inside.w != painted.w ||
             inside.h != painted.h)) {
            again.push_back(painted);
        }
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!cover.drawn[i] || items[i].color.a <= 0.0f) {
            continue;
        }
        if (!parts) {
            draw(i);
            continue;
        }
        bool under = false;
        for (const SDL_Rect& part : *parts) {
            if (SDL_HasIntersection(&looks_[i].painted, &part) == SDL_TRUE) {
                drawIn(i, part);
                under = true;
            }
        }
        // An item under no part still goes through the painter, with nothing to draw, so
        // that its prepared copies are kept and made as for a frame drawn whole.
        if (!under) {
            drawIn(i, SDL_Rect{0, 0, 0, 0});
        }
    }
    const std::vector<SDL_Rect> straddling = painter_.TakeStraddling();
    again.insert(again.end(), straddling.begin(), straddling.end());
    return again;
}

SDL_Rect SdlRenderer::Painted(const DrawItem& item, const std::optional<Label>& label,
                              SDL_Point window) {
    if (item.color.a <= 0.0f || (item.kind == DrawItem::Kind::Text && !label)) {
        return {0, 0, 0, 0};
    }
    if (item.material && item.material->Effect() == HighlightHoleEffect::NAME) {
        // It dims the whole layer around its target.
        return {0, 0, window.x, window.y};
    }
    DrawItem picture;
    if (label) {
        picture.corners = label->corners;
        picture.clip = item.clip;
    }
    const std::optional<Rect> bounds = (label ? picture : item).VisibleBounds();
    if (!bounds) {
        return {0, 0, 0, 0};
    }
    // Two pixels more each way, for the rounding of the edges.
    const int left = int(std::floor(bounds->x)) - 2, top = int(std::floor(bounds->y)) - 2;
    const SDL_Rect grown{left, top, int(std::ceil(bounds->Max().x)) + 2 - left,
                         int(std::ceil(bounds->Max().y)) + 2 - top};
    const SDL_Rect whole{0, 0, window.x, window.y};
    SDL_Rect painted{0, 0, 0, 0};
    SDL_IntersectRect(&grown, &whole, &painted);
    return painted;
}

void SdlRenderer::Clip(const std::optional<Rect>& clip) {
    if (clip == clip_ && !clipStale_) {
        return;
    }
    clip_ = clip;
    clipStale_ = false;
    std::optional<SDL_Rect> cut;
    if (clip) {
        const int left = int(std::floor(clip->x)), top = int(std::floor(clip->y));
        cut = SDL_Rect{left, top, std::max(0, int(std::ceil(clip->Max().x)) - left),
                       std::max(0, int(std::ceil(clip->Max().y)) - top)};
    }
    painter_.SetClip(cut);
    // What SDL draws itself lands within the part too.
    if (part_) {
        SDL_Rect both = *part_;
        if (cut && SDL_IntersectRect(&*cut, &*part_, &both) == SDL_FALSE) {
            both = SDL_Rect{part_->x, part_->y, 0, 0};
        }
        cut = both;
    }
    SDL_RenderSetClipRect(renderer_, cut ? &*cut : nullptr);
}

void SdlRenderer::DrawOne(const DrawItem& item) {
    if (item.color.a <= 0.0f) {
        return;
    }
    Clip(item.clip);
    if (item.kind != DrawItem::Kind::Text) {
        DrawPicture(item);
    } else if (const std::optional<Label> label = Place(item)) {
        DrawLabel(item, *label);
    }
}

void SdlRenderer::DrawPicture(const DrawItem& item) {
    AtlasTextures::Lookup picture;
    if (item.sprite) {
        picture = atlas_.Find(*item.sprite);
        if (picture.state == State::Loading) {
            // Its page is still being decoded: drawn from the next frames on.
            return;
        }
        if (picture.state == State::Missing && reported_.insert(item.sprite->name).second) {
            Log::Warn("The atlas has no sprite \"" + item.sprite->name +
                      "\"; it is drawn as a plain rectangle");
        }
    }
    if (item.material) {
        const std::string& effect = item.material->Effect();
        if (effect == DissolveEffect::NAME) {
            dissolve_.Draw(painter_, atlas_, item, picture);
            return;
        }
        if (effect == HighlightHoleEffect::NAME) {
            highlight_.Draw(painter_, item);
            return;
        }
        if (effect == ShimmerEffect::NAME) {
            shimmer_.Draw(painter_, item, picture);
            return;
        }
        if (effect == MaskedIconEffect::NAME) {
            maskedIcon_.Draw(painter_, atlas_, item, picture);
            return;
        }
        if (reported_.insert("effect " + effect).second) {
            Log::Warn("Unknown material effect \"" + effect + "\"; drawn plainly");
        }
    }
    if (item.fillMethod != Image::FillMethod::None) {
        painter_.Filled(item, picture, item.color, item.sprite && item.sprite->opaque);
    } else if (picture.state == State::Ready) {
        painter_.Whole(item, picture, item.color, item.sprite->opaque);
    } else if (Painter::Upright(item.corners)) {
        // A plain upright rectangle is a fill, unblended where it is opaque.
        const Rect bounds = item.Bounds();
        const int left = int(std::lround(bounds.x)), top = int(std::lround(bounds.y));
        const SDL_Rect rect{left, top, int(std::lround(bounds.Max().x)) - left,
                            int(std::lround(bounds.Max().y)) - top};
        painter_.Fill(rect, Painter::ToSdl(item.color));
    } else {
        painter_.Triangles(item, picture, FillGeometry::Triangles(Image::FillMethod::None, 1.0f),
                           item.color);
    }
}

std::optional<SdlRenderer::Label> SdlRenderer::Place(const DrawItem& item) {
    if (item.text.empty() || item.fontPixels <= 0.0f) {
        return std::nullopt;
    }
    const float boxWidth = (item.corners[1] - item.corners[0]).Length();
    const float boxHeight = (item.corners[3] - item.corners[0]).Length();
    const LabelSizing::Size size = labelSizes_.For(item.object.Get(), item.fontPixels);
    TextStyle style;
    style.pixels = size.pixels;
    const float scale = size.scale;
    style.bold = item.bold;
    style.alignment = item.alignment;
    style.boxWidth = int(std::lround(boxWidth / scale));
    style.boxHeight = int(std::lround(boxHeight / scale));
    style.bestFit = item.bestFit;
    style.outline = Luminance(item.color) > OUTLINE_LUMINANCE;
    const SDL_Color color = Painter::ToSdl(item.color);
    style.rgb = std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | color.b;
    const TextRasterizer::Picture& picture = text_.Get(item.text, style);
    if (!picture.texture || boxWidth <= 0.0f || boxHeight <= 0.0f) {
        return std::nullopt;
    }
    // Where the picture lies in the box, in the box's unit square: aligned across, centred
    // from top to bottom, overflowing when it is larger.
    const float w = picture.width * scale / boxWidth, h = picture.height * scale / boxHeight;
    const float u0 = item.alignment == Text::Alignment::Left    ? 0.0f
                     : item.alignment == Text::Alignment::Right ? 1.0f - w
                                                                : (1.0f - w) / 2.0f;
    const float v0 = (1.0f - h) / 2.0f;
    const QuadMapping box(item.corners, {});
    // Text pictures are let go as their labels change, so their copies are never kept.
    std::array<Vector2, 4> corners{box.Position(u0, v0), box.Position(u0 + w, v0),
                                   box.Position(u0 + w, v0 + h), box.Position(u0, v0 + h)};
    if (size.scale == 1.0f) {
        // On whole pixels, so the copy is exactly the picture's size and loses no edge.
        const Vector2 snap{std::round(corners[0].x) - corners[0].x,
                           std::round(corners[0].y) - corners[0].y};
        for (Vector2& corner : corners) {
            corner += snap;
        }
    }
    return Label{&picture, corners, color, style.pixels, size.scale == 1.0f};
}

void SdlRenderer::DrawLabel(const DrawItem& item, const Label& label) {
    // A label drawn at its own size comes from its picture in memory where it can.
    const std::array<Vector2, 4>& corners = label.corners;
    const SDL_Point at{int(std::lround(corners[3].x)), int(std::lround(corners[3].y))};
    if (label.ownSize && Painter::Upright(corners) && !Painter::Mirrored(corners) &&
        painter_.Prepared(label.picture->prepared, at, label.color.a)) {
        return;
    }
    painter_.CopyQuad(label.picture->texture.get(), {0.0f, 0.0f, 1.0f, 1.0f}, corners,
                      {1.0f, 1.0f, 1.0f, item.color.a}, false, false);
}

} // namespace platform
