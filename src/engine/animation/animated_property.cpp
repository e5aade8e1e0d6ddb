#include "engine/animation/animated_property.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using base::Color;
using base::Vec2;

template <class T>
using Access = AnimatedProperty::Access<T>;

template <class T, class Owner, class Getter, class Setter>
Access<T> Property(Ref<Owner> owner, Getter get, Setter set) {
    return {owner, [owner, get] { return std::invoke(get, *owner); },
            [owner, set](T value) { std::invoke(set, *owner, value); }};
}

template <class Owner, class T>
Access<T> Field(Ref<Owner> owner, T Owner::* field) {
    return Property<T>(owner, field, [field](Owner& target, T value) { target.*field = value; });
}

template <class Whole>
Access<float> PartOf(Access<Whole> whole, float Whole::* part) {
    return {whole.owner, [read = whole.read, part] { return read().*part; },
            [whole, part](float value) {
                Whole changed = whole.read();
                changed.*part = value;
                whole.write(changed);
            }};
}

/// An interface element moves about the place that the layout gives it.
Access<Vec2> PositionOf(Ref<Node> node) {
    if (const auto rect = node->GetComponent<RectTransform>()) {
        return Property<Vec2>(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    }
    return Property<Vec2>(node, &Node::LocalPosition, &Node::SetLocalPosition);
}

Access<Vec2> ScaleOf(Ref<Node> node) {
    return Property<Vec2>(node, &Node::LocalScale, [](Node& scaled, Vec2 scale) { scaled.SetLocalScale(scale); });
}

Access<Color> ColorOf(Ref<Node> node) {
    if (const auto sprite = node->GetComponent<SpriteRenderer>()) return Field(sprite, &SpriteRenderer::color);
    if (const auto graphic = node->GetComponent<Graphic>())
        return Property<Color>(graphic, &Graphic::GetColor, &Graphic::SetColor);
    if (const auto ribbon = node->GetComponent<Ribbon>()) return Field(ribbon, &Ribbon::color);
    return Field(node->GetComponent<ParticleSystem>(), &ParticleSystem::color);
}

Access<float> AlphaOf(Ref<Node> node) {
    const auto group = node->GetComponent<CanvasGroup>();
    return group ? Property<float>(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
                 : PartOf(ColorOf(node), &Color::a);
}

Access<Sprite> SpriteOf(Ref<Node> node) {
    if (const auto image = node->GetComponent<Image>()) {
        return Property<Sprite>(image, &Image::GetSprite, [](Image& shown, Sprite sprite) { shown.SetSprite(sprite); });
    }
    return Field(node->GetComponent<SpriteRenderer>(), &SpriteRenderer::sprite);
}

Access<float> NumberOf(Ref<Node> node, Channel channel) {
    switch (channel) {
        case Channel::X: return PartOf(PositionOf(node), &Vec2::x);
        case Channel::Y: return PartOf(PositionOf(node), &Vec2::y);
        case Channel::Rotation: return Property<float>(node, &Node::LocalRotation, &Node::SetLocalRotation);
        case Channel::ScaleX: return PartOf(ScaleOf(node), &Vec2::x);
        case Channel::ScaleY: return PartOf(ScaleOf(node), &Vec2::y);
        case Channel::Red: return PartOf(ColorOf(node), &Color::r);
        case Channel::Green: return PartOf(ColorOf(node), &Color::g);
        case Channel::Blue: return PartOf(ColorOf(node), &Color::b);
        case Channel::Alpha: return AlphaOf(node);
        case Channel::Fill:
            return Property<float>(node->GetComponent<Image>(), &Image::FillAmount, &Image::SetFillAmount);
        case Channel::Active:
            return Property<float>(node, &Node::IsActiveSelf, [](Node& shown, float on) { shown.SetActive(on != 0); });
        case Channel::Sprite: break;
    }
    return {};
}

bool IsAdded(Channel channel) {
    return channel <= Channel::Rotation;
}

}  // namespace

AnimatedProperty::AnimatedProperty(Node& node, Channel channel) : _channel(channel), _number(NumberOf(&node, channel)) {
    if (_number.owner) _rest = _number.read();
    if (channel == Channel::Sprite) _sprite = SpriteOf(&node);
}

float AnimatedProperty::Neutral(Channel channel) {
    return IsAdded(channel) ? 0 : 1;
}

void AnimatedProperty::Set(float value) {
    if (!_number.owner) return;
    _isAtRest = false;
    _number.write(IsStepped(_channel) ? value : IsAdded(_channel) ? _rest + value : _rest * value);
}

void AnimatedProperty::SetSprite(Sprite sprite) {
    if (!_sprite.owner) return;
    if (std::exchange(_isAtRest, false)) _restSprite = _sprite.read();
    _sprite.write(sprite);
}

void AnimatedProperty::Rest() {
    if (std::exchange(_isAtRest, true)) return;
    if (_number.owner) _number.write(_rest);
    if (_sprite.owner) _sprite.write(_restSprite);
}

}  // namespace engine
