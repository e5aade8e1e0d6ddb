#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

/// A sprite in the world, with its pivot on the node. In templates it is `<Sprite>`, and its attributes are named as
/// the fields are.
class SpriteRenderer : public Renderer {
public:
    void Bind(Binder& binder) override;
    void Draw(DrawList& list, base::Color tint) const override;

    /// In the node's space.
    base::Rect LocalBounds() const;
    /// The smallest upright rectangle of the world that holds it.
    base::Rect Bounds() const;

    Sprite sprite;
    base::Color color;
    /// Multiplied with `color`. Clips never touch it, so code can tint or fade a figure that they are animating.
    base::Color overtint;
    /// Fills the sprite's shape with this colour, as strongly as its alpha says.
    base::Color flash = base::Color::Clear();
    /// Stretches it to this many world units. A nine-slice sprite keeps its border.
    std::optional<base::Vec2> size;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    /// Two looks for what is hidden: a dim body in a bright rim, and a flickering projection.
    bool outline = false;
    bool hologram = false;

private:
    base::Affine Transform() const;
    void DrawBody(DrawList& list, const base::Affine& transform, Pixel pixel) const;
    void DrawSilhouette(DrawList& list, const base::Affine& transform, base::Color fill, bool isLight = false) const;
    void DrawOutlined(DrawList& list, const base::Affine& transform, base::Color tint) const;
    void DrawHologram(DrawList& list, const base::Affine& transform, base::Color tint) const;
};

}  // namespace engine
