#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

/// The root of a piece of interface on the screen. What is below it is painted over the world in the order of the tree,
/// sprites, skeletons and particles included. Canvases with a higher order go on top; one inside another has its
/// parent's order, and its masks, unless it is given an order of its own.
class Canvas final : public Widget, public ICanvasEffect, public PaintsOwnTree {
public:
    /// What an outermost canvas fills: 1080 x 1920 from the origin, and more above and below in a taller window.
    static base::Rect ScreenArea();

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }
    /// While it is off, touches pass through everything on the canvas.
    bool IsInputEnabled() const { return _isInputEnabled; }
    void SetInputEnabled(bool isEnabled) { _isInputEnabled = isEnabled; }

    void Apply(CanvasState& state) const override;

private:
    std::optional<int> _order;
    bool _isInputEnabled = true;
};

/// Interface in the world, such as a health bar: sorted among the sprites, and never touched. Its node is scaled down
/// so that what is on it is measured in canvas units.
class WorldCanvas final : public Renderer, public PaintsOwnTree {
public:
    void Bind(Binder& binder) override;
    void Draw(DrawList& list, base::Color tint) const override;
};

/// Fades, greys or shuts off its element and everything below it.
class CanvasGroup final : public Component, public ICanvasEffect {
public:
    /// False if a group at or above the node is not interactable.
    static bool AllowsInteraction(const Node& node);

    void Bind(Binder& binder) override;
    void Apply(CanvasState& state) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = base::Clamp01(alpha); }
    void SetGreyed(bool isGreyed) { _isGreyed = isGreyed; }
    /// While it is off, buttons still stop touches but do nothing, and look as they did.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// While it is off, touches pass through.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocksTouches) { _blocksTouches = blocksTouches; }

private:
    float _alpha = 1;
    bool _isGreyed = false;
    bool _isInteractable = true;
    bool _blocksTouches = true;
};

/// Confines the painting and touching of everything below it to its rectangle, inside the rim of any panel there.
class Mask final : public Widget {
public:
    base::Rect WorldArea() const;
};

/// The enabled screen canvases together: what they paint, and what is under the pointer.
class Canvases : public Object {
public:
    /// A graphic or a renderer in its place in the painting order.
    struct Entry {
        Graphic* graphic;
        const Renderer* renderer;
        CanvasState state;
    };

    static Canvases& Get();
    Canvases();

    /// The list's view must be canvas units.
    void Paint(DrawList& list);
    /// The topmost one that takes a touch at the point.
    Ref<Graphic> GraphicAt(base::Vec2 point);
    /// The graphics that would be painted now, back to front.
    std::vector<Ref<Graphic>> VisibleGraphics();

private:
    friend Canvas;

    const std::vector<Entry>& Flatten();
    void FitToScreen();

    std::vector<Ref<Canvas>> _enabled;
    std::vector<Entry> _entries;
};

}  // namespace engine
