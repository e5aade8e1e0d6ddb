/*
 * Draws a sprite into a draw list and works out the space it takes up in the world. Both ways of
 * drawing lead to `Paint`, which settles the colour, leaves out what would be invisible, picks the
 * plain, outlined or hologram look, and lays the flash over it. The looks are put together from
 * two steps, the body and the silhouette, which share one transform and one set of local bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/async/time.h"
#include "engine/scene/binder.h"

namespace engine {

using base::Affine;
using base::Color;
using base::Rect;
using base::Vec2;

namespace {

constexpr Color kRimColor = Color::FromRgb(0x7FEFFF).WithAlpha(0.5f);
constexpr Color kHiddenBodyColor = Color::FromRgb(0x39427F).WithAlpha(0.9f);
// Four texture pixels, given in world units.
constexpr float kRimWidth = 4.f / kPixelsPerUnit;

constexpr Color kHologramColor = Color::FromRgb(0x4FE3FF);
constexpr float kHologramFill = 0.2f;
constexpr float kFlickerDepth = 0.15f;
constexpr double kFlickerRadiansPerSecond = 19;

}  // namespace

void SpriteRenderer::Bind(Binder& binder) {
    Renderer::Bind(binder);
    binder.Field("sprite", sprite);
    binder.Field("color", color);
    binder.Field("flash", flash);
    binder.Field("size", size);
    binder.Field("additive", additive);
    binder.Field("flipX", flipX);
    binder.Field("flipY", flipY);
    binder.Field("outline", outline);
    binder.Field("hologram", hologram);
}

Rect SpriteRenderer::LocalBounds() const {
    // The pivot is a fraction of the size and lands on the node's origin: a size of (2, 2) with
    // the pivot at (0.5, 0) reaches from (-1, 0) to (1, 2).
    return size ? Rect{-*size * sprite.Pivot(), *size - *size * sprite.Pivot()} : sprite.WorldBounds();
}

// Each axis adds its absolute reach in x and y, which gives the upright extent without visiting
// the corners. A 2 x 1 sprite turned by 90 degrees has axes (0, 1) and (-1, 0), so it measures (0,
// 2) + (1, 0) = (1, 2).
Rect SpriteRenderer::Bounds() const {
    const Affine transform = Transform();
    const Rect local = LocalBounds();
    return Rect::Around(transform.Point(local.Center()),
                        glm::abs(transform.xAxis) * local.Width() + glm::abs(transform.yAxis) * local.Height());
}

// Mirrors the axes but not the origin, so the sprite flips about its pivot. One that reaches from
// 0 to 2 along x reaches from -2 to 0 once flipped.
Affine SpriteRenderer::TransformOn(const Node& node) const {
    Affine transform = node.World();
    if (flipX) transform.xAxis = -transform.xAxis;
    if (flipY) transform.yAxis = -transform.yAxis;
    return transform;
}

// Most sprites are not sliced, and go to the list's rectangle at once.
[[gnu::always_inline]] inline void SpriteRenderer::DrawBody(DrawList& list, const Affine& transform,
                                                            Pixel pixel) const {
    if (!sprite.IsSliced()) return list.AddRect(sprite.GetTexture(), transform, LocalBounds(), sprite.Uv(), pixel);
    list.AddSliced(sprite, transform, LocalBounds(), pixel, 1.f / kPixelsPerUnit);
}

template <bool kIsTinted>
[[gnu::always_inline]] inline void SpriteRenderer::Paint(DrawList& list, Color tint, const Node& node) const {
    tint = kIsTinted ? tint * color * overtint : color * overtint;
    // Leaving here loses no flash, because the flash is scaled by the same alpha below.
    if (!sprite || tint.a <= 0.f) return;

    const Affine transform = TransformOn(node);
    // The hologram wins when both looks are switched on.
    if (hologram) {
        DrawHologram(list, transform, tint);
    } else if (outline) {
        DrawOutlined(list, transform, tint);
    } else {
        DrawBody(list, transform, Tint(tint, additive));
    }
    // The flash goes on last, over any look, and fades with the sprite: a flash of alpha 0.5 on a
    // sprite at 0.4 is drawn at 0.2.
    if (flash.a > 0.f) DrawSilhouette(list, transform, flash.WithAlpha(flash.a * tint.a), additive);
}

void SpriteRenderer::Draw(DrawList& list, Color tint) const {
    Paint<true>(list, tint, *GetNode());
}

// White would leave the colour as it is, bit for bit, so it is not multiplied in.
void SpriteRenderer::DrawOn(DrawList& list, const Node& node) const {
    Paint<false>(list, {}, node);
}

// Where the sprite has no silhouette of its own, its body is drawn instead, and then always
// additively, whatever `isLight` says.
void SpriteRenderer::DrawSilhouette(DrawList& list, const Affine& transform, Color fill, bool isLight) const {
    if (const std::optional<UvRect>& uv = sprite.SilhouetteUv()) {
        list.AddRect(sprite.GetTexture(), transform, LocalBounds(), *uv, Tint(fill, isLight));
    } else {
        DrawBody(list, transform, Tint(fill, true));
    }
}

void SpriteRenderer::DrawOutlined(DrawList& list, const Affine& transform, Color tint) const {
    for (const Vec2& direction : {base::kUp, base::kDown, base::kLeft, base::kRight}) {
        // The shift is applied inside the transform, so the rim turns and scales with the node.
        const Affine shifted = transform * Affine{.origin = direction * kRimWidth};
        DrawSilhouette(list, shifted, kRimColor.WithAlpha(kRimColor.a * tint.a));
    }
    // Drawn after the four shifted silhouettes, the body covers their middle and leaves the rim
    // showing around it. Of the tint, the rim takes only the alpha, while the body takes the
    // colour too.
    DrawBody(list, transform, Tint(tint * kHiddenBodyColor));
}

void SpriteRenderer::DrawHologram(DrawList& list, const Affine& transform, Color tint) const {
    const auto wave = static_cast<float>(std::sin(Time::Now() * kFlickerRadiansPerSecond));
    // The wave runs from -1 to 1, so the strength swings between the full alpha and 0.7 of it, and
    // never goes above what the tint allows.
    const float strength = tint.a * (1.f - kFlickerDepth * (1.f + wave));
    DrawSilhouette(list, transform, kHologramColor.WithAlpha(strength * kHologramFill), true);
    DrawBody(list, transform, Tint(kHologramColor.WithAlpha(strength), true));
}

QS_COMPONENT_AS(SpriteRenderer, "Sprite");
QS_COMPONENT(SpriteRenderer);

}  // namespace engine
