#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;

/// What an element inherits from those above it on its canvas.
struct CanvasState {
    base::Color tint;
    /// Applied to world positions when painting only, as for a button that is held down.
    base::Affine warp;
    std::optional<base::Rect> clip;
    int order = 0;
    bool isGreyed = false;
    bool isTouchable = true;
};

/// A component that changes how its element and everything below it is painted or touched.
class ICanvasEffect {
public:
    virtual ~ICanvasEffect() = default;
    virtual void Apply(CanvasState& state) const = 0;
};

/// A component that can turn down touches on the graphics of its own node.
class ITouchFilter {
public:
    virtual ~ITouchFilter() = default;
    virtual bool TakesTouchAt(base::Vec2 canvasPoint) const = 0;
};

/// Something painted in a rectangle of a canvas. If it is touchable, it also stops the touches that land on it.
class Graphic : public Widget {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override { GetRect()->MarkDirty(); }

    base::Color GetColor() const { return _color; }
    void SetColor(base::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool IsTouchable() const { return _isTouchable; }
    void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }
    bool Covers(base::Vec2 canvasPoint) const;

    /// Where and how a graphic is to paint itself.
    struct Brush {
        DrawList& list;
        base::Affine transform;
        base::Rect area;
        base::Color tint;
        bool isGreyed;
        /// Window pixels to a canvas unit, for an element that is not scaled.
        float pixelsPerUnit;
    };

    virtual void Paint(const Brush& brush) = 0;
    /// A background goes under the other graphics of its node.
    virtual bool IsBackground() const { return false; }

private:
    base::Color _color;
    float _touchPadding = 0;
    bool _isTouchable = false;
};

}  // namespace engine
