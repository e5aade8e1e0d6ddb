/*
 * Paints sprites, plain coloured rectangles and a dark sheet with a hole in it. Image picks the
 * sprite and colour in Paint, then hands over to PaintSliced for nine-slices or PaintFitted for
 * the rest; both cut the result down with FilledPart, so that one image can serve as a progress
 * bar. Layout asks for its size through NaturalLength, so a change of sprite size has to mark the
 * rectangle dirty.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using base::Vec2;

/// A greyed sprite is dimmed and then veiled with its own silhouette, which takes most of the colour out of it.
constexpr base::Color kGreyedTint{0.6f, 0.6f, 0.68f, 1.f};
constexpr base::Color kGreyVeil{0.36f, 0.39f, 0.52f, 0.66f};

}  // namespace

QS_COMPONENT(Image);
QS_COMPONENT(Spotlight);

void Image::Bind(Binder& binder) {
    const bool namesSprite = binder.Field("sprite", _sprite);

    // On an element that has a label too, `color` is the label's.
    std::optional<base::Color> color = binder.Attribute<base::Color>("tint");
    if (!color && !Text::IsAskedForBy(binder.GetElement())) color = binder.Attribute<base::Color>("color");
    SetColor(color.value_or(base::Color::White()));
    // A colour without a `sprite` paints a plain rectangle; with neither, nothing is painted until
    // a sprite is set.
    _isSolid = color && !namesSprite;

    // Only a default, so it must come before Graphic::Bind, which reads `touch`.
    SetTouchable(_isSolid || _sprite.IsSliced());
    Graphic::Bind(binder);
    binder.Field("fit", _fit);
    binder.Field("fillMode", _fillMode);
    binder.Field("fillAmount", _fillAmount);
    binder.Field("borderScale", _borderScale);
    binder.Field("additive", _isAdditive);
    binder.Field("greyed", _isGreyed);
}

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(_sprite, sprite).Size() != sprite.Size()) GetRect()->MarkDirty();
    _isSolid = false;
}

/// A nine-slice suits any size. A picture asks for its own, or keeps its shape if the other side is fixed.
float Image::NaturalLength(Axis axis) const {
    if (!_sprite || _sprite.IsSliced() || _fit != ImageFit::Contain) return 0;
    const Axis other = axis == kAxisX ? kAxisY : kAxisX;
    const Extent& given = GetRect()->GetExtent(other);
    // A 200 x 100 sprite with its height fixed at 50 gets a scale of 0.5 and so a width of 100,
    // less the padding.
    const float scale = given.mode == Extent::Mode::Fixed ? given.units / _sprite.Size()[other] : 1;
    return _sprite.Size()[axis] * scale - GetRect()->Padding().Total()[axis];
}

base::Rect Image::FilledPart(const base::Rect& area) const {
    // At a fill of 0.25, 150 of 200 units are missing, and Right keeps the leftmost 50. The
    // clockwise modes pass through whole, as PaintFitted sweeps them instead.
    const Vec2 missing = area.Size() * (1 - _fillAmount);
    base::Rect part = area;
    if (_fillMode == FillMode::Right) part.max.x -= missing.x;
    if (_fillMode == FillMode::Left) part.min.x += missing.x;
    if (_fillMode == FillMode::Up) part.max.y -= missing.y;
    if (_fillMode == FillMode::Down) part.min.y += missing.y;
    return part;
}

void Image::Paint(const Brush& brush) {
    const Sprite sprite = _override ? _override : _sprite;
    if ((!sprite && !_isSolid) || brush.area.Width() <= 0 || brush.area.Height() <= 0) return;
    // An override, such as a button's disabled sprite, already has its own look and is not greyed
    // on top of it.
    const bool isGreyed = (_isGreyed || brush.isGreyed) && !_override;
    const base::Color color = GetColor() * brush.tint * (isGreyed ? kGreyedTint : base::Color::White());
    if (sprite.IsSliced()) return PaintSliced(brush, sprite, color);

    PaintFitted(brush, sprite, sprite.Uv(), color);
    if (isGreyed && !_isAdditive && sprite.SilhouetteUv()) {
        // `color.a` already includes the brush's alpha, so it replaces that alpha here instead of
        // multiplying it in twice. The veil thus fades along with the image.
        PaintFitted(brush, sprite, *sprite.SilhouetteUv(), kGreyVeil * brush.tint.WithAlpha(color.a));
    }
}

void Image::PaintSliced(const Brush& brush, Sprite sprite, base::Color color) const {
    // A sprite that is sliced only sideways scales with its height, so that round ends stay round.
    const bool isSideways = sprite.Border().top == 0 && sprite.Border().bottom == 0;
    const float borderScale = isSideways ? brush.area.Height() / sprite.Size().y : _borderScale;
    // One that is too short for its ends, like a bar that has barely begun, is cut off instead of squeezed.
    base::Rect area = brush.area;
    // A bar 10 wide and 40 high is laid out 40 wide, and the clip below, taken from the original
    // area, shows its first 10.
    if (isSideways) area.max.x = std::max(area.max.x, area.min.x + area.Height());
    const bool isPartial = area != brush.area || (_fillMode != FillMode::None && _fillAmount < 1);
    if (isPartial) brush.list.PushClip(BoundsOf(brush.transform, FilledPart(brush.area)));
    brush.list.AddSliced(sprite, brush.transform, area, Tint(color, _isAdditive), borderScale);
    if (isPartial) brush.list.PopClip();
}

void Image::PaintFitted(const Brush& brush, Sprite sprite, const UvRect& uv, base::Color color) const {
    base::Rect picture = brush.area;
    if (sprite && _fit != ImageFit::Stretch) {
        const Vec2 scales = brush.area.Size() / sprite.Size();
        // For a 100 x 50 sprite in a 200 x 200 area the scales are 2 and 4: Contain gives 200 x
        // 100, and the larger one gives 400 x 200, which is cropped below.
        const float scale = _fit == ImageFit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
        picture = base::Rect::Around(brush.area.Center(), sprite.Size() * scale);
    }
    const base::Rect shown = FilledPart(picture.Intersection(brush.area));
    // Measured against the whole picture, so a crop or a partial fill cuts the sprite instead of
    // squeezing it. The 400 wide picture above shows from 0.25 to 0.75 of its width.
    const UvRect shownUv{uv.At((Vec2(shown.min.x, shown.max.y) - picture.min) / picture.Size()),
                         uv.At((Vec2(shown.max.x, shown.min.y) - picture.min) / picture.Size())};
    const Pixel tint = Tint(color, _isAdditive);
    if (_fillMode == FillMode::Clockwise || _fillMode == FillMode::CounterClockwise) {
        // The sign gives the direction of the sweep.
        const float turns = _fillMode == FillMode::Clockwise ? _fillAmount : -_fillAmount;
        AddSweep(brush.list, sprite.GetTexture(), brush.transform, shown, shownUv, turns, tint);
    } else {
        brush.list.AddRect(sprite.GetTexture(), brush.transform, shown, shownUv, tint);
    }
}

void Spotlight::Bind(Binder& binder) {
    SetTouchable(true);
    Graphic::Bind(binder);
    SetColor(binder.GetElement().Require<base::Color>("color"));
}

void Spotlight::SetHole(const base::Rect& hole, float cornerRadius) {
    _hole = hole;
    _cornerRadius = cornerRadius;
}

void Spotlight::Paint(const Brush& brush) {
    const Pixel tint = Tint(GetColor() * brush.tint);
    // Without a hole of some size, the sheet covers its whole area.
    if (_hole.Width() <= 0 || _hole.Height() <= 0) {
        brush.list.AddRect(nullptr, brush.transform, brush.area, {}, tint);
    } else {
        // The area is transformed but the hole is not, so SetHole must be given the hole in the
        // space that the transform leads to, not in the node's own.
        AddRectWithHole(brush.list, {}, BoundsOf(brush.transform, brush.area), _hole, _cornerRadius, tint);
    }
}

}  // namespace engine
