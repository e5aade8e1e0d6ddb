#pragma once

#include "base/enum.h"
#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// How a sprite that is not nine-sliced meets a rectangle of another shape.
QS_ENUM(ImageFit, Contain, Stretch, Cover);
/// The direction in which a partly filled image grows. The round ones start at twelve o'clock.
QS_ENUM(FillMode, None, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite in a rectangle: nine-sliced if the sprite is, otherwise fitted. Without a sprite it shows nothing, unless
/// it is solid: a plain rectangle of its colour.
class Image : public Graphic, public IContent {
public:
    void Bind(Binder& binder) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Get(name)); }
    /// Shown instead of the sprite until it is set to none again.
    void SetOverrideSprite(Sprite sprite) { _override = sprite; }
    void SetNativeSize() { GetRect()->SetSize(_sprite.Size()); }
    void SetSolid(bool isSolid) { _isSolid = isSolid; }
    void SetGreyed(bool isGreyed) { _isGreyed = isGreyed; }

    FillMode GetFillMode() const { return _fillMode; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = base::Clamp01(amount); }

    void Paint(const Brush& brush) override;
    bool IsBackground() const override { return true; }
    float ContentWidth() const override { return NaturalLength(kAxisX); }
    float ContentHeight(float) const override { return NaturalLength(kAxisY); }

private:
    float NaturalLength(Axis axis) const;
    base::Rect FilledPart(const base::Rect& area) const;
    void PaintSliced(const Brush& brush, Sprite sprite, base::Color color) const;
    void PaintFitted(const Brush& brush, Sprite sprite, const UvRect& uv, base::Color color) const;

    Sprite _sprite;
    Sprite _override;
    ImageFit _fit = ImageFit::Contain;
    FillMode _fillMode = FillMode::None;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _isSolid = false;
    bool _isAdditive = false;
    bool _isGreyed = false;
};

/// A dim with a rounded hole in it, to point the player at one thing. Touches on the hole count as touches on the dim,
/// unless an ITouchFilter on the node says otherwise.
class Spotlight final : public Graphic {
public:
    void Bind(Binder& binder) override;
    /// `hole` is in canvas units. An empty one dims everything.
    void SetHole(const base::Rect& hole, float cornerRadius);
    void Paint(const Brush& brush) override;

private:
    base::Rect _hole{};
    float _cornerRadius = 0;
};

}  // namespace engine
