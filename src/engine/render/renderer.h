#pragma once

#include <compare>
#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A band of the world's painting order. Back to front: Background, Ground, Default, Dome, Unit, GiantBoss, Missile,
/// Particle, Overlay.
class SortingLayer {
public:
    SortingLayer() : SortingLayer("Default") {}
    /// An unknown name throws.
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

    std::string_view Name() const;
    /// From 0 for the backmost band.
    int Rank() const { return _rank; }
    auto operator<=>(const SortingLayer&) const = default;

private:
    int _rank;
};

bool ParseAttribute(std::string_view text, SortingLayer& layer);

/// Something with a place in the world's painting order: by layer, then by order, then as they come in the tree.
/// Attributes: `sortingLayer`, `order`.
class Sorted : public Component {
public:
    void Bind(Binder& binder) override;

    SortingLayer sortingLayer;
    int sortingOrder = 0;
};

/// Draws something in the world for as long as it is enabled. Frames without a picture never call it, so drawing must
/// not change anything.
class Renderer : public Sorted {
public:
    /// Adds triangles in world coordinates, their colours multiplied by `tint`.
    virtual void Draw(DrawList& list, base::Color tint) const = 0;
};

/// Paints the renderers on and below its node as one thing, so that the parts of two units never interleave.
class SortingGroup final : public Sorted {
public:
    /// Switching one on or off changes what its tree paints, so its node is told as when a component comes or goes.
    static constexpr bool kGroupsPainting = true;
};

/// Marks a component, such as a canvas, that sees to the drawing of its node and everything below. The world pass
/// paints the component itself if it is a Renderer, and nothing else of that tree.
class PaintsOwnTree {
protected:
    ~PaintsOwnTree() = default;
};

}  // namespace engine
