#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

/// A sprite in the world, with its pivot on the node. In templates it is `<Sprite>`, and its attributes are named as
/// the fields are.
///
/// It begins on a line of memory of its own, so that what drawing reads of it, from whether it is enabled to its
/// colours, lies in the two lines after the first.
class alignas(64) SpriteRenderer final : public Renderer {
public:
    void Bind(Binder& binder) override;
    void Draw(DrawList& list, base::Color tint) const override;
    /// As `Draw` untinted, for a caller that holds the sprite's node already, which then reads nothing of the
    /// component's first line.
    void DrawOn(DrawList& list, const Node& node) const;

    /// In the node's space.
    base::Rect LocalBounds() const;
    /// The smallest upright rectangle of the world that holds it.
    base::Rect Bounds() const;

    // The colours come last, in a line of their own, so that writing one, as a tint or a flash does in every frame,
    // touches one line.
    Sprite sprite;
    /// Stretches it to this many world units. A nine-slice sprite keeps its border.
    std::optional<base::Vec2> size;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    /// Two looks for what is hidden: a dim body in a bright rim, and a flickering projection.
    bool outline = false;
    bool hologram = false;
    alignas(16) base::Color color;
    /// Multiplied with `color`. Clips never touch it, so code can tint or fade a figure that they are animating.
    base::Color overtint;
    /// Fills the sprite's shape with this colour, as strongly as its alpha says.
    base::Color flash = base::Color::Clear();

private:
    base::Affine Transform() const { return TransformOn(*GetNode()); }
    base::Affine TransformOn(const Node& node) const;
    template <bool kIsTinted>
    void Paint(DrawList& list, base::Color tint, const Node& node) const;
    void DrawBody(DrawList& list, const base::Affine& transform, Pixel pixel) const;
    void DrawSilhouette(DrawList& list, const base::Affine& transform, base::Color fill, bool isLight = false) const;
    void DrawOutlined(DrawList& list, const base::Affine& transform, base::Color tint) const;
    void DrawHologram(DrawList& list, const base::Affine& transform, base::Color tint) const;
};

}  // namespace engine
